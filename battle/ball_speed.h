// Test: keeps a battle figure bouncing at the battle's speed. Box2D conserves speed only
// roughly (ball on ball, ball on pot), so every contact pulls the speed back to the target,
// leaving it alone inside a ±1 band on the squared speed.
#pragma once

#include "engine/scene.h"

namespace bp {

class Test : public Behaviour {
 public:
  void start(Game& g) override;
  void contact(Game& g, Obj other, Vec2 point) override;

  Obj rd;                // the figure's own body
  float spn = 0;         // target speed, the battle's spm when the figure became a ball
  float ax = 0, ay = 0;  // velocity at the last contact
  float rr = 0;          // its squared speed
  float rp = 0;          // squared target speed
  float sz = 0;          // scratch: correction divisor, or the restart's vertical speed
};

}  // namespace bp
