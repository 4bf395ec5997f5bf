// tr4: the bell swings between about -10 and +10 degrees, 0.2 degrees a frame.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr4 : public Behaviour {
 public:
  void update(Game& g) override;

  float zf = 0;     // angle
  float pj = 0.2f;  // angle step
};

}  // namespace bp
