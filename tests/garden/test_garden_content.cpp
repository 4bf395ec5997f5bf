// The garden's content as the code relies on it: the named parts and their colliders, the
// figure's start, the tags, and a layout in which real throws reach every pot.
#include <gtest/gtest.h>

#include <set>

#include "decor/pulse_or_fade.h"
#include "garden/mystery_figure.h"
#include "garden/piece.h"
#include "garden/target.h"
#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::Garden;

TEST(GardenContent, TheGardenHasItsPiecesButtonsHintsAndTargets) {
  Garden g;
  g.enter();
  for (const char* p : {"gden/gds4", "gden/gds5", "gden/gds6"}) {
    Obj piece = g.find(p);
    ASSERT_TRUE(piece) << p;
    EXPECT_EQ(piece.shape(), Shape::Polygon) << p;
    EXPECT_FALSE(piece.trigger()) << p;
    EXPECT_TRUE(piece.get<gds00>()) << p;
  }
  for (const char* p : {"gden/gdsa", "gden/gdsd"}) {
    Obj button = g.find(p);
    ASSERT_TRUE(button) << p;
    EXPECT_EQ(button.shape(), Shape::Box) << p;
    // Both boxes cover the same point, so position alone can't tell a press on one from a press on
    // the other. At score 2000 the entry tests expect order 8 for one and -1 for the other.
    EXPECT_TRUE(button.containsPoint(testing::kButtons)) << p;
  }
  for (const char* p : {"gden/gdsb", "gden/gdsc", "gden/gdse"}) EXPECT_TRUE(g.find(p)) << p;
  for (const char* p : {"gz10", "gz11", "gz12"}) {
    Obj target = g.find(p);
    ASSERT_TRUE(target) << p;
    EXPECT_TRUE(target.get<gz00>()) << p;
    EXPECT_FALSE(target.trigger()) << "a target must be touched to catch";
  }
  // The figure is the only "keds" object in the garden; the walls are tagged "walls".
  EXPECT_EQ(g.tagged("keds").size(), 1u);
  // Without this check the loop below would pass on an empty list and prove nothing.
  EXPECT_FALSE(g.tagged("walls").empty());
  for (Obj w : g.tagged("walls")) EXPECT_EQ(w.parent(), g.find("gden"));
}

TEST(GardenContent, TheFigureWaitsAboveTheRestLineRightOfEveryPiece) {
  Garden g;
  g.enter();
  Obj fig = g.waiting();
  EXPECT_GE(fig.pos().y, 4.8f);
  for (const char* p : {"gden/gds4", "gden/gds5", "gden/gds6"})
    EXPECT_GT(fig.pos().x, g.find(p).pos().x) << p;
  EXPECT_TRUE(fig.find("eye0"));
  EXPECT_TRUE(fig.find("mou0"));
  EXPECT_TRUE(fig.get<myz>());
  EXPECT_TRUE(fig.hasBody());
}

TEST(GardenContent, MarksFadeAndTreasuresCarryTheLockedTag) {
  const Content& c = *sharedContent();
  ASSERT_EQ(c.flrs.size(), 13u);
  for (const Template& t : c.flrs) {
    // The assert comes before the dereferences below, so an empty template stops the test instead
    // of crashing it.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->behaviours.size(), 1u);
    // The behaviours are stored as factories, so one is called to learn its type. The object it
    // makes lives just long enough for the cast to be tested.
    EXPECT_TRUE(dynamic_cast<Flex00*>(t->behaviours[0]().get()));
  }
  for (const Template& t : c.treasure) {
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag, "locked");
    EXPECT_TRUE(t->sprite);
  }
  for (const Template& t : c.trs) {
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag, "locked");
  }
  ASSERT_TRUE(c.gate);
  EXPECT_EQ(c.gate->collider.shape, Shape::Polygon);
}

TEST(GardenContent, TheMenuShowsTheGateAndOpensTheChestOnceAllAreFound) {
  // A "tres" count of 0 leaves no treasure to find, so all seven, "tr00" to "tr60", must stand on
  // the menu.
  Garden menu(testing::with(testing::chapterTwoStore(), {{"tres", 0}}));
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(menu.find("tr" + std::to_string(i) + "0")) << i;
  for (const char* part : {"tr30/tr320", "tr30/tr321", "tr30/tr322", "tr60/tr62"})
    EXPECT_TRUE(menu.find(part)) << part;
  Obj chest = menu.find("tr60");
  EXPECT_EQ(chest.shape(), Shape::Box);
  // Read before the tap, because the tap moves the lid 0.3 down and the later check needs the
  // closed height.
  const float lidY = menu.find("tr60/tr62").pos().y;
  menu.t.tap(xy(chest.pos()));
  EXPECT_TRUE(menu.m().islag);
  EXPECT_TRUE(menu.find("tr70"));
  EXPECT_NEAR(menu.find("tr60/tr62").pos().y, lidY - 0.3f, 1e-5);
  menu.t.tap(xy(chest.pos()));
  EXPECT_FALSE(menu.m().islag);
  // A destroyed object can stay pending for a while, so a frame runs before "tr70" is looked up
  // again.
  menu.t.frames(1);
  EXPECT_FALSE(menu.find("tr70"));
  EXPECT_TRUE(menu.find("gate").containsPoint(testing::kGate));
}

TEST(GardenContent, ThrowsFromTheStartReachEveryPot) {
  std::set<int> reached;
  // Tries holds of 10, 20 and so on up to 100 with four seeds each, at most 40 games, and stops as
  // soon as all three pots have been reached.
  for (int held = 10; held <= 100 && reached.size() < 3; held += 10)
    for (uint64_t seed = 1; seed <= 4 && reached.size() < 3; ++seed) {
      Garden g(testing::chapterTwoStore(), seed);
      g.enter();
      g.throwAfter(held);
      ASSERT_TRUE(g.waitForLanding()) << "held " << held << ", seed " << seed;
      const MainC& m = g.m();
      // A hit records 1 and the landing turns it into 2, so 2 is the value to look for once the
      // figure has landed.
      if (m.trgz0 == 2) reached.insert(0);
      if (m.trgz1 == 2) reached.insert(1);
      if (m.trgz2 == 2) reached.insert(2);
    }
  EXPECT_EQ(reached, (std::set<int>{0, 1, 2}));
}

TEST(GardenContent, EveryThrowLandsInTheEnd) {
  // The holds are 10, 25, 40, 55, 70, 85 and 100. A failed expectation doesn't end the loop, so
  // each bad hold is reported.
  for (int held = 10; held <= 100; held += 15) {
    Garden g(testing::chapterTwoStore(), 7);
    g.enter();
    g.throwAfter(held);
    EXPECT_TRUE(g.waitForLanding(60 * 60)) << "held " << held;
  }
}

}  // namespace
}  // namespace bp
