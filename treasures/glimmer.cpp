#include "treasures/glimmer.h"

#include "core/game.h"

namespace bp {

namespace {
constexpr float kDriftSpeed = 0.001f;
constexpr float kFadeStep = 0.01f;
}  // namespace

void tr2::newDrift(Game& g) {
  bx = g.rng.range(-0.014f, 0.014f);
  by = g.rng.range(-0.022f, 0.022f);
}

void tr2::place(Game& g) {
  tim = g.rng.range(200, 460);
  ax = g.rng.range(-4.f, 4.f);
  ay = g.rng.range(-8.6f, 8.6f);
  self().setPos(Vec2{ax, ay});
  newDrift(g);
  xy = Vec2{ax + bx, ay + by};
}

void tr2::start(Game& g) {
  place(g);
  spr = self();
}

void tr2::update(Game& g) {
  Obj me = self();
  const Vec3 p = me.pos();
  const Vec2 at = moveTowards(Vec2{p.x, p.y}, xy, kDriftSpeed);
  me.setPos(at);
  if (distance(at, xy) < kDriftSpeed) {
    newDrift(g);
    xy = at + Vec2{bx, by};
  }

  switch (sta) {
    case 0:
      aph += kFadeStep;
      spr.setColor(Color{1, 1, 1, aph});
      if (aph > 1) sta = 1;
      break;
    case 1:
      ts += 1;
      if (ts == tim) sta = 2;
      break;
    case 2:
      aph -= kFadeStep;
      spr.setColor(Color{1, 1, 1, aph});
      if (aph < 0) {
        sta = 3;
        ts = 0;
        tim = g.rng.range(50, 150);
      }
      break;
    default:
      ts += 1;
      if (ts == tim) {
        sta = 0;
        place(g);
      }
      break;
  }
}

}  // namespace bp
