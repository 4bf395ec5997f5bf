// The garden's pointer: arming, holding, releasing; the poor player's ad button and the rich
// player's buy button; free throws once every treasure is won.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "decor/floating_label.h"
#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::chapterTwoStore;
using testing::Garden;
using testing::kButtons;
using testing::with;

// The table's speeds fit 2.5 for each full ten frames held, with the count stopping at 100: 55
// frames give 5 × 2.5 = 12.5, 99 give 9 × 2.5 = 22.5, and 150 give the same 25 as 100. Nine frames
// make no full ten, so they are no throw.
struct HoldCase {
  int held;     // frames held after the press
  float speed;  // horizontal speed of the throw, 0 = no throw
};

void PrintTo(const HoldCase& c, std::ostream* os) {
  *os << "held " << c.held << " frames, speed " << c.speed;
}

class GardenHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(GardenHold, HeldFramesSetTheThrowSpeed) {
  const HoldCase c = GetParam();
  Garden g;
  g.enter();
  // The handle is taken before the press because arming changes the object's name from "mys0" to
  // "mys", and a failed throw changes it back. The later checks follow the object, not a name.
  Obj fig = g.waiting();
  g.press();
  EXPECT_TRUE(g.m().cnm);
  EXPECT_EQ(fig.name(), "mys");
  g.hold(c.held);
  EXPECT_EQ(g.m().tz, std::min(c.held, 100));
  g.release();
  // The counter and the armed flag are cleared on release whether or not a throw follows, so both
  // checks stand before the branch.
  EXPECT_EQ(g.m().tz, 0);
  EXPECT_FALSE(g.m().cnm);
  if (c.speed == 0) {
    EXPECT_TRUE(g.m().overs);
    EXPECT_EQ(fig.name(), "mys0") << "the figure waits again";
    EXPECT_EQ(fig.velocity(), (Vec2{0, 0}));
    // Gravity would need a frame to show in the velocity, so a check right after the release would
    // not prove that it is off.
    g.t.frames(5);
    EXPECT_EQ(fig.velocity(), (Vec2{0, 0})) << "no gravity while it waits";
    return;
  }
  EXPECT_FALSE(g.m().overs);
  // The throw goes to the left, hence the minus. No frame has run since the release, so the fall
  // has not started and y is exactly 0; the next check runs one frame and expects a downward
  // speed.
  EXPECT_EQ(fig.velocity(), (Vec2{-c.speed, 0}));
  g.t.frames(1);
  EXPECT_LT(fig.velocity().y, -0.1f) << "thrown figures fall";
}

INSTANTIATE_TEST_SUITE_P(Table, GardenHold,
                         ::testing::Values(HoldCase{0, 0}, HoldCase{9, 0}, HoldCase{10, 2.5f},
                                           HoldCase{19, 2.5f}, HoldCase{20, 5.f},
                                           HoldCase{55, 12.5f}, HoldCase{99, 22.5f},
                                           HoldCase{100, 25.f}, HoldCase{150, 25.f}),
                         [](const auto& info) {
                           return "Held" + std::to_string(info.param.held) + "Frames";
                         });

TEST(GardenThrow, ReleaseHidesTheHintsEvenWithoutAThrow) {
  Garden g;
  g.enter();
  // Without this check the zeros below would also pass if the hints had never been shown. The
  // three frames held are under the ten a throw needs.
  ASSERT_EQ(g.find("gden/gdsb").order(), 12);
  g.throwAfter(3);
  EXPECT_EQ(g.find("gden/gdsb").order(), 0);
  EXPECT_EQ(g.find("gden/gdsc").order(), 0);
  EXPECT_EQ(g.find("gden/gdse").order(), 0);
}

TEST(GardenThrow, PressesDuringAFlightAreIgnored) {
  Garden g;
  g.enter();
  // Thirty frames are a real throw, so overs is false from here until the landing. The second
  // press must neither arm nor count held frames, and its release must not end the flight or swap
  // the figure.
  g.throwAfter(30);
  Obj fig = g.figure();
  g.press();
  g.hold(20);
  EXPECT_FALSE(g.m().cnm);
  EXPECT_EQ(g.m().tz, 0);
  g.release();
  EXPECT_FALSE(g.m().overs);
  EXPECT_EQ(g.figure(), fig);
}

TEST(GardenThrow, ALandingCostsFiftyAndReadiesTheNextFigure) {
  Garden g;
  g.enter();
  Obj thrown = g.waiting();
  g.throwAndDropOut();
  MainC& m = g.m();
  EXPECT_TRUE(m.overs);
  EXPECT_EQ(m.score, 1950);
  // scos equals score right after the landing, so the price is taken from both at once and no
  // difference is left to show as a label.
  EXPECT_EQ(m.scos, 1950) << "no floating label for the garden's price";
  EXPECT_EQ(g.figure(), thrown) << "the landed figure stays until the next arm";
  // After a landing two figures exist at once: the landed one, still returned by figure(), and the
  // new waiting one, which ka already points to.
  Obj next = g.waiting();
  ASSERT_TRUE(next);
  EXPECT_NE(next, thrown);
  EXPECT_EQ(m.ka, next);
  // The next press takes the landed figure away and arms the new one.
  g.press();
  g.t.frames(1);
  EXPECT_FALSE(thrown);
  EXPECT_EQ(g.figure(), next);
}

TEST(GardenThrow, ArmingMakesThePiecesSolidAndOpaqueAgain) {
  Garden g;
  g.enter();
  for (const char* p : {"gden/gds4", "gden/gds5", "gden/gds6"}) {
    g.find(p).setTrigger(true);
    // An alpha below zero and a trigger collider are states the pieces do not have while armed.
    // Arming has to set the full colour and solidity outright; a single small step up from -0.18
    // would not reach 1.
    g.find(p).setColor(Color{1, 1, 1, -0.18f});
  }
  g.press();
  for (const char* p : {"gden/gds4", "gden/gds5", "gden/gds6"}) {
    EXPECT_FALSE(g.find(p).trigger()) << p;
    EXPECT_EQ(g.find(p).color(), (Color{1, 1, 1, 1})) << p;
  }
}

TEST(GardenThrow, ScoreFiftyThrowsOnceThenOnlyTheAdAnswers) {
  // Exactly the price of one throw: 50 - 50 leaves 0, so the same garden goes from able to throw
  // to too poor, and the order of gdsa goes from -1 to 8.
  Garden g(chapterTwoStore(50));
  g.enter();
  EXPECT_EQ(g.find("gden/gdsa").order(), -1) << "50 is enough for a throw";
  g.throwAndDropOut();
  MainC& m = g.m();
  EXPECT_EQ(m.score, 0);
  EXPECT_EQ(g.find("gden/gdsa").order(), 8);
  EXPECT_EQ(g.find("gden/gdsd").order(), -1);
  g.press();
  EXPECT_FALSE(m.cnm) << "too poor to throw";
  g.release();
  // The ad button: the video pays 200 and the garden's labels are redrawn.
  g.press(kButtons);
  EXPECT_FALSE(m.cnm);
  // The tick plays the video to its end, which is when the reward arrives: 0 + 200 = 200. That is
  // above the price of a throw, so the ad button hides again and the next press arms.
  g.t.ads.tick();
  EXPECT_EQ(m.score, 200);
  EXPECT_EQ(g.find("gden/gdsa").order(), -1);
  EXPECT_EQ(g.tagged("plus").size(), 3u);
  g.press();
  EXPECT_TRUE(m.cnm);
}

TEST(GardenThrow, NoVideoToShowGivesTheNotice) {
  Garden g(chapterTwoStore(10));
  g.enter();
  g.t.ads.setFill(AdFill::None);
  const int clicks = g.t.clicks();
  g.press(kButtons);
  EXPECT_TRUE(g.find("xgs"));
  EXPECT_EQ(g.m().score, 10);
  EXPECT_EQ(g.t.clicks(), clicks + 1);
}

TEST(GardenBuy, AThousandBuysTheHuntedTreasure) {
  Garden g(with(chapterTwoStore(1000), {{"trget", 3}, {"trgz0", 2}}));
  g.enter();
  MainC& m = g.m();
  Obj waiting = g.waiting();
  ASSERT_EQ(g.tagged("locked").size(), 1u);
  const int clicks = g.t.clicks();
  g.press(kButtons);
  EXPECT_EQ(g.t.clicks(), clicks + 1);
  EXPECT_FALSE(m.cnm);
  EXPECT_EQ(m.score, 0);
  EXPECT_EQ(m.scos, 0);
  EXPECT_EQ(m.tres, (std::vector<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(m.trgz0 + m.trgz1 + m.trgz2, 0);
  EXPECT_EQ(g.find("gden/gdsb").order(), 0);
  EXPECT_EQ(g.find("gden/gdsc").order(), 0);
  EXPECT_EQ(g.find("gden/gdsa").order(), 8) << "nothing left to throw with";
  EXPECT_EQ(g.waiting(), waiting) << "the waiting figure is not touched";
  // The reveal piece went; the award rises from the middle.
  std::vector<Obj> locked = g.tagged("locked");
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0], m.kb);
  // Made at 2.65 above the reveal row, it has risen one step in the frame of the press.
  EXPECT_NEAR(m.kb.pos().y, m.trys[3] + 2.65f + 0.1f, 1e-5);
  EXPECT_EQ(m.kb.pos().x, 0);
  EXPECT_TRUE(m.kb.get<Selfs>());
  EXPECT_EQ(m.kb.picture(), g.t.game->content->treasure[3]->sprite->picture);
}

TEST(GardenBuy, NineHundredNinetyNineArmsInstead) {
  Garden g(chapterTwoStore(999));
  g.enter();
  EXPECT_EQ(g.find("gden/gdsd").order(), -1);
  const int clicks = g.t.clicks();
  g.press(kButtons);
  EXPECT_TRUE(g.m().cnm);
  EXPECT_EQ(g.t.clicks(), clicks) << "arming is no button";
  EXPECT_EQ(g.m().score, 999);
  EXPECT_EQ(g.m().tres.size(), 7u);
}

TEST(GardenBuy, ARichPressOffTheButtonArms) {
  // Enough to buy five treasures, so only the place of the press can decide here: away from the
  // button it arms the figure.
  Garden g(chapterTwoStore(5000));
  g.enter();
  g.press();
  EXPECT_TRUE(g.m().cnm);
  EXPECT_EQ(g.m().score, 5000);
}

TEST(GardenFree, OnceEveryTreasureIsWonThrowsCostNothingAndHitNothing) {
  // A stored tres of 0 leaves no treasure to win, which sets isok. The score of 20 is under the
  // price of a throw, so the arming and the unchanged score at the end both show that throws are
  // free.
  Garden g(with(chapterTwoStore(20), {{"tres", 0}}));
  g.enter();
  MainC& m = g.m();
  ASSERT_TRUE(m.isok);
  g.press(kButtons);  // no button answers: every press arms
  EXPECT_TRUE(m.cnm);
  g.hold(30);
  g.release();
  g.dropInto(1);
  ASSERT_TRUE(g.waitForLanding());
  EXPECT_EQ(m.score, 20);
  // The figure is dropped into a target, yet no hit counter moves and no award appears, because
  // nothing is left to win.
  EXPECT_EQ(m.trgz0 + m.trgz1 + m.trgz2, 0);
  EXPECT_TRUE(g.tagged("locked").empty());
}

}  // namespace
}  // namespace bp
