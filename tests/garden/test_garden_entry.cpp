// Entering the garden from the menu's gate and leaving it with the back key: the screen it
// builds, the hunt it reads back and writes, the hints that alternate between visits.
#include <gtest/gtest.h>

#include "tests/garden/garden_fixture.h"

namespace bp {
namespace {

using testing::chapterTwoStore;
using testing::Garden;
using testing::with;

TEST(GardenEntry, TheGateOpensTheGardenReadyToThrow) {
  Garden g;
  g.enter();
  MainC& m = g.m();
  EXPECT_EQ(m.stage, code::kGarden);
  EXPECT_TRUE(g.find("gden"));
  EXPECT_FALSE(g.find("menu")) << "the menu is taken down first";
  // The walls stand at 10.4 in the garden and at 8.81 on the menu, so entering and leaving must
  // both set them.
  EXPECT_EQ(g.find("wall02").pos(), (Vec3{0, 10.4f, 0}));
  EXPECT_EQ(g.find("wall03").pos(), (Vec3{0, -10.4f, 0}));
  EXPECT_EQ(g.find("bar0").order(), -1);
  EXPECT_EQ(g.find("bar1").order(), -1);
  Obj waiting = g.waiting();
  ASSERT_TRUE(waiting);
  EXPECT_GE(waiting.pos().y, 4.8f) << "a waiting figure must never pass the rest test";
  EXPECT_EQ(waiting.tag(), "keds");
  // overs is true while no figure is in flight. waitForLanding() relies on this, since it runs
  // frames until the flag is set.
  EXPECT_TRUE(m.overs);
  EXPECT_FALSE(m.cnm);
  // Score 2000: the buy button answers, the ad button and the score digits do not show.
  EXPECT_EQ(g.find("gden/gdsd").order(), 8);
  EXPECT_EQ(g.find("gden/gdsa").order(), -1);
  EXPECT_TRUE(g.tagged("plus").empty());
}

// The tap's press must be spent on the gate alone. A figure that has been armed is found as "mys"
// and a waiting one as "mys0", so the two lookups tell the states apart.
TEST(GardenEntry, TheTapThatOpensTheGateDoesNotArmAFigure) {
  Garden g;
  g.enter();
  EXPECT_FALSE(g.m().cnm);
  EXPECT_TRUE(g.waiting());
  EXPECT_FALSE(g.figure());
}

TEST(GardenEntry, ReadsTheHuntBackAndShowsRevealedTargetsAgain) {
  // "tres" holds the count and "tres0" onwards hold the ids. The ids are out of order here to show
  // that the stored order is kept, which matters because trget is an index into this list and not
  // an id.
  Garden g(with(chapterTwoStore(), {{"tres", 4},
                                    {"tres0", 6},
                                    {"tres1", 2},
                                    {"tres2", 5},
                                    {"tres3", 3},
                                    {"trget", 2},
                                    {"trgz0", 2},
                                    {"trgz1", 1},
                                    {"trgz2", 2},
                                    {"gdj", 0}}));
  g.enter();
  MainC& m = g.m();
  EXPECT_EQ(m.tres, (std::vector<int>{6, 2, 5, 3}));
  EXPECT_EQ(m.trget, 2);
  EXPECT_EQ(m.trgz0, 2);
  EXPECT_EQ(m.trgz1, 1);
  EXPECT_EQ(m.trgz2, 2);
  // The hunted treasure is tres[2] = 5: a piece above the first and the third pot.
  const Picture five = g.t.game->content->treasure[5]->sprite->picture;
  std::vector<Vec3> pieces;
  for (Obj o : g.tagged("locked")) {
    EXPECT_EQ(o.picture(), five);
    pieces.push_back(o.pos());
  }
  // The middle pot holds 1, a hit not yet revealed, so it gets no piece. Only the two pots at 2
  // do.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], (Vec3{-1.56f, m.trys[5], 0}));
  EXPECT_EQ(pieces[1], (Vec3{1.56f, m.trys[5], 0}));
}

TEST(GardenEntry, TheTwoHintsAlternateFromVisitToVisit) {
  Garden g;
  // A gdj of 0 shows the first hint and 1 the second. Three visits are needed to see the turn come
  // round again.
  const char* expected[] = {"gden/gdsb", "gden/gdsc", "gden/gdsb"};
  for (const char* shown : expected) {
    // Entering shows the hint for the current turn, and leaving stores the turn for the next
    // visit. A visit with "gdsb" therefore ends with 1 in the store, and one with "gdsc" ends with
    // 0.
    g.enter();
    const char* other = std::string(shown) == "gden/gdsb" ? "gden/gdsc" : "gden/gdsb";
    EXPECT_EQ(g.find(shown).order(), 12) << shown;
    EXPECT_EQ(g.find(other).order(), 0) << shown;
    EXPECT_EQ(g.find("gden/gdse").order(), 0);
    g.t.back();
    EXPECT_EQ(g.storeValue("gdj"), std::string(shown) == "gden/gdsb" ? 1 : 0);
    g.t.frames(1);
  }
}

TEST(GardenEntry, AllTreasuresWonShowsTheSignInsteadOfAHint) {
  // With gdj at 1 the second hint would be due, so its order of 0 below shows that the sign takes
  // precedence.
  Garden g(with(chapterTwoStore(), {{"tres", 0}, {"gdj", 1}}));
  // isok is already set on the menu, before the garden is entered, because the stored hunt is
  // empty.
  ASSERT_TRUE(g.m().isok);
  g.enter();
  EXPECT_EQ(g.find("gden/gdse").order(), 12);
  EXPECT_EQ(g.find("gden/gdsb").order(), 0);
  EXPECT_EQ(g.find("gden/gdsc").order(), 0);
  EXPECT_EQ(g.m().gdj, 1) << "the sign leaves the hint turn alone";
  EXPECT_EQ(g.find("gden/gdsa").order(), -1);
  EXPECT_EQ(g.find("gden/gdsd").order(), -1);
  EXPECT_EQ(g.tagged("plus").size(), 4u) << "the score 2000 is shown";
}

TEST(GardenExit, BackPutsTheMenuAndTheBattleWallsBackAndSavesTheHunt) {
  Garden g;
  g.enter();
  MainC& m = g.m();
  // These values are set in memory only, so finding them in the store later proves that the back
  // key wrote them.
  m.trget = 4;
  m.trgz0 = 2;
  m.trgz1 = 1;
  m.tres = {0, 1, 3, 4, 6};
  m.rm = {5, 9};
  m.cnm = true;
  g.t.back();
  EXPECT_EQ(m.stage, code::kMenu);
  EXPECT_TRUE(m.overs);
  EXPECT_FALSE(m.cnm);
  EXPECT_TRUE(m.rm.empty());
  EXPECT_EQ(g.find("wall02").pos(), (Vec3{0, 8.81f, 0}));
  EXPECT_EQ(g.find("wall03").pos(), (Vec3{0, -8.81f, 0}));
  EXPECT_EQ(g.find("bar0").order(), 2);
  EXPECT_EQ(g.find("bar1").order(), 2);
  EXPECT_TRUE(g.find("menu"));
  EXPECT_TRUE(g.find("gate"));
  // Found treasures 2 and 5 stand on the menu.
  EXPECT_TRUE(g.find("tr20"));
  EXPECT_TRUE(g.find("tr50"));
  EXPECT_FALSE(g.find("tr00"));
  // The menu is back at once, but the garden's own objects are checked only after one more frame,
  // when their destruction is complete.
  g.t.frames(1);
  EXPECT_FALSE(g.find("gden"));
  EXPECT_FALSE(g.find("mys0"));
  EXPECT_FALSE(g.find("mys"));
  // The count is saved along with the ids, since reading the hunt back needs to know how many
  // entries to take.
  EXPECT_EQ(g.storeValue("tres"), 5);
  const int stored[] = {0, 1, 3, 4, 6};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.storeValue("tres" + std::to_string(i)), stored[i]);
  EXPECT_EQ(g.storeValue("trget"), 4);
  EXPECT_EQ(g.storeValue("trgz0"), 2);
  EXPECT_EQ(g.storeValue("trgz1"), 1);
  EXPECT_EQ(g.storeValue("trgz2"), 0);
  // This visit began on turn 0, so the stored turn has moved on to 1.
  EXPECT_EQ(g.storeValue("gdj"), 1);
}

TEST(GardenExit, LeavingAndComingBackKeepsTheHunt) {
  Garden g;
  g.enter();
  g.m().trgz1 = 2;
  g.m().trgz2 = 1;
  g.m().trget = 3;
  g.t.back();
  g.t.frames(1);
  // Memory changes meanwhile; the entry reads the store.
  g.m().trgz1 = 0;
  g.m().trget = 0;
  g.enter();
  EXPECT_EQ(g.m().trgz1, 2);
  EXPECT_EQ(g.m().trgz2, 1);
  EXPECT_EQ(g.m().trget, 3);
  std::vector<Obj> pieces = g.tagged("locked");
  // Only the middle pot was at 2, so one piece returns, at x = 0. The hit on the third pot
  // survives as a 1 without a piece.
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].pos().x, 0.f);
}

TEST(GardenExit, AFigureInFlightIsDroppedAndCostsNothing) {
  Garden g;
  g.enter();
  g.throwAfter(40);
  // If the figure had already landed, the test would say nothing about leaving during a flight.
  ASSERT_FALSE(g.m().overs);
  g.t.frames(10);
  g.t.back();
  g.t.frames(1);
  // A landing would have charged 50 and left 1950.
  EXPECT_EQ(g.m().score, 2000);
  EXPECT_FALSE(g.find("mys"));
  EXPECT_EQ(g.m().stage, code::kMenu);
}

TEST(GardenEntry, ADamagedHuntIsBroughtBackIntoRange) {
  // Each value is pulled to the nearest legal one. With two treasures left the last index is 1, so
  // a trget of 5 becomes 1; a pot state runs from 0 to 2, so 9 becomes 2 and -3 becomes 0.
  Garden g(with(chapterTwoStore(),
                {{"tres", 2}, {"trget", 5}, {"trgz0", 2}, {"trgz1", 9}, {"trgz2", -3}}));
  g.enter();
  MainC& m = g.m();
  EXPECT_EQ(m.trget, 1) << "the hunt points at a treasure that is left";
  EXPECT_EQ(m.trgz0, 2);
  EXPECT_EQ(m.trgz1, 2);
  EXPECT_EQ(m.trgz2, 0);
  // The second piece belongs to the middle pot, whose 9 became 2: pieces are built from the
  // corrected values.
  EXPECT_EQ(g.tagged("locked").size(), 2u);
  EXPECT_TRUE(g.waiting());
}

}  // namespace
}  // namespace bp
