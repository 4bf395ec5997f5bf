// The 48-figure battle: every figure of the complete collection at once, in 8 rows of 6, at the
// slowest ball speed. Started from the character list's emblem and by the flower book's replant.
#include <string>

#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

constexpr int kBigBattleFigures = 48;

Vec2 bigBattleSpot(int i) {
  return {static_cast<float>(i % 6) * 1.38f - 3.45f, 6.87f - 1.43f * static_cast<float>(i / 6)};
}

}  // namespace

void MainC::bigbattle() {
  const Content& c = content();
  Scene& sc = g.scene;
  sc.instantiate(c.buy, "boss0");
  stage = code::kVersus;
  sc.instantiate(c.dagall[5], "dags");
  s = kBigBattleFigures;
  spm = 2;
  rgo.clear();

  for (int i = 0; i < kBigBattleFigures; ++i) {
    // Only a complete collection reaches this battle, so the pool holds every id once. A
    // shorter pool (a damaged store) is drawn again from the master copy rather than read past
    // its end, so that the battle still has all of its figures and can be won.
    if (rn.empty()) rn = rf;
    if (rn.empty()) break;
    Obj fig = sc.instantiate(c.bal1, "boys" + std::to_string(i));
    int at = g.rng.range(0, static_cast<int>(rn.size()));
    int n = rn[at];
    rn.erase(rn.begin() + at);
    fig.setPos(bigBattleSpot(i));
    fig.setPicture(figurePicture(n));
    rgo.push_back(n);
    if (n > 34) {
      Obj mask = sc.instantiate(c.bey, "mask");
      mask.setPos(fig.pos());
      mask.setPicture(maskPicture(n));
      mask.setParent(fig);
    } else if (drawnInFront(n)) {
      fig.setOrder(6);
    }
  }

  rn = rf;
}

}  // namespace bp
