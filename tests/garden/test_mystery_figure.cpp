// The mystery figure: which figure igm picks, its mask and draw order, the rest test, and the
// flower marks it leaves.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "core/figure_parts.h"
#include "garden/mystery_figure.h"
#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::Garden;

// Reads a figure's id back by comparing its picture with the 48 content images, and gives -1 when
// none matches. The lowest id wins if two images were the same.
int figureId(const Garden& g, Obj fig) {
  const auto& images = g.t.game->content->images;
  for (int id = 0; id < 48; ++id)
    if (images[id] == fig.picture()) return id;
  return -1;
}

TEST(MysteryFigure, FortyEightCallsShowEveryFigureOnceAndStartAFreshRound) {
  Garden g;
  MainC& m = g.m();
  // igm is called directly here, without entering the garden, so the stage is set by hand.
  m.stage = code::kGarden;
  std::set<int> seen;
  for (int i = 0; i < 48; ++i) {
    m.igm();
    const int id = figureId(g, m.ka);
    EXPECT_TRUE(seen.insert(id).second) << "figure " << id << " came back at call " << i;
    // rm remembers the figures shown in the current round. It holds 1 after the first call and 47
    // after the 47th; the 48th completes the round and empties it, so the next call may draw any
    // figure again.
    EXPECT_EQ(m.rm.size(), i < 47 ? static_cast<size_t>(i + 1) : 0u);
    m.ka.destroy();
  }
  EXPECT_EQ(seen.size(), 48u);
  EXPECT_TRUE(m.rm.empty());
}

TEST(MysteryFigure, AFewOwnedFiguresAreEachShownOncePerRoundWithoutEndlessDraws) {
  Garden g;
  MainC& m = g.m();
  // Two calls have to complete a round although rn has three entries. A round that waited for as
  // many different figures as there are entries would look for a third one that does not exist.
  m.rn = {7, 40, 7};  // a repeat, as memory could hold
  for (int round = 0; round < 3; ++round) {
    std::set<int> seen;
    for (int i = 0; i < 2; ++i) {
      m.igm();
      seen.insert(figureId(g, m.ka));
      m.ka.destroy();
    }
    EXPECT_EQ(seen, (std::set<int>{7, 40})) << "round " << round;
  }
}

TEST(MysteryFigure, NoOwnedFigureStillGivesAFigureToThrow) {
  Garden g;
  g.m().rn.clear();
  g.m().igm();
  EXPECT_TRUE(g.find("mys0"));
  // With nothing owned, the figure made is not recorded in rm, so it does not count towards a
  // round.
  EXPECT_TRUE(g.m().rm.empty());
}

TEST(MysteryFigure, MasksAndDrawOrderFollowTheFigure) {
  const struct {
    int id;
    int mask;  // images01 index, -1: none
    int order;
  } cases[] = {{0, -1, 5}, {32, -1, 5}, {33, -1, 6}, {34, -1, 6}, {35, 0, 5}, {47, 12, 5}};
  // The cases sit on both sides of each change. Ids 33 and 34 draw at order 6, the others here at
  // 5. Masks start at id 35, and the index is the id minus 35, so 47 wears images01[12].
  for (const auto& c : cases) {
    Garden g;
    g.m().rn = {c.id};
    g.m().igm();
    Obj fig = g.m().ka;
    EXPECT_EQ(figureId(g, fig), c.id);
    EXPECT_EQ(fig.order(), c.order) << c.id;
    EXPECT_EQ(wearsMask(fig), c.mask >= 0) << c.id;
    if (c.mask < 0) continue;
    Obj mask = fig.find("mask");
    // kb points to the mask that igm has just made, and the mask sits exactly on its figure.
    EXPECT_EQ(mask, g.m().kb);
    EXPECT_EQ(mask.picture(), g.t.game->content->images01[c.mask]);
    EXPECT_EQ(mask.pos(), fig.pos());
  }
}

struct RestCase {
  const char* name;
  float y;
  Vec2 velocity;
  bool finished;
};

void PrintTo(const RestCase& c, std::ostream* os) {
  *os << c.name;
}

class MysteryRest : public ::testing::TestWithParam<RestCase> {};

// A figure counts as finished when it is strictly below y 4.8 and both parts of its velocity are
// smaller than 0.002 in size, so 4.79 at rest passes while 4.8 or a speed of exactly 0.002 does
// not. It is then moved to (-4, -9.12), stopped, and hidden with its parts by order -1.
TEST_P(MysteryRest, AFigureAtRestBelowItsStartIsFinished) {
  const RestCase c = GetParam();
  Garden g;
  // Figure 40 wears a mask, so the list of parts checked at the end includes one.
  g.m().rn = {40};  // wears a mask
  g.enter();
  Obj fig = g.waiting();
  fig.setPos(Vec2{1.f, c.y});
  fig.setVelocity(c.velocity);
  g.scene().updateBehaviours(*g.t.game);  // gravity is off while it waits: nothing moves it
  if (!c.finished) {
    EXPECT_EQ(fig.pos(), (Vec3{1.f, c.y, 0}));
    EXPECT_EQ(fig.order(), 5);
    return;
  }
  EXPECT_EQ(fig.pos(), (Vec3{-4.f, -9.12f, 0}));
  EXPECT_EQ(fig.velocity(), (Vec2{0, 0}));
  for (const char* part : {"", "mou0", "eye0", "mask"}) {
    Obj o = *part ? fig.find(part) : fig;
    EXPECT_EQ(o.order(), -1) << part;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MysteryRest,
                         ::testing::Values(RestCase{"JustBelowItsStart", 4.79f, {0, 0}, true},
                                           RestCase{"AtItsStart", 4.8f, {0, 0}, false},
                                           RestCase{"AlmostStill", -3.f, {0.0019f, -0.0019f}, true},
                                           RestCase{"MovingAcross", -3.f, {0.002f, 0}, false},
                                           RestCase{"MovingDown", -3.f, {0, -0.002f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AngleCase {
  const char* name;
  Vec2 figure;
  Vec2 mark;
  int r;
  float degrees;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << c.name;
}

class MarkAngle : public ::testing::TestWithParam<AngleCase> {};

// Zero means upright, and turns to the left are positive. The angle runs from the touch towards
// the figure: a touch half a unit to the left puts the figure on the right, giving -90. Mark 12
// takes a further 180 off, so 90 becomes -90 and -90 becomes -270. Results are compared without
// wrapping, so 180 and -180 are different answers.
TEST_P(MarkAngle, TheMarkPointsFromTheTouchToTheFigure) {
  const AngleCase c = GetParam();
  EXPECT_NEAR(myz::markAngle(c.figure, c.mark, c.r), c.degrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkAngle,
    ::testing::Values(AngleCase{"TouchBelow", {0, 0}, {0, -0.5f}, 3, 0},
                      AngleCase{"FigureRightOfTheTouch", {0, 0}, {-0.5f, 0}, 3, -90},
                      AngleCase{"FigureLeftOfTheTouch", {0, 0}, {0.5f, 0}, 3, 90},
                      AngleCase{"TouchAbove", {0, 0}, {0, 0.5f}, 3, 180},
                      AngleCase{"Diagonal", {2, 2}, {1, 1}, 0, -45},
                      AngleCase{"Mark12TouchBelow", {0, 0}, {0, -0.5f}, 12, -180},
                      AngleCase{"Mark12FigureRight", {0, 0}, {-0.5f, 0}, 12, -270},
                      AngleCase{"Mark12FigureLeft", {0, 0}, {0.5f, 0}, 12, -90},
                      AngleCase{"NoDirectionUpright", {1, 1}, {1, 1}, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MysteryMarks, ATouchLeavesAMarkThenPausesTwentyOneFrames) {
  Garden g;
  g.enter();
  Obj fig = g.waiting();
  g.t.frames(1);
  myz* b = fig.get<myz>();
  ASSERT_TRUE(b);
  Obj rock = g.thing("rock");
  // The second argument gives the hedge the tag "walls", the one difference that matters between
  // it and the rock for leaving a mark.
  Obj hedge = g.thing("hedge", "walls");
  const Vec2 touch{fig.pos().x - 0.5f, fig.pos().y};

  // Counts marks by the start of their name, since rfind with position 0 matches only there.
  // Objects that are pending are left out.
  auto marks = [&] {
    int n = 0;
    std::vector<ObjectInfo> all;
    g.scene().dump(all);
    for (const ObjectInfo& o : all)
      if (o.obj.name().rfind("flr", 0) == 0 && !o.obj.pending()) ++n;
    return n;
  };
  b->contact(*g.t.game, hedge, touch);
  EXPECT_EQ(marks(), 0) << "the garden's walls leave no mark";
  b->contact(*g.t.game, rock, touch);
  ASSERT_EQ(marks(), 1);
  EXPECT_EQ(b->ggs.pos(), (Vec3{touch.x, touch.y, 0}));
  EXPECT_NEAR(b->ggs.rot(), -90, 1e-3);
  EXPECT_EQ(b->tms, 0);
  // Each pass advances the counter by one and then touches again. The twenty refused touches do
  // not restart the pause: after one more update the counter reads 21, and the next touch leaves
  // the second mark.
  for (int i = 0; i < 20; ++i) {
    g.scene().updateBehaviours(*g.t.game);
    b->contact(*g.t.game, rock, touch);
  }
  EXPECT_EQ(marks(), 1) << "twenty frames are not enough";
  g.scene().updateBehaviours(*g.t.game);
  EXPECT_EQ(b->tms, 21);
  b->contact(*g.t.game, rock, touch);
  EXPECT_EQ(marks(), 2);
}

TEST(MysteryMarks, MarksFadeAwayInTheGarden) {
  Garden g;
  g.enter();
  Obj fig = g.waiting();
  g.t.frames(1);
  Obj rock = g.thing("rock");
  fig.get<myz>()->contact(*g.t.game, rock, Vec2{0, 0});
  // The handle is kept from ggs so that the end of this one mark can be seen: it still exists
  // after 49 frames and is gone after the 50th.
  Obj mark = fig.get<myz>()->ggs;
  ASSERT_TRUE(mark);
  g.t.frames(49);
  EXPECT_TRUE(mark);
  g.t.frames(1);
  EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace bp
