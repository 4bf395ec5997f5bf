#include "treasures/twinkle.h"

#include "core/game.h"

namespace bp {

void tr5::start(Game& g) {
  tra = self();
  tg = g.rng.range(0.1f, 0.6f);
  yg = g.rng.range(-0.006f, -0.005f);
}

void tr5::update(Game& g) {
  tg += yg;
  if (tg < 0 || tg > 0.6f) {
    yg = g.rng.range(-0.006f, -0.005f);
    if (tg < 0) yg = -yg;  // rising again
  }
  tra.setColor(Color{1, 1, 1, tg});
}

}  // namespace bp
