#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/figure_parts.h"
#include "menu/lock_grid.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

// Frames counted from the first frame after start-up: the counter runs 0 … 159 in frames
// 1 … 160, the walk takes frames 161 … 227, and counter value c ≥ 161 comes in frame c + 67.
constexpr int kWalkStart = 161, kFirstLegEnd = 218, kSecondFigureStops = 207, kWalkEnd = 227;
constexpr int late(int c) {
  return c + 67;
}

struct Opening : ::testing::Test {
  explicit Opening(std::vector<std::pair<std::string, int>> stored = {}) : t(std::move(stored)) {}
  void SetUp() override { t.start(); }
  // Runs up to and including frame f.
  void until(int f) {
    ASSERT_GE(f, frame);
    t.frames(f - frame);
    frame = f;
  }
  int order(const std::string& path) { return t.scene().find(path).order(); }
  bool has(const std::string& name) { return static_cast<bool>(t.scene().find(name)); }
  int panel(int i) { return order("opp/opp" + std::to_string(i)); }

  TestGame t;
  int frame = 0;
};

TEST_F(Opening, PanelsBossAndFiguresBeforeTheWalk) {
  struct Step {
    int frame;
    int panel;  // shown in this frame (-1: none)
  };
  for (Step s :
       {Step{15, 0}, Step{45, 1}, Step{105, 2}, Step{110, 3}, Step{115, 4}, Step{120, 5}}) {
    until(s.frame - 1);
    EXPECT_EQ(panel(s.panel), -1) << "frame " << frame;
    until(s.frame);
    EXPECT_EQ(panel(s.panel), 3) << "frame " << frame;
  }
  for (int i : {6, 7, 8, 9, 10, 11}) EXPECT_EQ(panel(i), -1) << i;
}

TEST_F(Opening, BossComesAtCounter74AndFiguresAt119) {
  until(74);
  EXPECT_FALSE(has("boss0"));
  until(75);
  EXPECT_TRUE(has("boss0"));
  EXPECT_GE(order("boss0/face01"), 2);
  EXPECT_EQ(order("boss0/face02"), -1);
  until(119);
  EXPECT_FALSE(has("baby0"));
  until(120);
  Obj b0 = t.scene().find("baby0"), b1 = t.scene().find("baby1");
  ASSERT_TRUE(b0 && b1);
  EXPECT_FLOAT_EQ(b0.pos().x, 7);
  EXPECT_FLOAT_EQ(b0.pos().y, 6);
  EXPECT_FLOAT_EQ(b1.pos().y, 7);
  EXPECT_EQ(t.m().wtalk, 120);
}

TEST_F(Opening, TheWalkHoldsTheCounterAndEndsOnTheFirstFiguresSecondLeg) {
  MainC& m = t.m();
  until(kWalkStart - 1);
  EXPECT_EQ(m.wtalk, 160);
  until(kSecondFigureStops - 1);
  EXPECT_EQ(m.s, 0);
  EXPECT_EQ(m.wtalk, 160);
  until(kSecondFigureStops);
  EXPECT_EQ(m.s, 1);
  Obj b1 = t.scene().find("baby1");
  EXPECT_NEAR(b1.pos().x, 2.86f, 1e-5);
  EXPECT_NEAR(b1.pos().y, 1.44f, 1e-5);

  until(kFirstLegEnd - 1);
  EXPECT_EQ(m.vsvs, 0);
  EXPECT_FALSE(has("cracks"));
  until(kFirstLegEnd);
  EXPECT_EQ(m.vsvs, 1);
  Obj b0 = t.scene().find("baby0");
  EXPECT_NEAR(b0.pos().x, -1.33f, 1e-5);
  EXPECT_NEAR(b0.pos().y, 3.7f, 1e-5);
  EXPECT_TRUE(has("cracks"));
  EXPECT_EQ(order("boss0/face02"), 10);
  EXPECT_EQ(order("boss0/face01"), -1);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(panel(i), -1) << i;
  for (int i = 7; i <= 10; ++i) EXPECT_EQ(panel(i), 3) << i;
  for (const char* b : {"baby0", "baby1"}) {
    SCOPED_TRACE(b);
    std::string p = b;
    EXPECT_EQ(order(p + "/eye6"), 11);
    EXPECT_EQ(order(p + "/mou11"), 9);
    EXPECT_EQ(order(p + "/mou0"), 0);
    EXPECT_EQ(order(p + "/eye0"), 0);
  }

  until(kWalkEnd - 1);
  EXPECT_EQ(m.wtalk, 160);
  EXPECT_EQ(m.vsvs, 1);
  until(kWalkEnd);
  EXPECT_EQ(m.wtalk, 161);
  EXPECT_EQ(m.vsvs, 0);
  // The last leg stops short of its point, within the arrival distance.
  EXPECT_LT(distance(xy(t.scene().find("baby0").pos()), Vec2{-0.15f, 3.03f}), 0.01f);
  EXPECT_GT(distance(xy(t.scene().find("baby0").pos()), Vec2{-0.15f, 3.03f}), 0.f);
  until(kWalkEnd + 1);
  EXPECT_EQ(m.wtalk, 162);
}

// The figures' faces are the opening's alone: glad (the template's eye0 and mou0) until the
// boss stomps, angry (eye6 and mou11) from then on, in every frame, with nothing else on them.
TEST_F(Opening, TheFiguresFacesChangeOnlyWhenTheBossStomps) {
  const ObjectDesc& fig = *t.game->content->bfy;
  auto templateOrder = [&](const std::string& part) {
    for (const ObjectDesc& d : fig.children)
      if (d.name == part) return d.sprite->order;
    ADD_FAILURE() << part;
    return -2;
  };
  const char* parts[] = {"eye0", "mou0", "eye6", "mou11"};
  const int glad[] = {templateOrder("eye0"), templateOrder("mou0"), 0, 0};
  const int angry[] = {0, 0, 11, 9};
  EXPECT_EQ(fig.children.size(), 4u);
  EXPECT_TRUE(fig.behaviours.empty());
  until(120);
  for (; frame <= late(404) - 1; until(frame + 1)) {
    for (const char* b : {"baby0", "baby1"}) {
      ASSERT_TRUE(has(b)) << "frame " << frame;
      EXPECT_EQ(t.scene().find(b).childCount(), 4) << b;
      for (int k = 0; k < 4; ++k)
        ASSERT_EQ(order(std::string(b) + "/" + parts[k]), frame < kFirstLegEnd ? glad[k] : angry[k])
            << b << "/" << parts[k] << " in frame " << frame;
    }
  }
}

TEST_F(Opening, AfterTheWalk) {
  struct Step {
    int c;
    std::vector<std::pair<std::string, int>> orders;
  };
  const std::vector<Step> steps = {
      {219, {{"boss0/face03", 10}, {"boss0/face02", -1}}},
      {239, {{"opp/opp2", 3}, {"opp/opp7", -1}}},
      {244, {{"opp/opp3", 3}, {"opp/opp8", -1}}},
      {249, {{"opp/opp4", 3}, {"opp/opp9", -1}}},
      {254, {{"opp/opp6", 3}, {"opp/opp10", -1}}},
      {284, {{"opp/opp11", 3}}},
  };
  for (const Step& s : steps) {
    until(late(s.c) - 1);
    for (auto& [path, value] : s.orders) EXPECT_NE(order(path), value) << path << " early";
    until(late(s.c));
    for (auto& [path, value] : s.orders) EXPECT_EQ(order(path), value) << path;
  }
}

TEST_F(Opening, SmallCopiesAtCounter254) {
  until(late(254) - 1);
  EXPECT_FALSE(has("bygo0"));
  until(late(254));
  for (int i = 0; i < 2; ++i) {
    Obj copy = t.scene().find("bygo" + std::to_string(i));
    ASSERT_TRUE(copy) << i;
    EXPECT_EQ(copy.picture(), t.scene().find("baby" + std::to_string(i)).picture());
  }
  Obj c1 = t.scene().find("bygo1");
  EXPECT_FLOAT_EQ(c1.pos().x, 3.87f);
  EXPECT_FLOAT_EQ(c1.pos().y, 6.99f);
}

TEST_F(Opening, EndsAtFrame471OnTheMenuWithElevenLockIcons) {
  MainC& m = t.m();
  until(470);
  EXPECT_EQ(m.stage, code::kOpening);
  EXPECT_TRUE(has("opp"));
  until(471);
  EXPECT_EQ(m.stage, code::kMenu);
  EXPECT_EQ(m.wtalk, 0);
  EXPECT_TRUE(has("menu"));
  for (const char* gone : {"cracks", "boss0", "baby0", "baby1", "bygo0", "bygo1", "opp"})
    EXPECT_FALSE(has(gone)) << gone;
  EXPECT_EQ(order("bar0"), 2);
  EXPECT_EQ(order("bar1"), 2);
  std::vector<Obj> icons = probe::live(*t.game, "locked");
  ASSERT_EQ(icons.size(), 11u);
  for (int j = 0; j < 11; ++j) {
    EXPECT_EQ(icons[j].name(), lockName(j));
    EXPECT_FLOAT_EQ(icons[j].pos().x, lockGridPos(j).x);
    EXPECT_FLOAT_EQ(icons[j].pos().y, lockGridPos(j).y);
  }
  EXPECT_FALSE(has("lock011"));  // button 1 stays free
  // The menu's numbers are drawn in the same frame: score 200, 2 figures, 0 flowers.
  std::vector<probe::Digit> big = probe::digits(*t.game, "number", t.game->content->scores);
  ASSERT_EQ(big.size(), 3u);
  EXPECT_EQ(big[0].value * 100 + big[1].value * 10 + big[2].value, 200);
  std::vector<probe::Digit> small = probe::digits(*t.game, "number", t.game->content->scns);
  ASSERT_EQ(small.size(), 2u);
  EXPECT_EQ(small[0].value, 2);
  EXPECT_EQ(small[1].value, 0);
  EXPECT_EQ(m.rn, (std::vector<int>{0, 1}));
}

TEST_F(Opening, TapsAndBackKeyChangeNothing) {
  MainC& m = t.m();
  for (int f = 1; f <= 471; ++f) {
    if (f % 7 == 0)
      t.tap({-3.47f, 6.86f});  // where the first battle button will be
    else if (f % 11 == 0)
      t.back();
    else
      t.frames(1);
  }
  EXPECT_EQ(m.stage, code::kMenu);
  EXPECT_FALSE(t.app.quitRequested);
  EXPECT_FALSE(t.store.has("score"));  // nothing saved
  EXPECT_TRUE(has("menu"));
}

// First run: rn = [0, 1]. The two figures are 0 and 1 in either order, and rn is unchanged.
TEST(OpeningFigures, TwoDifferentCollectedFiguresAndRnKept) {
  bool seen[2] = {false, false};
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Settings s;
    s.seed = seed;
    TestGame t({}, s);
    t.start();
    t.frames(120);
    const Content& c = *t.game->content;
    Picture p0 = t.scene().find("baby0").picture(), p1 = t.scene().find("baby1").picture();
    EXPECT_NE(p0, p1);
    EXPECT_TRUE((p0 == c.images[0] && p1 == c.images[1]) ||
                (p0 == c.images[1] && p1 == c.images[0]));
    seen[p0 == c.images[0] ? 0 : 1] = true;
    EXPECT_EQ(t.m().rn, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.m().rf, (std::vector<int>{0, 1}));
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// Figures 35 … 47 wear a mask; 33 and 34 are drawn in front, on the figure and on its copy.
TEST(OpeningFigures, MasksAndFrontOrders) {
  struct Case {
    int a, b;
  };
  for (Case k : {Case{40, 33}, Case{47, 34}, Case{35, 12}}) {
    SCOPED_TRACE(::testing::Message() << k.a << "," << k.b);
    TestGame t({{"firsttime", 1}, {"rnc", 2}, {"rn0", k.a}, {"rn1", k.b}, {"lockn", 1}});
    t.start();
    t.frames(late(254));
    const Content& c = *t.game->content;
    for (int i = 0; i < 2; ++i) {
      Obj baby = t.scene().find("baby" + std::to_string(i));
      Obj copy = t.scene().find("bygo" + std::to_string(i));
      int id = baby.picture() == c.images[k.a] ? k.a : k.b;
      Obj mask = baby.find("mask");
      if (id >= 35) {
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask.picture(), c.images01[id - 35]);
        EXPECT_FLOAT_EQ(mask.pos().x, baby.pos().x);
        Obj copyMask;
        for (int j = 0; j < copy.childCount(); ++j)
          if (copy.child(j).picture() == mask.picture()) copyMask = copy.child(j);
        ASSERT_TRUE(copyMask);
        EXPECT_FLOAT_EQ(copyMask.scale().x * copy.scale().x, 0.5f);  // half size in the world
        EXPECT_EQ(copy.order(), c.bal3->sprite->order);
      } else {
        EXPECT_FALSE(wearsMask(baby));
        EXPECT_EQ(baby.order(), drawnInFront(id) ? 10 : c.bfy->sprite->order);
        EXPECT_EQ(copy.order(), drawnInFront(id) ? 10 : c.bal3->sprite->order);
      }
    }
    EXPECT_EQ(t.m().rn, (std::vector<int>{k.a, k.b}));
  }
}

TEST(OpeningLocks, AllUnlockedMakesNoIcons) {
  TestGame t({{"firsttime", 1}, {"rnc", 2}, {"rn0", 3}, {"rn1", 4}, {"lockn", 12}});
  t.start();
  t.frames(471);
  EXPECT_EQ(t.m().stage, code::kMenu);
  EXPECT_TRUE(probe::live(*t.game, "locked").empty());
}

}  // namespace
}  // namespace bp

namespace bp {
namespace {

// Fewer than two collected figures (loading repairs that, so only a game changed by hand): the
// opening still plays through; a figure with nothing to draw keeps the template's look.
TEST(OpeningFaults, FewerThanTwoCollectedFigures) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    TestGame t;
    t.start();
    t.m().rn = t.m().rf = count == 1 ? std::vector<int>{7} : std::vector<int>{};
    t.frames(120);
    const Content& c = *t.game->content;
    Picture p0 = t.scene().find("baby0").picture(), p1 = t.scene().find("baby1").picture();
    EXPECT_EQ(p0, count == 1 ? c.images[7] : c.bfy->sprite->picture);
    EXPECT_EQ(p1, c.bfy->sprite->picture);
    t.frames(351);
    EXPECT_EQ(t.m().stage, code::kMenu);
    EXPECT_EQ(static_cast<int>(t.m().rn.size()), count);
  }
}

// Without its walker the walk cannot hold the opening forever.
TEST(OpeningFaults, MissingWalkerCountsAsArrived) {
  TestGame t;
  probe::ownContent(*t.game).bfy = nullptr;
  t.start();
  t.frames(162);  // the walk's two legs end at once
  EXPECT_EQ(t.m().wtalk, 161);
  t.frames(404 - 161 + 1);
  EXPECT_EQ(t.m().stage, code::kMenu);
}

}  // namespace
}  // namespace bp
