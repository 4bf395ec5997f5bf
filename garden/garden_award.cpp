// Winning a treasure, by three revealed targets or by buying it, and the reveal pieces that
// show the hunted treasure above the targets.
#include <algorithm>

#include "core/game.h"
#include "core/mainc.h"
#include "decor/floating_label.h"
#include "garden/garden.h"

namespace bp::garden {

namespace {

constexpr float kAwardRise = 2.65f;  // the award starts this far above the reveal row
constexpr int kTreasures = 7;

bool knownTreasure(const MainC& m, int t) {
  return t >= 0 && t < kTreasures && t < static_cast<int>(m.trys.size());
}

}  // namespace

int huntedTreasure(const MainC& m) {
  if (m.trget < 0 || m.trget >= static_cast<int>(m.tres.size())) return -1;
  int t = m.tres[m.trget];
  return knownTreasure(m, t) ? t : -1;
}

Obj makeRevealPiece(MainC& m, int slot) {
  const int t = huntedTreasure(m);
  if (t < 0 || slot < 0 || slot > 2) return {};
  Obj piece = m.g.scene.instantiate(m.content().treasure[t]);
  piece.setPos(Vec3{kSlotX[slot], m.trys[t], 0});
  return piece;
}

void award(MainC& m) {
  Scene& scene = m.g.scene;
  // trget pointing past the list (a damaged store) leaves nothing hunted to win.
  if (m.trget < 0 || m.trget >= static_cast<int>(m.tres.size())) return;
  const int t = m.tres[m.trget];
  if (knownTreasure(m, t)) {
    m.kb = scene.instantiate(m.content().treasure[t]);
    m.kb.setPos(Vec3{0, m.trys[t] + kAwardRise, 0});
    m.kb.add<Selfs>();  // tagged "locked": it rises out of the garden and goes
  }
  m.tres.erase(std::find(m.tres.begin(), m.tres.end(), t));
  const int n = static_cast<int>(m.tres.size());
  if (n >= 2) {
    m.trget = m.g.rng.range(0, n - 1);  // the last entry is never hunted while another remains
  } else if (n == 1) {
    m.trget = 0;
  } else {
    m.isok = true;
    scene.find("gden/gdse").setOrder(12);
    scene.find("gden/gdsb").setOrder(0);
    scene.find("gden/gdsc").setOrder(0);
  }
}

void buy(MainC& m) {
  Scene& scene = m.g.scene;
  m.score -= kTreasurePrice;
  m.scos = m.score;
  scene.destroyTag("locked");
  award(m);
  m.sge1();
  m.trgz0 = m.trgz1 = m.trgz2 = 0;
  scene.find("gden/gdsb").setOrder(0);
  scene.find("gden/gdsc").setOrder(0);
}

}  // namespace bp::garden
