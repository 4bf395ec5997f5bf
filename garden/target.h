// gz00: a garden target. It catches the figure that drops into it, takes it out of play and,
// while treasures are left, records the hit for the landing to reveal.
#pragma once

#include "engine/scene.h"

namespace bp {

class gz00 : public Behaviour {
 public:
  void start(Game& g) override;
  void contact(Game& g, Obj other, Vec2 point) override;

  int nams = 0;  // 1, 2, 3 for "gz10", "gz11", "gz12"
  Obj gob;       // what last touched the target
};

}  // namespace bp
