// tr10: a rising bubble. Above y 7 it lets everything through (so it can leave past the top
// wall), and above y 10 it is gone.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr10 : public Behaviour {
 public:
  void update(Game& g) override;

  bool ger = false;  // already made passable
};

}  // namespace bp
