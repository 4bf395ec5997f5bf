// A new player's first win, played through the real screens: the opening, the menu, battle 1
// with a player who keeps the pot out of the balls' way, the catching, the whole results by
// taps, the lock animation; then a replay of page 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;

struct Player {
  TestGame t;
  MainC& m = t.start().m();
  Scene& scene = t.scene();
  bool sawSkip = false;

  // The closest the balls come to c in the next half second, flying straight.
  float danger(Vec2 c) {
    float closest = 1e9f;
    for (int i = 0; i < m.s; ++i) {
      Obj b = scene.find("boys" + std::to_string(i));
      for (int k = 0; k <= 30; ++k)
        closest = std::min(closest, distance(xy(b.pos()) + b.velocity() * (k / 60.f), c));
    }
    return closest;
  }

  // One frame of play: when a ball is coming, the pot jumps to the safest spot.
  void dodge() {
    const Vec2 pot = xy(scene.find("flor").pos());
    if (danger(pot) > 2.2f) return t.frames(1);
    Vec2 best = pot;
    float safest = -1;
    for (float x = -4.5f; x <= 4.5f; x += 0.5f)
      for (float y = -7; y <= 7.5f; y += 0.5f)
        if (float d = danger({x, y}); d > safest) {
          safest = d;
          best = {x, y};
        }
    t.tap({best.x, best.y + 0.2f});  // the pot lands just below the tap
  }

  // One frame of catching: a tap on the first figure still bouncing.
  void catchOne() {
    for (int i = 0; i < m.s; ++i) {
      Obj b = scene.find("boys" + std::to_string(i));
      if (b && !b.parent()) return t.tap(xy(b.pos()) + b.velocity() * (1 / 60.f));
    }
    t.frames(1);
  }

  void winPage(int page) {
    t.tap(xy(scene.find("menu/f" + std::to_string(page)).pos()));
    ASSERT_EQ(m.stage, code::kVersus);
    for (int n = 0; m.stage == code::kVersus && n < 200; ++n) t.frames(1);
    for (int n = 0; m.stage == code::kBattle && n < 60000; ++n) {
      dodge();
      ASSERT_EQ(m.ops, 0) << "the pot broke at level " << m.levels;
    }
    for (int n = 0; m.stage == code::kCatching && n < 20000; ++n) catchOne();
    ASSERT_EQ(m.stage, code::kVictoryFade);
  }

  // Taps through both talks whenever an act is over, until the menu or the lock animation.
  void watchResults() {
    for (int n = 0; m.stage != code::kMenu && m.stage != code::kLockAnim && n < 20000; ++n) {
      sawSkip = sawSkip || scene.find("btp");
      if ((m.stage == code::kBossTalk || m.stage == code::kFigureTalk) && m.overs)
        t.tap({-4, -5});
      else
        t.frames(1);
    }
  }
};

TEST(FirstRun, WinningPageOneShowsTheResultsUnskippableGainsTwoUnlocksPageTwoAndSaves) {
  Player p;
  for (int n = 0; p.m.stage != code::kMenu && n < 1000; ++n) p.t.frames(1);
  ASSERT_EQ(p.m.stage, code::kMenu);
  const std::vector<int> owned = p.m.rn;
  ASSERT_EQ(owned.size(), 2u);

  p.winPage(1);
  p.watchResults();
  EXPECT_FALSE(p.sawSkip);
  EXPECT_EQ(p.m.stage, code::kLockAnim);
  EXPECT_EQ(p.m.rn.size(), 4u);
  EXPECT_EQ(std::vector<int>(p.m.rn.begin() + 2, p.m.rn.end()), owned);
  EXPECT_EQ(p.m.lockn, 2);
  EXPECT_EQ(p.t.store.get("rnc"), 4);
  EXPECT_EQ(p.t.store.get("rn0"), p.m.rn[0]);
  EXPECT_EQ(p.t.store.get("rmc"), 44);
  EXPECT_EQ(p.t.store.get("lockn"), 2);
  EXPECT_EQ(p.t.store.get("amts0"), 1);
  EXPECT_EQ(p.t.store.get("kgtg"), 1);
  EXPECT_EQ(p.t.store.get("showt"), 1);
  for (int n = 0; p.m.stage == code::kLockAnim && n < 1000; ++n) p.t.frames(1);
  EXPECT_EQ(p.m.stage, code::kMenu);

  // A replay of page 1 is no longer the first results: the skip button is offered.
  p.sawSkip = false;
  p.winPage(1);
  for (int n = 0; p.m.stage != code::kBossTalk && n < 2000; ++n) p.t.frames(1);
  EXPECT_TRUE(p.scene.find("btp"));
  p.watchResults();
  EXPECT_TRUE(p.sawSkip);
  EXPECT_EQ(p.m.stage, code::kMenu);
  EXPECT_EQ(p.m.rn.size(), 4u);  // a replay while pages are locked gains nothing
  EXPECT_EQ(p.t.store.get("kgtg"), 2);
}

}  // namespace
}  // namespace bp
