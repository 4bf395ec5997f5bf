#include "battle/ball_speed.h"

#include <cmath>

#include "core/game.h"

namespace bp {

void Test::start(Game& g) {
  rd = self();
  spn = g.main.spm;
}

void Test::contact(Game& g, Obj, Vec2) {
  rd.setRot(0);
  Vec2 v = rd.velocity();
  ax = v.x;
  ay = v.y;
  rr = ax * ax + ay * ay;
  rp = spn * spn;
  if (rr < rp - 1) {
    if (rr <= 0) {
      // A ball at rest restarts at 3.2, sideways or upwards; the next contact brings it to spn.
      ax = g.rng.range(-3.f, 3.f);
      sz = std::sqrt(10.24f - ax * ax);
      rd.setVelocity({ax, sz});
      return;
    }
  } else if (rr <= rp + 1) {
    return;
  }
  sz = std::sqrt(rr / rp);
  rd.setVelocity({ax / sz, ay / sz});
}

}  // namespace bp
