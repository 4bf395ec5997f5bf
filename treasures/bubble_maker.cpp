#include "treasures/bubble_maker.h"

#include "core/game.h"

namespace bp {

void tr1::start(Game& g) {
  tim = g.rng.range(30, 40);
}

void tr1::update(Game& g) {
  ts += 1;
  if (ts != tim) return;
  ts = 0;
  tim = g.rng.range(20, 40);
  bb = g.scene.instantiate(trz);
  zf = g.rng.range(0.4f, 1.f);
  bb.setScale(Vec2{zf, zf});
  bb.setPos(self().pos());
  bb.addImpulse(Vec2{g.rng.range(-4.f, 2.f), 0});
}

}  // namespace bp
