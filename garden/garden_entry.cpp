// Entering the garden from the menu's gate and leaving it with the back key. The hunt (which
// treasures are left, which is hunted, which targets are hit or revealed, which hint comes
// next) is kept in the progress store by the way out and read back by the way in.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/mainc.h"
#include "core/progress_keys.h"
#include "garden/garden.h"

namespace bp {

namespace {

// The garden opens the play area above and below the screen, so a figure launched upwards or
// falling out is not bounced straight back by the battle's walls.
constexpr Vec2 kTopWallOpen{0, 10.4f}, kBottomWallOpen{0, -10.4f};
constexpr Vec2 kTopWallBattle{0, 8.81f}, kBottomWallBattle{0, -8.81f};

void reloadHunt(MainC& m) {
  const Store& st = m.g.store;
  m.tres.clear();
  for (int i = 0, n = storedCount(st, "tres"); i < n; ++i)
    m.tres.push_back(st.get(listKey("tres", i)));
  const int last = std::max(0, static_cast<int>(m.tres.size()) - 1);
  m.trget = std::clamp(st.get("trget"), 0, last);
  m.trgz0 = std::clamp(st.get("trgz0"), 0, 2);
  m.trgz1 = std::clamp(st.get("trgz1"), 0, 2);
  m.trgz2 = std::clamp(st.get("trgz2"), 0, 2);
  m.gdj = st.get("gdj");
}

// The all-won sign, or one of the two hints, alternating from one visit to the next.
void showHint(MainC& m) {
  Scene& scene = m.g.scene;
  Obj shown;
  if (m.isok) {
    shown = scene.find("gden/gdse");
  } else if (m.gdj != 0) {
    m.gdj = 0;
    shown = scene.find("gden/gdsc");
  } else {
    m.gdj = 1;
    shown = scene.find("gden/gdsb");
  }
  shown.setOrder(12);
}

}  // namespace

void MainC::enterGarden() {
  Scene& scene = g.scene;
  sge0 = true;
  stage = code::kGarden;
  scene.instantiate(content().garden0, "gden");
  scene.find("wall02").setPos(kTopWallOpen);
  scene.find("wall03").setPos(kBottomWallOpen);
  scene.find("bar0").setOrder(-1);
  scene.find("bar1").setOrder(-1);
  reloadHunt(*this);
  showHint(*this);
  // Targets revealed on an earlier visit show their piece again.
  const int slots[3] = {trgz0, trgz1, trgz2};
  for (int j = 0; j < 3; ++j)
    if (slots[j] == 2) garden::makeRevealPiece(*this, j);
  igm();
  sge1();
  pointerPhaseEnded = true;
}

namespace garden {

void saveHunt(MainC& m) {
  KeyGroup group;
  appendList(group, "tres", "tres", m.tres);
  group.emplace_back("trget", m.trget);
  group.emplace_back("trgz0", m.trgz0);
  group.emplace_back("trgz1", m.trgz1);
  group.emplace_back("trgz2", m.trgz2);
  group.emplace_back("gdj", m.gdj);
  m.g.store.write(group);
}

void back(MainC& m) {
  Scene& scene = m.g.scene;
  // In the garden rm lists the mystery figures already shown; it starts afresh next visit.
  m.rm.clear();
  m.overs = true;
  m.cnm = false;
  scene.destroy("gden");
  scene.destroy("mys");
  scene.destroy("mys0");
  scene.find("wall02").setPos(kTopWallBattle);
  scene.find("wall03").setPos(kBottomWallBattle);
  scene.find("bar0").setOrder(2);
  scene.find("bar1").setOrder(2);
  scene.destroyTag("locked");
  m.stage = code::kMenu;
  m.menuup();
  m.sge0 = true;
  m.sge1();
  saveHunt(m);
}

}  // namespace garden
}  // namespace bp
