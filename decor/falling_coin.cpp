#include "decor/falling_coin.h"

#include "core/game.h"

namespace bp {

void Cashs0::start(Game& g) {
  vd = g.rng.range(-30.f, -10.f);
}

void Cashs0::update(Game&) {
  Obj o = self();
  Vec3 p = o.pos();
  o.setPos(moveTowards(p, Vec3{p.x, kFloor, p.z}, kFallStep));
  zd += vd;
  o.setRot(zd);
  if (o.pos().y < kFloor) o.destroy();
}

}  // namespace bp
