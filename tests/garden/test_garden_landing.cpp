// The landing of a thrown figure: when it counts as landed, what it reveals, when a treasure is
// won, and which treasure is hunted next.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "decor/floating_label.h"
#include "garden/mystery_figure.h"
#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::chapterTwoStore;
using testing::Garden;
using testing::with;

// A figure in flight, stopped in place: the landing test is run by hand.
struct InFlight : Garden {
  // The base constructor stops at the menu, so entering and throwing happen here. Each test then
  // starts with a figure in the air.
  explicit InFlight(testing::StoredKeys keys = chapterTwoStore()) : Garden(std::move(keys)) {
    enter();
    throwAfter(20);
  }
  // Calls the garden's step directly instead of running a frame, so no physics moves the figure
  // between placing and testing it. That makes limits as fine as 0.01 testable.
  bool landsAt(Vec2 p, bool springPassable) {
    find("gden/gds6").setTrigger(springPassable);
    figure().setPos(p);
    garden::step(m());
    return m().overs;
  }
};

struct LandingCase {
  const char* name;
  Vec2 at;
  bool springPassable;
  bool landed;
};

void PrintTo(const LandingCase& c, std::ostream* os) {
  *os << c.name;
}

class GardenLandingTest : public ::testing::TestWithParam<LandingCase> {};

TEST_P(GardenLandingTest, BelowTheGardenOnTheLeftOrThroughTheSpring) {
  const LandingCase c = GetParam();
  InFlight g;
  EXPECT_EQ(g.landsAt(c.at, c.springPassable), c.landed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenLandingTest,
    ::testing::Values(LandingCase{"LeftHalfBelow", {-0.01f, -9.11f}, false, true},
                      LandingCase{"WhereFinishedFiguresGo", {-4.f, -9.12f}, false, true},
                      LandingCase{"LeftHalfNotBelowYet", {-2.f, -9.1f}, false, false},
                      LandingCase{"HighUpSpringPassable", {-2.f, 3.f}, true, false},
                      LandingCase{"RightHalfSpringSolid", {0.f, -9.11f}, false, false},
                      LandingCase{"RightLowSpringSolid", {3.f, -9.5f}, false, false},
                      LandingCase{"RightHalfSpringPassed", {0.f, -9.11f}, true, true},
                      LandingCase{"RightLowSpringPassed", {3.f, -9.5f}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused landing leaves overs false and the figure in play, so the same position can still land
// later, once the spring lets it through.
TEST(GardenLanding, AFigureLyingOnTheRightWithTheSpringSolidIsTestedAgainEachFrame) {
  InFlight g;
  EXPECT_FALSE(g.landsAt({2.f, -9.5f}, false));
  EXPECT_FALSE(g.landsAt({2.f, -9.5f}, false));
  EXPECT_TRUE(g.landsAt({2.f, -9.5f}, true));
}

TEST(GardenLanding, ALandingRemovesTheMarkMakerFromTheLandedFigure) {
  InFlight g;
  // The handle is taken before the landing, so the check below concerns this very figure and not
  // whichever one a later lookup by name would give.
  Obj fig = g.figure();
  ASSERT_TRUE(fig.get<myz>());
  ASSERT_TRUE(g.landsAt({-3.f, -9.5f}, false));
  EXPECT_FALSE(fig.get<myz>());
  EXPECT_TRUE(g.waiting().get<myz>());
}

struct RevealCase {
  const char* name;
  int before[3];
  int after[3];
  int revealedSlot;  // -1: none
};

void PrintTo(const RevealCase& c, std::ostream* os) {
  *os << c.name;
}

class GardenReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(GardenReveal, TheFirstHitTargetIsRevealed) {
  const RevealCase c = GetParam();
  InFlight g(with(chapterTwoStore(), {{"trget", 4}}));
  MainC& m = g.m();
  // Set after entry, so a 2 in the before column has no piece on the screen. The test therefore
  // counts the pieces first and compares against that number.
  m.trgz0 = c.before[0];
  m.trgz1 = c.before[1];
  m.trgz2 = c.before[2];
  const size_t piecesBefore = g.tagged("locked").size();
  ASSERT_TRUE(g.landsAt({-3.f, -9.5f}, false));
  EXPECT_EQ(m.trgz0, c.after[0]);
  EXPECT_EQ(m.trgz1, c.after[1]);
  EXPECT_EQ(m.trgz2, c.after[2]);
  EXPECT_EQ(m.score, 1950) << "every landing costs 50, revealing or not";
  std::vector<Obj> pieces = g.tagged("locked");
  if (c.revealedSlot < 0) {
    EXPECT_EQ(pieces.size(), piecesBefore);
    return;
  }
  ASSERT_EQ(pieces.size(), piecesBefore + 1);
  EXPECT_EQ(pieces.back().pos(), (Vec3{garden::kSlotX[c.revealedSlot], m.trys[4], 0}));
}

INSTANTIATE_TEST_SUITE_P(Table, GardenReveal,
                         ::testing::Values(RevealCase{"FirstTarget", {1, 0, 0}, {2, 0, 0}, 0},
                                           RevealCase{"ThirdTarget", {0, 0, 1}, {0, 0, 2}, 2},
                                           RevealCase{"FirstOfTwoHit", {2, 1, 1}, {2, 2, 1}, 1},
                                           RevealCase{"NoneHit", {0, 0, 0}, {0, 0, 0}, -1},
                                           RevealCase{
                                               "HitOnesAlreadyShown", {2, 0, 2}, {2, 0, 2}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GardenAward, TheThirdRevealWinsTheTreasureAndResetsTheTargets) {
  InFlight g(with(chapterTwoStore(), {{"trget", 2}, {"trgz0", 2}, {"trgz1", 2}}));
  MainC& m = g.m();
  // Entry has already shown the pieces of the two revealed pots, so the hit below is the only
  // thing the win still needs.
  ASSERT_EQ(g.tagged("locked").size(), 2u);
  m.trgz2 = 1;
  ASSERT_TRUE(g.landsAt({-3.f, -9.5f}, false));
  EXPECT_EQ(m.trgz0 + m.trgz1 + m.trgz2, 0);
  EXPECT_EQ(m.tres, (std::vector<int>{0, 1, 3, 4, 5, 6}));
  EXPECT_GE(m.trget, 0);
  // Six treasures are left, with indices 0 to 5. The last is not chosen while others remain, so 4
  // is the highest possible.
  EXPECT_LE(m.trget, 4);
  EXPECT_EQ(m.score, 1950);
  // The three pieces went; the award object rises from the middle.
  std::vector<Obj> locked = g.tagged("locked");
  // tagged() leaves out objects pending destruction, so the three old pieces are not counted even
  // though no frame has run since the landing.
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0].pos(), (Vec3{0, m.trys[2] + 2.65f, 0}));
  EXPECT_TRUE(locked[0].get<Selfs>());
  EXPECT_FALSE(m.isok);
  EXPECT_EQ(g.find("gden/gdse").order(), 0);
}

TEST(GardenAward, TheLastTreasureEndsTheHuntAndItsLandingIsFree) {
  InFlight g(
      with(chapterTwoStore(),
           {{"tres", 1}, {"tres0", 4}, {"trget", 0}, {"trgz0", 2}, {"trgz1", 1}, {"trgz2", 2}}));
  MainC& m = g.m();
  // The landing turns the middle pot's 1 into the third 2. That wins the only treasure, empties
  // the list and sets isok, all before the charge of 50 would be made.
  ASSERT_TRUE(g.landsAt({-3.f, -9.5f}, false));
  EXPECT_TRUE(m.tres.empty());
  EXPECT_TRUE(m.isok);
  EXPECT_EQ(m.score, 2000) << "the hunt is over before the landing is charged";
  EXPECT_EQ(g.find("gden/gdse").order(), 12);
  EXPECT_EQ(g.find("gden/gdsb").order(), 0);
  EXPECT_EQ(g.find("gden/gdsc").order(), 0);
  EXPECT_EQ(g.find("gden/gdsa").order(), -1);
  EXPECT_EQ(g.find("gden/gdsd").order(), -1);
  EXPECT_EQ(g.tagged("plus").size(), 4u);
}

TEST(GardenAward, WinningTreasureFiveOfTwoFiveSixHuntsTheFirstNext) {
  Garden g;
  g.enter();
  MainC& m = g.m();
  m.tres = {2, 5, 6};
  // Index 1 is treasure 5. Without it {2, 6} remains, and as the last entry is ruled out only
  // index 0 is left, so the result doesn't depend on the seed.
  m.trget = 1;
  garden::award(m);
  EXPECT_EQ(m.tres, (std::vector<int>{2, 6}));
  EXPECT_EQ(m.trget, 0);
}

// With n treasures left after the win, the next index lies between 0 and n - 2: six left give 0 to
// 4, three give 0 or 1, two give 0. A single one left is the exception and is hunted at 0.
TEST(GardenAward, TheNextHuntIsNeverTheLastEntryWhileOthersRemain) {
  // Left after the win → the values trget takes over many runs.
  const struct {
    std::vector<int> before;
    std::set<int> possible;
  } cases[] = {{{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}},
               {{0, 1, 2, 3}, {0, 1}},
               {{3, 6, 1}, {0}},
               {{5, 0}, {0}}};
  for (const auto& c : cases) {
    std::set<int> seen;
    // The seeds are fixed, so the outcome is repeatable. Comparing whole sets checks both that no
    // index outside the range turns up and that each one inside it does.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      Garden g(chapterTwoStore(), seed);
      MainC& m = g.m();
      m.tres = c.before;
      m.trget = 0;
      garden::award(m);
      seen.insert(m.trget);
    }
    EXPECT_EQ(seen, c.possible) << c.before.size() << " left before the win";
  }
}

TEST(GardenAward, ADamagedHuntWinsNothing) {
  Garden g;
  g.enter();
  MainC& m = g.m();
  m.tres = {1, 2};
  // Index 7 is past the end of a list of two, so award() must remove nothing.
  m.trget = 7;
  garden::award(m);
  EXPECT_EQ(m.tres.size(), 2u);
  m.tres = {1, 42};  // an id the game does not know still leaves the hunt
  m.trget = 1;
  garden::award(m);
  EXPECT_EQ(m.tres, (std::vector<int>{1}));
  EXPECT_EQ(m.trget, 0);
}

TEST(GardenJourney, ThreeHitsInARowWinTheTreasureAndItShowsOnTheMenu) {
  Garden g(with(chapterTwoStore(), {{"trget", 0}}));
  g.enter();
  MainC& m = g.m();
  // The pots are hit out of order to show that a win needs all three but no particular sequence.
  // Each landing reveals its own pot, and the third one wins treasure 0.
  for (int k : {2, 0, 1}) {
    g.throwAfter(20);
    g.dropInto(k);
    ASSERT_TRUE(g.waitForLanding());
  }
  EXPECT_EQ(m.tres, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Three landings at 50 each take 2000 down to 1850. The winning one is charged too, because
  // other treasures remain.
  EXPECT_EQ(m.score, 1850);
  g.t.back();
  EXPECT_TRUE(g.find("tr00"));
  EXPECT_FALSE(g.find("tr10"));
}

}  // namespace
}  // namespace bp
