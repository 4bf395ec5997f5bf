// Codes 7 and 9: the results grid slides in from the right, and after the figures' talk
// everything walks off to the right; then the common end of the results.
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

constexpr float kStep = 0.1f;
constexpr float kGridStop = 1.f;     // x of "boysi0" when the grid is in place (55 frames)
constexpr float kRewardsGone = 7.f;  // x of "boys1" when everything has left (100 frames)
constexpr float kRewardY = -2.f;

void moveGrid(MainC& m, float dx) {
  for (int i = 0; i < m.s; ++i) {
    Obj f = m.g.scene.find(numbered("boysi", i));
    Vec3 p = f.pos();
    f.setPos(Vec2{p.x + dx, p.y});
  }
}

// True when obj is within 0.01 of x; a missing object holds nothing up.
bool arrivedAt(Obj obj, float x) {
  return !obj || std::abs(obj.pos().x - x) < 0.01f;
}

}  // namespace

void slideInStep(MainC& m) {
  moveGrid(m, -kStep);
  if (arrivedAt(m.g.scene.find("boysi0"), kGridStop)) m.starttalk(code::kFigureTalk);
}

void leaveStep(MainC& m) {
  Scene& scene = m.g.scene;
  fadeBubbles(m);
  moveGrid(m, kStep);
  for (const char* name : {"boys0", "boys1"}) {
    Obj f = scene.find(name);
    f.setPos(Vec2{f.pos().x + kStep, kRewardY});
  }
  if (!arrivedAt(scene.find("boys1"), kRewardsGone)) return;
  for (int i = 0; i < m.s; ++i) scene.destroy(numbered("boysi", i));
  scene.destroy("boys0");
  scene.destroy("boys1");
  scene.destroy("dags");
  scene.destroyTag("sps");
  m.gg = 0;
  m.sge0 = true;
  m.endresults();
}

void MainC::endresults() {
  if (lockn == 12 && lockm == 12) {
    stage = code::kMenu;
    chaptercheck();
  } else {
    putlocks(lockm);
    stage = lockm == lockn ? code::kMenu : code::kLockAnim;
  }
  menuup();
  savebook();
}

void MainC::chaptercheck() {
  if (chapter != 1 || amts.size() < 13) return;
  if (std::all_of(amts.begin(), amts.begin() + 13, [](int n) { return n >= 8; })) chapter = 2;
}

}  // namespace bp
