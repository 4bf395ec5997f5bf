#include "treasures/crystal.h"

#include "core/game.h"

namespace bp {

namespace {
constexpr float kLargest = 1.001f, kSmallest = 0.945f;
constexpr int kSparkleOrder = 58;
}  // namespace

void tr3::start(Game& g) {
  tra = g.scene.find("tr30/tr320");
  trb = g.scene.find("tr30/tr321");
  trc = g.scene.find("tr30/tr322");
}

void tr3::update(Game&) {
  sd += pj;
  if (sd > kLargest || sd < kSmallest) {
    const bool wasShrinking = pj < 0;
    pj = -pj;
    if (wasShrinking) {
      fg = 0;
      tra.setOrder(-1);
      trb.setOrder(-1);
      trc.setOrder(-1);
    }
  }
  if (pj < 0) {
    const int old = fg;
    fg += 1;
    if (old == 79) tra.setOrder(kSparkleOrder);
    if (old == 87) trb.setOrder(kSparkleOrder);
    if (old == 95) trc.setOrder(kSparkleOrder);
  }
  self().setScale(Vec2{sd, sd});
}

}  // namespace bp
