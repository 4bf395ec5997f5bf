// Caught figures fly to their seats on the full-grown flower, following the wandering pot;
// when the last one is seated the battle is won for good and the next page may open.
#include <algorithm>

#include "battle/battle.h"
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

void unlockAfterWin(MainC& m) {
  const int page = m.s / 2;
  if (m.lockt == 11 && m.lockn == page) m.lockt = 12;
  if (m.lockn <= 11 && m.lockn == page) {
    // The newest page was won for the first time.
    m.lockt += 1;
    m.lockn += 1;
    m.shows = 1;
  } else {
    m.shows = m.lockn == 12 && m.lockt == 12 ? 2 : 0;
  }
}

}  // namespace

void MainC::catchFlights() {
  Scene& scene = g.scene;
  for (size_t j = 0; j < byo.size(); ++j) {
    const int i = byo[j];
    const Vec2 seat = bve[j];
    const Vec3 pot = scene.find("flor").pos();
    // The seat moves with the pot, so the target is taken afresh every frame.
    const Vec3 target{pot.x + seat.x, pot.y + seat.y + 0.28f, 0};
    Obj f = scene.find(figureName(i));
    if (!f) continue;
    Vec3 now = moveTowards(f.pos(), target, 0.15f);
    f.setPos(now);
    if (distance(now, target) >= 0.01f) continue;
    f.find("eye1").setOrder(-1);
    f.find("mou2").setOrder(-1);
    f.setOrder(12);
    f.find("eye2").setOrder(13);
    if (wearsMask(f)) f.find("mask").setOrder(15);
    if (Obj top = scene.find("flor/flor06")) f.setParent(top);
    f.setPos(Vec3{pot.x + seat.x, pot.y + seat.y + 0.28f, 10});
    blo.push_back(i);
    bzo.push_back(i);
    nap += 1;
    if (g.audio) g.audio->play(Sfx::Catch);
  }
  for (int i : blo) {
    auto it = std::find(byo.begin(), byo.end(), i);
    if (it == byo.end()) continue;
    bve.erase(bve.begin() + (it - byo.begin()));
    byo.erase(it);
  }
  blo.clear();
  if (nap != s) return;

  bzo.clear();
  stage = code::kVictoryFade;
  upd = 1;  // the victory sequence's fade level
  fl = 0;
  st = 0;
  upj = 0;
  sr = 5;
  sx = 0;
  sc = 1;
  scalea = 0.64f;
  nap = 0;
  unlockAfterWin(*this);
}

}  // namespace bp
