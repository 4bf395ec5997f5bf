// The reward rules of the tally: which figures the two reward figures are and what the
// collection gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "tests/results/results_fixture.h"

namespace bp {
namespace {

using testing::WonBattle;

bool contains(const std::vector<int>& v, int id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}

std::vector<int> range(int from, int to) {
  std::vector<int> v(to - from);
  std::iota(v.begin(), v.end(), from);
  return v;
}

// A seed whose first draw in [0, n) is (lucky) or is not (!lucky) 1.
uint64_t seedFor(bool lucky, int n) {
  for (uint64_t seed = 1;; ++seed) {
    Rng r(seed);
    if ((r.range(0, n) == 1) == lucky) return seed;
  }
}

struct Collection {
  WonBattle w;
  MainC& m = w.m;
  // Owns `owned` (newest first), the rest of 0 … 47 is still to win; the battle used `battle`.
  Collection(std::vector<int> owned, int figures, int shows) {
    m.rn = owned;
    m.rf = owned;
    m.rm.clear();
    for (int id = 0; id < 48; ++id)
      if (!contains(owned, id)) m.rm.push_back(id);
    m.s = figures;
    m.rgo.assign(owned.begin(), owned.begin() + std::min<size_t>(figures, owned.size()));
    m.shows = shows;
    m.showt = 0;
  }
};

TEST(RewardRules, AnUnlockingWinGainsTwoNewFigures) {
  Collection c({1, 0}, 2, 1);
  const int a = drawReward(c.m), b = drawReward(c.m);
  EXPECT_NE(a, b);
  for (int id : {a, b}) {
    EXPECT_FALSE(contains(c.m.rm, id));
    EXPECT_FALSE(id == 0 || id == 1);
  }
  EXPECT_EQ(c.m.rn, (std::vector<int>{b, a, 1, 0}));
  EXPECT_EQ(c.m.rf, c.m.rn);
  EXPECT_EQ(c.m.rm.size(), 44u);
  EXPECT_EQ(c.m.showt, 1);
  EXPECT_EQ(c.m.shows, 1);
  EXPECT_EQ(c.m.rgo, (std::vector<int>{1, 0}));  // new figures never took part
}

TEST(RewardRules, AReplayWhilePagesAreLockedShowsTwoOwnedFiguresFromOutsideTheBattle) {
  Collection c(range(0, 12), 6, 0);
  const std::vector<int> kidy = c.m.kidy, rm = c.m.rm, rn = c.m.rn;
  const int a = drawReward(c.m), b = drawReward(c.m);
  EXPECT_NE(a, b);
  for (int id : {a, b}) {
    EXPECT_TRUE(contains(rn, id));
    EXPECT_GE(id, 6);  // the battle used 0 … 5
  }
  EXPECT_EQ(c.m.rgo, (std::vector<int>{0, 1, 2, 3, 4, 5, a, b}));
  EXPECT_EQ(c.m.rn, rn);
  EXPECT_EQ(c.m.rm, rm);
  EXPECT_EQ(c.m.kidy, kidy);
  EXPECT_EQ(c.m.showt, 0);
}

TEST(RewardRules, TheFirstWinOfTheLastPageWithTwentyFourOwnedGainsTwo) {
  Collection c(range(0, 24), 24, 2);
  drawReward(c.m);
  drawReward(c.m);
  EXPECT_EQ(c.m.rn.size(), 26u);
  EXPECT_EQ(c.m.shows, 2);
}

// Post-unlock wins of the two-figure page: kidy[0] counts down a cycle of eight.
TEST(RewardRules, EightPostUnlockWinsWithoutLuckGainOneOnTheEighth) {
  Collection c(range(0, 30), 2, 2);
  const uint64_t unlucky = seedFor(false, 8);
  std::vector<int> seen;
  for (int win = 1; win <= 8; ++win) {
    c.m.shows = 2;
    c.m.rgo = {0, 1};
    seen.push_back(c.m.kidy[0]);
    const size_t owned = c.m.rn.size();
    c.m.g.rng.reseed(unlucky);
    const int a = drawReward(c.m);
    EXPECT_EQ(c.m.shows, 0);
    const int b = drawReward(c.m);
    EXPECT_EQ(c.m.rn.size(), owned + (win == 8 ? 1 : 0)) << "win " << win;
    EXPECT_NE(a, b);
    EXPECT_EQ(c.m.rgo, (std::vector<int>{0, 1, a, b}));
  }
  EXPECT_EQ(seen, (std::vector<int>{80, 70, 60, 50, 40, 30, 20, 10}));
  EXPECT_EQ(c.m.kidy[0], 80);
  EXPECT_EQ(c.m.showt, 1);
}

TEST(RewardRules, ALuckyWinGainsAndTheRestOfTheCycleGainsNone) {
  Collection c(range(0, 30), 2, 2);
  c.m.kidy[0] = 60;
  c.m.g.rng.reseed(seedFor(true, 8));
  const int a = drawReward(c.m);
  EXPECT_FALSE(contains(range(0, 30), a));  // new
  const int b = drawReward(c.m);
  EXPECT_TRUE(contains(range(0, 30), b));  // the second reward figure is an owned one
  EXPECT_EQ(c.m.kidy[0], 51);
  for (int t : {51, 41, 31, 21, 11}) {
    ASSERT_EQ(c.m.kidy[0], t);
    const size_t owned = c.m.rn.size();
    c.m.shows = 2;
    c.m.rgo = {0, 1};
    c.m.g.rng.reseed(seedFor(true, 8));  // luck does not matter any more in this cycle
    drawReward(c.m);
    EXPECT_EQ(c.m.rn.size(), owned) << t;
  }
  EXPECT_EQ(c.m.kidy[0], 80);  // a new cycle
}

struct TimerCase {
  int figures;
  int cycleStart;  // the timer's value at the start of a cycle
  int chance;      // the lucky draw is one in this many
};

void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << c.figures << " figures, cycle from " << c.cycleStart << ", one in " << c.chance;
}

class RewardTimers : public ::testing::TestWithParam<TimerCase> {};

TEST_P(RewardTimers, TheLastWinOfACycleAlwaysGains) {
  const TimerCase tc = GetParam();
  Collection c(range(0, 30), tc.figures, 2);
  const int p = tc.figures / 2 - 1;
  c.m.kidy[p] = 10;
  c.m.g.rng.reseed(seedFor(false, tc.chance));
  const size_t owned = c.m.rn.size();
  drawReward(c.m);
  EXPECT_EQ(c.m.rn.size(), owned + 1);
  EXPECT_EQ(c.m.kidy[p], tc.cycleStart);
  // The lucky draw of the next win has the page's chance.
  c.m.shows = 2;
  c.m.g.rng.reseed(seedFor(true, tc.chance));
  drawReward(c.m);
  EXPECT_EQ(c.m.rn.size(), owned + 2);
  EXPECT_EQ(c.m.kidy[p], tc.cycleStart + 1 - 10);
}

INSTANTIATE_TEST_SUITE_P(Pages, RewardTimers,
                         ::testing::Values(TimerCase{2, 80, 8}, TimerCase{8, 80, 8},
                                           TimerCase{10, 40, 4}, TimerCase{16, 40, 4}),
                         [](const auto& info) {
                           return "Figures" + std::to_string(info.param.figures);
                         });

TEST(RewardRules, BigPagesGainOneNewFigureOnEveryPostUnlockWin) {
  for (int figures : {18, 20, 22, 24}) {
    Collection c(range(0, 30), figures, 2);
    const std::vector<int> kidy = c.m.kidy;
    const int a = drawReward(c.m), b = drawReward(c.m);
    EXPECT_FALSE(contains(range(0, 30), a)) << figures;
    EXPECT_TRUE(contains(range(0, 30), b)) << figures;
    EXPECT_FALSE(contains(range(0, figures), b)) << figures;
    EXPECT_EQ(c.m.rgo.back(), b);
    EXPECT_EQ(c.m.rgo[c.m.rgo.size() - 2], a);
    EXPECT_EQ(c.m.rn.size(), 31u);
    EXPECT_EQ(c.m.kidy, kidy);
  }
}

TEST(RewardRules, TakingTheLastNewFigureOpensChapterOne) {
  Collection c(range(0, 47), 20, 2);  // only 47 is left to win
  const int a = drawReward(c.m);
  EXPECT_EQ(a, 47);
  EXPECT_TRUE(c.m.rm.empty());
  EXPECT_EQ(c.m.chapter, 1);
  const int b = drawReward(c.m);
  EXPECT_TRUE(contains(range(20, 47), b));
}

TEST(RewardRules, WithNothingLeftToWinBothAreOwnedAndNothingChanges) {
  Collection c(range(0, 48), 6, 2);
  c.m.chapter = 1;
  const std::vector<int> kidy = c.m.kidy;
  const int a = drawReward(c.m), b = drawReward(c.m);
  for (int id : {a, b}) EXPECT_FALSE(contains(range(0, 6), id));
  EXPECT_EQ(c.m.shows, 2);
  EXPECT_EQ(c.m.kidy, kidy);
  EXPECT_EQ(c.m.rn.size(), 48u);
}

TEST(RewardRules, TheOwnedDrawEndsEvenWhenEveryOwnedFigureTookPart) {
  // Never the case in play; the draw must still end, with one of the owned figures.
  Collection c({4, 5}, 2, 0);
  c.m.rgo = {4, 5};
  const int a = drawReward(c.m);
  EXPECT_TRUE(a == 4 || a == 5);
  Collection d({}, 2, 0);
  d.m.rgo.clear();
  drawReward(d.m);  // nothing owned at all: still no endless loop and no read out of range
}

TEST(RewardRules, AnUnlockingWinWithNothingLeftToWinFallsBackOnOwnedFigures) {
  Collection c(range(0, 48), 2, 1);
  const int a = drawReward(c.m);
  EXPECT_FALSE(contains(range(0, 2), a));
  EXPECT_EQ(c.m.rgo.back(), a);
}

}  // namespace
}  // namespace bp
