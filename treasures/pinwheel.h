// tr0: the pinwheel's spinner, one clockwise turn every 60 frames.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr0 : public Behaviour {
 public:
  void update(Game& g) override;

  int ro = 0;  // rotation in degrees
};

}  // namespace bp
