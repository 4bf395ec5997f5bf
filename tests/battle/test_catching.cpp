// The catching phase: taps catch the lowest-indexed figure in reach, caught figures fly to
// their seats on the wandering flower, and the last seat wins the battle and may open a page.
#include "battle/ball_speed.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class Catching : public BattleTest {
 protected:
  // A battle of page p brought to its full-grown flower.
  void reachCatching(int p) {
    std::vector<int> all;
    for (int id = 0; id < 2 * p; ++id) all.push_back(id);
    own(all);
    startPlaying(p);
    m().levels = 23;
    m().st = 150;
    m().sr = 1;
    t.frames(1);  // level 24: the full-bloom stage object
    winBattle(m());
    ASSERT_EQ(m().stage, code::kCatching);
  }
  // Holds every figure still at a place of its own, far from where the test taps.
  void parkFigures() {
    for (int i = 0; i < m().s; ++i) {
      figure(i).setPos(Vec2{-4.4f + 2.2f * (i % 5), -7.5f + 1.3f * (i / 5)});
      figure(i).setVelocity({0, 0});
    }
  }
};

TEST_F(Catching, OneTapCatchesTheLowestIndexInReach) {
  reachCatching(2);
  parkFigures();
  figure(2).setPos(Vec2{1, 2});
  figure(3).setPos(Vec2{1.2f, 2});
  t.tap({1.1f, 2});
  EXPECT_EQ(m().byo, (std::vector<int>{2}));
  EXPECT_EQ(figure(2).get<bp::Test>(), nullptr);
  EXPECT_FALSE(figure(2).hasBody());
  EXPECT_NE(figure(3).get<bp::Test>(), nullptr);
  // The next tap takes the next one, with the next seat.
  figure(3).setPos(Vec2{1.2f, 2});
  t.tap({1.1f, 2});
  EXPECT_EQ(m().byo.size() + m().bzo.size(), 2u);
  const auto& row = m().listbvs[1];
  ASSERT_EQ(m().bve.size(), m().byo.size());
  expectNear(m().bve.back(), {row[2 * 1], row[2 * 1 + 1]});
}

TEST_F(Catching, TheReachGrowsWithTheBattleSpeed) {
  reachCatching(1);  // speed 13: reach 1.03
  parkFigures();
  figure(0).setPos(Vec2{0, 0});
  t.tap({1.04f, 0});
  EXPECT_TRUE(m().byo.empty());
  figure(0).setPos(Vec2{0, 0});
  t.tap({1.02f, 0});
  EXPECT_EQ(m().byo, (std::vector<int>{0}));
}

TEST_F(Catching, AnEscapedFigureIsPutBackInTheMiddle) {
  reachCatching(1);
  parkFigures();
  figure(1).setPos(Vec2{0, 10});
  figure(1).setVelocity({0, 0});
  t.tap({3, 3});  // reaches nobody
  EXPECT_TRUE(m().byo.empty());
  expectNear(xy(figure(1).pos()), {0, 0}, 0.3f);  // then one physics step at most
}

TEST_F(Catching, CaughtFiguresFlyToTheirSeatsAndSitOnTheFlower) {
  reachCatching(1);
  parkFigures();
  const Vec2 at = xy(figure(1).pos());
  t.tap(at);
  ASSERT_EQ(m().byo, (std::vector<int>{1}));
  Obj f = figure(1);
  Vec3 prev = f.pos();
  int frames = 0;
  while (m().bzo.empty() && frames < 1000) {
    t.frames(1);
    if (m().bzo.empty()) {
      EXPECT_LE(distance(prev, f.pos()), 0.15f + 1e-4f);
    }
    prev = f.pos();
    ++frames;
  }
  ASSERT_EQ(m().bzo, (std::vector<int>{1}));
  EXPECT_TRUE(m().byo.empty());
  EXPECT_TRUE(m().bve.empty());
  EXPECT_EQ(m().nap, 1);
  EXPECT_EQ(f.parent(), scene().find("flor/flor06"));
  EXPECT_EQ(f.order(), 12);
  EXPECT_EQ(order(figureName(1) + "/eye2"), 13);
  EXPECT_EQ(order(figureName(1) + "/eye1"), -1);
  EXPECT_EQ(order(figureName(1) + "/mou2"), -1);
  // Seat 0 of the two-figure row, on the pot as it wanders.
  const Vec3 pot = scene().find("flor").pos();
  const auto& row = m().listbvs[0];
  expectNear(xy(f.pos()), {pot.x + row[0], pot.y + row[1] + 0.28f}, 0.11f);
  EXPECT_EQ(m().stage, code::kCatching);
}

TEST_F(Catching, MaskedFiguresShowTheirItemInFrontWhenSeated) {
  own({35, 36});
  startPlaying(1);
  m().levels = 23;
  m().st = 150;
  m().sr = 1;
  t.frames(1);
  winBattle(m());
  parkFigures();
  t.tap(xy(figure(0).pos()));
  for (int f = 0; f < 1000 && m().bzo.empty(); ++f) t.frames(1);
  EXPECT_EQ(order(figureName(0) + "/mask"), 15);
}

TEST_F(Catching, TheLastSeatWinsTheBattle) {
  reachCatching(1);
  parkFigures();
  for (int i = 0; i < 2; ++i) {
    t.tap(xy(figure(i).pos()));
    figure(1 - i).setVelocity({0, 0});
  }
  ASSERT_EQ(m().byo.size(), 2u);
  for (int f = 0; f < 2000 && m().stage == code::kCatching; ++f) t.frames(1);
  EXPECT_EQ(m().stage, code::kVictoryFade);
  EXPECT_EQ(m().sc, 1);
  EXPECT_EQ(m().nap, 0);
  EXPECT_TRUE(m().bzo.empty());
  EXPECT_FLOAT_EQ(m().scalea, 0.64f);
  EXPECT_EQ(m().fl, 0);
  EXPECT_EQ(m().sr, 5);
}

struct UnlockCase {
  int lockn, lockt, s;
  int wantLockn, wantLockt, wantShows;
};

TEST_F(Catching, TheUnlockRule) {
  const UnlockCase cases[] = {
      {1, 0, 2, 2, 1, 1},                                // page 1 won for the first time
      {2, 1, 2, 2, 1, 0},                                // a replay
      {5, 4, 10, 6, 5, 1},     {11, 10, 22, 12, 11, 1},  // page 11 opens page 12
      {12, 11, 24, 12, 12, 2},  // page 12 won for the first time: every page won
      {12, 12, 24, 12, 12, 2}, {12, 12, 2, 12, 12, 2},
      {12, 11, 22, 12, 11, 0}, {5, 4, 48, 5, 4, 0},  // the 48-figure battle never unlocks
      {12, 12, 48, 12, 12, 2},
  };
  reachCatching(1);
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE("lockn " + std::to_string(c.lockn) + " lockt " + std::to_string(c.lockt) + " s " +
                 std::to_string(c.s));
    // The last of s figures is one frame from its seat.
    m().stage = code::kCatching;
    m().s = c.s;
    m().lockn = c.lockn;
    m().lockt = c.lockt;
    m().nap = c.s - 1;
    m().bzo.clear();
    m().byo = {0};
    m().bve = {{0, 0}};
    Vec3 pot = scene().find("flor").pos();
    figure(0).setPos(Vec3{pot.x, pot.y + 0.28f, 0});
    m().catchFlights();
    EXPECT_EQ(m().stage, code::kVictoryFade);
    EXPECT_EQ(m().lockn, c.wantLockn);
    EXPECT_EQ(m().lockt, c.wantLockt);
    EXPECT_EQ(m().shows, c.wantShows);
  }
}

TEST_F(Catching, TheFortyEighthFigureSitsOnTheLastSeatOfTheBigRow) {
  reachCatching(1);
  m().s = 48;
  m().spm = 2;
  m().byo.clear();
  m().bzo.clear();
  for (int i = 0; i < 47; ++i) m().bzo.push_back(100 + i);  // seated earlier
  parkFigures();
  figure(0).setPos(Vec2{2, 2});
  figure(1).setPos(Vec2{-4, -7});
  t.tap({2, 2});
  ASSERT_EQ(m().byo, (std::vector<int>{0}));
  expectNear(m().bve[0], {-0.06f, 0.51f});
}

}  // namespace
}  // namespace bp::battle_test
