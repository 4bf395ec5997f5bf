// The garden's pieces (gds00) and targets (gz00): the directions they send the figure, the
// trigger switch and the fade, and what a target records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "garden/piece.h"
#include "garden/target.h"
#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::chapterTwoStore;
using testing::Garden;
using testing::with;

// A garden with its figure armed, and the pieces touched by hand.
struct Pieces : Garden {
  explicit Pieces(testing::StoredKeys keys = chapterTwoStore(), int onlyFigure = -1)
      : Garden(std::move(keys)) {
    // The list is replaced before the garden is entered, since the waiting figure is already there
    // once entry is done.
    if (onlyFigure >= 0) m().rn = {onlyFigure};
    enter();
    // Arming the figure makes it available as figure(), which most of these tests hand to the
    // pieces.
    press();
  }
  Obj piece(const char* name) { return find(std::string("gden/") + name); }
  // Reports the contact straight to the piece, so the test doesn't depend on the physics bringing
  // the two together.
  void touch(const char* name, Obj other) {
    piece(name).get<gds00>()->contact(*t.game, other, xy(other.pos()));
  }
  // Updates only the behaviours and runs no whole frame, so the fade advances by an exact number
  // of steps.
  void fadeFrames(int n) {
    for (int i = 0; i < n; ++i) scene().updateBehaviours(*t.game);
  }
};

TEST(GardenPieces, EachPieceSendsTheFigureItsOwnWayAndLetsItThrough) {
  const struct {
    const char* name;
    Vec2 sent;
  } cases[] = {{"gds5", {3.6f, 8}}, {"gds6", {0, 20}}};
  for (const auto& c : cases) {
    // Each case needs a new garden, because a touched piece stays passable and has begun to fade.
    Pieces g;
    Obj fig = g.figure();
    // The starting speed differs from both expected ones, so a piece that added to it instead of
    // replacing it would fail.
    fig.setVelocity({-1, -1});
    g.touch(c.name, fig);
    EXPECT_EQ(fig.velocity(), c.sent) << c.name;
    EXPECT_TRUE(g.piece(c.name).trigger()) << c.name;
    EXPECT_EQ(g.piece(c.name).get<gds00>()->pu, 1);
  }
}

TEST(GardenPieces, OnlyTheMysteryFigureCounts) {
  Pieces g;
  // The stone has neither the figure's name nor its tag, so the spring must stay solid and its
  // fade must not start.
  Obj stone = g.thing("stone");
  g.touch("gds6", stone);
  EXPECT_FALSE(g.piece("gds6").trigger());
  EXPECT_EQ(g.piece("gds6").get<gds00>()->pu, 0);
}

TEST(GardenPieces, TheLeafSendsTheFigureDownOnlyFromTheSpringsSixthFadeFrame) {
  // 5 and 6 stand on either side of the limit. At 70 the spring's fade is over and its pu is back
  // at 0, yet the leaf still sends the figure down, so a running fade is not required.
  for (int fadeFrames : {0, 5, 6, 30, 70}) {
    Pieces g;
    Obj fig = g.figure();
    g.touch("gds6", fig);
    g.fadeFrames(fadeFrames);
    fig.setVelocity({1, 2});
    g.touch("gds4", fig);
    const Vec2 expected = fadeFrames >= 6 ? Vec2{-7, -8} : Vec2{1, 2};
    EXPECT_EQ(fig.velocity(), expected) << fadeFrames << " frames into the spring's fade";
    // The leaf lets the figure through in both cases; only the change of direction depends on the
    // spring.
    EXPECT_TRUE(g.piece("gds4").trigger());
  }
}

TEST(GardenPieces, TheFadeRunsFiftyNineFramesAndLeavesThePieceInvisible) {
  Pieces g;
  g.touch("gds5", g.figure());
  Obj piece = g.piece("gds5");
  const struct {
    int frames;
    // Alpha drops by 0.02 a frame: 1 - 25 * 0.02 = 0.5, and zero is reached at frame 50. The fade
    // runs on to 1 - 59 * 0.02 = -0.18 and stays there.
    float alpha;
  } timeline[] = {{1, 0.98f}, {5, 0.9f}, {25, 0.5f}, {50, 0.f}, {59, -0.18f}, {80, -0.18f}};
  int done = 0;
  for (const auto& step : timeline) {
    // The frame numbers count from the touch, so only the difference from the previous row is run.
    g.fadeFrames(step.frames - done);
    done = step.frames;
    EXPECT_NEAR(piece.color().a, step.alpha, 1e-5) << step.frames;
  }
  EXPECT_EQ(piece.get<gds00>()->pu, 0);
  EXPECT_TRUE(piece.trigger());
}

TEST(GardenPieces, ArmingDuringAFadeMakesThePieceSolidButTheFadeGoesOn) {
  Pieces g;
  g.touch("gds6", g.figure());
  g.fadeFrames(10);
  g.release();  // a short press: nothing thrown
  g.press();    // armed again while the spring still fades
  Obj spring = g.piece("gds6");
  EXPECT_FALSE(spring.trigger());
  // Read here and not assumed, because the release and the press run whole frames that also
  // advance the fade.
  const int pu = spring.get<gds00>()->pu;
  EXPECT_GT(pu, 10) << "the fade was not restarted";
  // pu is 1 at the touch and grows by one a frame, so pu - 1 is the number of steps taken. A pu of
  // 11, for example, means 10 steps and an alpha of 0.8.
  EXPECT_NEAR(spring.color().a, 1 - 0.02f * (pu - 1), 1e-5);
  g.fadeFrames(100);
  EXPECT_FALSE(spring.trigger());
  EXPECT_NEAR(spring.color().a, -0.18f, 1e-5) << "solid, and invisible";
}

TEST(GardenTargets, EachPotRecordsItsOwnHitOnceAndCatchesTheFigure) {
  const char* names[] = {"gz10", "gz11", "gz12"};
  for (int k = 0; k < 3; ++k) {
    Pieces g(chapterTwoStore(), 36);  // wears a mask
    MainC& m = g.m();
    // A hit must not lower a revealed pot from 2 to 1, which is why the middle column below is 2
    // in all three rows.
    m.trgz1 = 2;  // already revealed: stays so
    Obj fig = g.figure();
    fig.setVelocity({2, -3});
    Obj target = g.find(names[k]);
    ASSERT_TRUE(target);
    target.get<gz00>()->contact(*g.t.game, fig, xy(fig.pos()));
    EXPECT_EQ(target.get<gz00>()->nams, k + 1);
    // This spot is left of centre and below -9.1, so the caught figure passes the landing test at
    // the next step.
    EXPECT_EQ(fig.pos(), (Vec3{-4.f, -9.12f, 0}));
    EXPECT_EQ(fig.velocity(), (Vec2{0, 0}));
    for (const char* part : {"", "mou0", "eye0", "mask"}) {
      Obj o = *part ? fig.find(part) : fig;
      EXPECT_EQ(o.order(), -1) << part;
    }
    const int expected[3][3] = {{1, 2, 0}, {0, 2, 0}, {0, 2, 1}};
    EXPECT_EQ(m.trgz0, expected[k][0]) << names[k];
    EXPECT_EQ(m.trgz1, expected[k][1]) << names[k];
    EXPECT_EQ(m.trgz2, expected[k][2]) << names[k];
  }
}

TEST(GardenTargets, AfterEveryTreasureIsWonAPotOnlyCatches) {
  Pieces g(with(chapterTwoStore(), {{"tres", 0}}));
  Obj fig = g.figure();
  g.find("gz10").get<gz00>()->contact(*g.t.game, fig, xy(fig.pos()));
  EXPECT_EQ(fig.pos(), (Vec3{-4.f, -9.12f, 0}));
  // With no treasure left to hunt the hit isn't recorded, so the landing has nothing to reveal.
  EXPECT_EQ(g.m().trgz0, 0);
}

TEST(GardenTargets, ARealDropIntoAPotIsCaughtAndLands) {
  Garden g;
  g.enter();
  g.throwAfter(20);
  // Unlike the tests above, this one leaves the contact to the physics: the figure falls from just
  // over the pot and must be caught within 120 frames.
  g.dropInto(0);
  ASSERT_TRUE(g.waitForLanding(120));
  EXPECT_EQ(g.m().trgz0, 2) << "hit, then revealed by the landing";
}

// The figure hears the touch before the pot catches it: the mark it leaves on the pot's floor
// points up at the figure, not at the place the catch moves it to.
TEST(GardenTargets, ADropLeavesItsMarkPointingUpAtTheFigure) {
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Garden g;
    g.enter();
    g.throwAfter(20);
    g.dropInto(k);
    ASSERT_TRUE(g.waitForLanding(120));
    std::vector<ObjectInfo> all;
    g.scene().dump(all);
    int marks = 0;
    for (const ObjectInfo& o : all) {
      if (o.obj.name().rfind("flr", 0) != 0 || o.obj.pending()) continue;
      ++marks;
      EXPECT_NEAR(o.obj.pos().x, garden::kSlotX[k], 0.05f);
      const float up = std::fmod(o.obj.rot() + 720, 180.f);  // mark 12 is turned round
      EXPECT_LT(std::min(up, 180 - up), 1.f) << o.obj.rot();
    }
    EXPECT_EQ(marks, 1);
  }
}

}  // namespace
}  // namespace bp
