#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/results/results_fixture.h"

namespace bp {
namespace {

using testing::firstIds;
using testing::WonBattle;

// Each frame takes 0.008 off the alpha, and 125 * 0.008 = 1, so frame 124 still shows 0.008 and
// frame 125 ends the stage.
TEST(VictoryFade, FadesTheBattleFor125FramesThenCountsTheWin) {
  WonBattle w;
  w.seat({3, 40});
  const int wins = w.m.kgtg;
  w.t.frames(124);
  EXPECT_EQ(w.m.stage, code::kVictoryFade);
  const float a = w.scene.find("flor").color().a;
  EXPECT_NEAR(a, 1 - 124 * 0.008f, 1e-4);
  for (const char* path : {"flor/flor06", "boss0", "boss0/eye01", "boss0/mou02",
                           "flor/flor06/boys0", "flor/flor06/boys1/eye2", "flor/flor06/boys1/mask"})
    EXPECT_FLOAT_EQ(w.scene.find(path).color().a, a) << path;
  std::vector<Obj> digits;
  w.scene.findTag("number", digits);
  ASSERT_FALSE(digits.empty());
  EXPECT_FLOAT_EQ(digits[0].color().a, a);
  // Parts the fade does not name keep their colour: colour never passes to children.
  EXPECT_FLOAT_EQ(w.scene.find("flor/flor06/boys0/eye0").color().a, 1);
  // The win must not be counted while the fade still runs; it is added once, in the frame that
  // ends it.
  EXPECT_EQ(w.m.kgtg, wins);

  w.t.frames(1);
  EXPECT_EQ(w.m.stage, code::kRebuild);
  EXPECT_EQ(w.m.kgtg, wins + 1);
  EXPECT_EQ(w.m.amts[0], 1);
  EXPECT_FLOAT_EQ(w.m.upd, 0.1f);
  EXPECT_FALSE(w.scene.find("dags"));
}

struct WinCount {
  int figures;
  // Index into amts. Up to 24 figures it is half the figures less one, so 12 figures give 5; the
  // 48-figure battle has 12.
  int kind;
};

void PrintTo(const WinCount& c, std::ostream* os) {
  *os << c.figures << " figures, battle kind " << c.kind;
}

class VictoryWinCount : public ::testing::TestWithParam<WinCount> {};

TEST_P(VictoryWinCount, CountsTheWinOfItsBattleKind) {
  WonBattle w;
  w.seat(firstIds(GetParam().figures));
  std::vector<int> before = w.m.amts;
  w.t.frames(125);
  before[GetParam().kind] += 1;
  // Comparing the whole vector also catches a win added to a second kind.
  EXPECT_EQ(w.m.amts, before);
  EXPECT_EQ(w.m.kgtg, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VictoryWinCount,
                         ::testing::Values(WinCount{2, 0}, WinCount{12, 5}, WinCount{16, 7},
                                           WinCount{22, 10}, WinCount{24, 11}, WinCount{48, 12}),
                         [](const auto& info) {
                           return "Figures" + std::to_string(info.param.figures);
                         });

TEST(CoinShower, OneHundredFiftyCoinsOfSixKindsOnTheFiveByThirtyCells) {
  WonBattle w;
  startCoinShower(w.m);
  std::vector<Obj> coins;
  w.scene.findTag("money", coins);
  ASSERT_EQ(coins.size(), 150u);
  std::set<int> cells;
  std::vector<int> perKind(6, 0);
  for (Obj coin : coins) {
    for (int k = 0; k < 6; ++k)
      if (coin.picture() == w.c.cash[k]->sprite->picture) perKind[k] += 1;
    const Vec3 p = coin.pos();
    // Undoes the cell layout: columns are 2.1 apart from x = -4.2, rows 2.1 apart from y = 11. The
    // scatter of 0.2 is far below half a cell, so rounding finds the right one: x = -2.0 gives 2.2
    // / 2.1, column 1, whose centre is -2.1.
    const int col = static_cast<int>(std::lround((p.x + 4.2f) / 2.1f));
    const int row = static_cast<int>(std::lround((p.y - 11) / 2.1f));
    ASSERT_TRUE(col >= 0 && col < 5 && row >= 0 && row < 30) << p.x << ", " << p.y;
    EXPECT_LE(std::abs(p.x - (col * 2.1f - 4.2f)), 0.2001f);
    EXPECT_LE(std::abs(p.y - (row * 2.1f + 11)), 0.2001f);
    cells.insert(row * 5 + col);
    EXPECT_LE(std::abs(coin.rot()), 60.001f);
  }
  // The cell numbers run from 0 to 149, so 150 different ones among 150 coins leave no cell empty
  // or shared.
  EXPECT_EQ(cells.size(), 150u);  // every cell once
  EXPECT_EQ(perKind, std::vector<int>(6, 25));
}

TEST(CoinShower, FallsFor200FramesAfterTheFadeAndSkipsThePause) {
  WonBattle w;
  w.seat(firstIds(24));
  w.t.frames(125);
  // The fade is over, but the stage code stays the same while the coins fall. Code that waits for
  // this stage to end therefore waits for the shower too.
  EXPECT_EQ(w.m.stage, code::kVictoryFade);
  EXPECT_EQ(w.m.upd, -1);
  EXPECT_EQ(w.count("money"), 150);
  w.t.frames(199);
  EXPECT_EQ(w.m.stage, code::kVictoryFade);
  EXPECT_GT(w.count("money"), 0);
  w.t.frames(1);
  EXPECT_EQ(w.m.stage, code::kRebuild);
  EXPECT_EQ(w.count("money"), 0);
  EXPECT_EQ(w.m.gg, 0);
  w.t.frames(1);  // no pause after the shower
  EXPECT_EQ(w.m.stage, code::kBossWalk);
}

TEST(VictoryRebuild, AfterTheFiftyFramePauseTheSeatedFiguresStand) {
  WonBattle w;
  // 33 and 34 are drawn in front, 35 and 47 wear their items.
  w.seat({33, 35, 7, 34, 47, 2});
  // 125 frames of fade and 49 of the 50 frames of pause, so the next frame is the one that
  // rebuilds.
  w.t.frames(125 + 49);
  EXPECT_EQ(w.m.stage, code::kRebuild);
  // Where each seated figure will be once the pot has moved to (0, -7.5).
  std::vector<Vec3> expected;
  // Read now because the rebuild removes the seated figures from the pot; afterwards their places
  // could not be looked up.
  for (int i = 0; i < 6; ++i) {
    Vec3 p = w.scene.find(numbered("flor/flor06/boys", i)).pos();
    // The pot's own move, from (0.5, -3) to (0, -7.5), carried over to each figure.
    expected.push_back({p.x - 0.5f, p.y - 4.5f, p.z});
  }
  w.t.frames(1);
  EXPECT_EQ(w.m.stage, code::kBossWalk);
  EXPECT_EQ(w.m.wtalk, 0);

  Obj pot = w.scene.find("flor");
  EXPECT_EQ(xy(pot.pos()), (Vec2{0, -7.5f}));
  EXPECT_EQ(pot.order(), 4);
  EXPECT_EQ(w.scene.find("flor/flor06").order(), 5);
  EXPECT_FLOAT_EQ(pot.color().a, 1);
  EXPECT_FLOAT_EQ(w.scene.find("flor/flor06").color().a, 1);
  EXPECT_FALSE(w.scene.find("flor/flor06/boys0"));
  EXPECT_EQ(w.count("number"), 0);

  const std::vector<int> ids = {33, 35, 7, 34, 47, 2};
  for (int i = 0; i < 6; ++i) {
    Obj f = w.scene.find(numbered("boys", i));
    ASSERT_TRUE(f) << i;
    EXPECT_EQ(f.tag(), "boys1");
    EXPECT_EQ(f.picture(), w.m.figurePicture(ids[i]));
    EXPECT_NEAR(f.pos().x, expected[i].x, 1e-4);
    EXPECT_NEAR(f.pos().y, expected[i].y, 1e-4);
    // Only ids above 34 wear an item, so here 35 and 47 must have a mask and the other four must
    // not.
    EXPECT_EQ(static_cast<bool>(f.find("mask")), ids[i] > 34) << i;
    if (ids[i] > 34) {
      EXPECT_EQ(f.find("mask").picture(), w.m.maskPicture(ids[i]));
    }
    EXPECT_EQ(f.order(), ids[i] == 33 || ids[i] == 34 ? 10 : w.c.bby->sprite->order) << i;
    // Holds both for a figure without a body and for one whose body has no vertical speed.
    EXPECT_FALSE(f.hasBody() && f.velocity().y != 0);  // standing still until the fall
  }
  Obj boss = w.scene.find("boss0");
  EXPECT_EQ(boss.picture(), w.c.bsy->sprite->picture);
  EXPECT_EQ(xy(boss.pos()), (Vec2{9.5f, -7.26f}));
}

// This battle is the exception to the pot's usual place at (0, -7.5), and its win goes to the last
// counter.
TEST(VictoryRebuild, TheFortyEightFigureBattlePutsThePotAtTheTop) {
  WonBattle w;
  w.seat(firstIds(48));
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  EXPECT_EQ(w.m.amts[12], 1);
  EXPECT_EQ(xy(w.scene.find("flor").pos()), (Vec2{0.94f, 7.7f}));
  EXPECT_EQ(w.count("boys1"), 48);
}

TEST(BossWalk, WalksInUntilPastThreePointFiftyFiveThenTheTalkStarts) {
  WonBattle w;
  w.seat({0, 1});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  ASSERT_EQ(w.m.stage, code::kBossWalk);
  int frames = 0;
  float lastX = 0;
  while (w.m.stage == code::kBossWalk && frames < 500) {
    // Taken before the step, so after the loop it holds the boss's place one frame before the talk
    // began.
    lastX = w.scene.find("boss0").pos().x;
    w.t.frames(1);
    ++frames;
  }
  // 0.05 a frame from 9.5: 119 steps reach 3.55 itself, and in float arithmetic the 119th
  // lands just below it, so the talk starts in that frame.
  EXPECT_EQ(frames, 119);
  EXPECT_GE(lastX, 3.55f);
  EXPECT_LT(w.scene.find("boss0").pos().x, 3.55f);
  EXPECT_NEAR(w.scene.find("boss0").pos().y, -7.26f, 1e-6);
  EXPECT_EQ(w.m.stage, code::kBossTalk);
  EXPECT_TRUE(w.scene.find("dags"));
  // The first results: only page 1 has been won, once. No skip button.
  EXPECT_FALSE(w.scene.find("btp"));
}

}  // namespace
}  // namespace bp
