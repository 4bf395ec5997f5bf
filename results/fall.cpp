// Code 6: the standing figures drop to the ground and walk off to the left; then the tally, or
// for the 48-figure battle straight back to the menu.
#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

// A figure whose centre drops below this has reached the ground; it then stands exactly on it.
constexpr float kGroundCatch = -7.621f;
constexpr float kGround = -7.62f;
constexpr Vec2 kWalkTarget{-14, kGround};
constexpr Vec2 kGonePlace{-20, 0};
constexpr float kWalkStep = 0.1f;

// One frame of figure i; true once it has walked off.
bool fallAndWalk(Obj f) {
  if (!f) return true;  // a figure that is not there holds nobody up
  Vec3 p = f.pos();
  if (p.y < kGroundCatch) {
    f.removeBody();
    f.setPos(Vec2{p.x, kGround});
  } else if (p.y == kGround) {
    Vec2 to = moveTowards(Vec2{p.x, p.y}, kWalkTarget, kWalkStep);
    f.setPos(to);
    if (distance(to, kWalkTarget) < 0.01f) f.setPos(kGonePlace);
  }
  return f.pos().x == kGonePlace.x;
}

}  // namespace

void fadeBubbles(MainC& m) {
  for (int k = 0; k < m.gg; ++k) {
    Obj b = m.g.scene.find(numbered("sp", k));
    b.setColor(Color{1, 1, 1, b.color().a - 0.1f});
  }
}

void fallStep(MainC& m) {
  fadeBubbles(m);
  bool allGone = true;
  for (int i = 0; i < m.s; ++i)
    allGone = fallAndWalk(m.g.scene.find(numbered("boys", i))) && allGone;
  if (!allGone) return;
  m.gg = 0;
  m.g.scene.destroyTag("sps");
  if (m.s == 48)
    endBigBattleResults(m);
  else
    m.stg();
  m.g.scene.destroy("dags");
}

void endBigBattleResults(MainC& m) {
  Scene& scene = m.g.scene;
  scene.destroy("boss0");
  scene.destroy("flor");
  scene.destroyTag("number");
  scene.destroyTag("boys1");
  m.sge0 = true;
  m.stage = code::kMenu;
  m.chaptercheck();
  m.menuup();
  m.savebook();
}

}  // namespace bp
