// The player's side of a battle: in play a tap moves the pot; after a loss taps go to the
// panel; in the catching phase a tap catches the lowest-indexed figure in reach. The back key
// leaves a battle for the menu.
#include <algorithm>

#include "battle/ball_speed.h"
#include "battle/battle.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

bool contains(const std::vector<int>& list, int v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

void battleTap(MainC& m) {
  m.vv = m.tapPoint();
  const Vec2 p = m.vv;
  if (!(-5.35f < p.x && p.x < 5.35f && -7.77f < p.y && p.y < 8.03f)) return;
  if (m.ops == 0) {
    // The pot jumps to just below the tapped point; it is never dragged.
    m.g.scene.find("flor").setPos(Vec3{p.x, p.y - 0.2f, 0});
    return;
  }
  panelTap(m, p);
}

void keepLeftFlower(MainC& m) {
  if (m.levels <= 0) return;
  // A flower left half-grown goes to the book; its page there costs nothing.
  m.flors.insert(m.flors.begin(), {m.battleKind(), m.levels});
  m.cues.insert(m.cues.begin(), -1);
}

void battleBack(MainC& m) {
  Scene& scene = m.g.scene;
  if (m.sc != 0) {
    m.playMusic();
    scene.destroy("cracks");
    scene.destroy("bt0");
  } else {
    scene.destroyTag("number");
    scene.destroy("flor");
    scene.destroy("dags");
    keepLeftFlower(m);
  }
  scene.destroyTag("keds");
  scene.destroy("boss0");
  m.stage = code::kMenu;
  m.ops = 0;
  m.menuup();
  m.sge0 = true;
  m.scalea = 0.64f;
  m.fl = 0;
  m.sr = 5;
  m.sx = 0;
  m.sc = -1;
  m.st = 0;
  if (m.sge) {
    // A pot contact of this very frame has not been shown yet: it is forgiven.
    m.score += 50;
    m.sge = false;
  }
  m.putlocks(m.lockn);
}

void catchingTap(MainC& m) {
  Scene& scene = m.g.scene;
  m.vv = m.tapPoint();
  const Vec2 p = m.vv;
  const float reach = m.spm * 0.05f + 0.38f;
  for (int i = 0; i < m.s; ++i) {
    if (contains(m.byo, i) || contains(m.bzo, i)) continue;
    Obj f = scene.find(figureName(i));
    if (!f) continue;
    Vec3 fp = f.pos();
    if (fp.x > 6 || fp.x < -6 || fp.y > 9.4f || fp.y < -9.4f) {
      // It slipped out of the play area: put it back in the middle.
      f.setPos(Vec3{0, 0, 0});
      fp = f.pos();
    }
    if (distance(p, xy(fp)) >= reach) continue;
    f.remove<Test>();
    f.removeBody();
    const size_t k = m.byo.size() + m.bzo.size();
    const auto& rows = m.listbvs;
    const size_t r = static_cast<size_t>(m.s < 25 ? m.s / 2 - 1 : 12);
    Vec2 seat;
    if (r < rows.size() && 2 * k + 1 < rows[r].size()) seat = {rows[r][2 * k], rows[r][2 * k + 1]};
    m.bve.push_back(seat);
    m.byo.push_back(i);
    return;  // one tap catches one figure
  }
}

}  // namespace bp
