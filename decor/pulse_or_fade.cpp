#include "decor/pulse_or_fade.h"

#include <algorithm>

#include "core/game.h"

namespace bp {

void Flex00::start(Game& g) {
  upd = 0.001f;
  float r = g.rng.range(0.61f, 0.71f);
  self().setScale({r, r});
  sgv = g.main.stage;
  spr = self();
}

void Flex00::update(Game&) {
  Obj o = self();
  if (sgv == 11) {
    Vec2 sc = o.scale();
    if (sc.x > 0.72f || sc.x < 0.6f) upd = -upd;
    o.setScale({sc.x + upd, sc.y + upd});
  } else {
    upd += 0.02f;
    // The last frame would ask for a slightly negative alpha; the object goes that frame.
    spr.setColor({1, 1, 1, std::max(0.f, 1 - upd)});
    if (upd > 1) o.destroy();
  }
}

}  // namespace bp
