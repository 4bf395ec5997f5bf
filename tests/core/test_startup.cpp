#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;

TEST(StartUp, FirstRunDefaultsAndWhatTheStoreHoldsAfterwards) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  EXPECT_EQ(m.rn, (std::vector<int>{0, 1}));
  EXPECT_EQ(m.rf, (std::vector<int>{0, 1}));
  // There are 48 figures in all, and the two owned ones are left out of rm, so it runs from 2 to
  // 47.
  ASSERT_EQ(m.rm.size(), 46u);
  EXPECT_EQ(m.rm.front(), 2);
  EXPECT_EQ(m.rm.back(), 47);
  EXPECT_EQ(m.kidy, (std::vector<int>{80, 80, 80, 80, 40, 40, 40, 40}));
  EXPECT_EQ(m.tres, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_GE(m.trget, 0);
  EXPECT_LE(m.trget, 5);
  EXPECT_EQ(m.score, 200);
  EXPECT_EQ(m.scos, 200);
  EXPECT_EQ(m.firsttime, 1);
  EXPECT_EQ(m.amts.size(), 13u);
  EXPECT_EQ(m.listbvs.size(), 13u);
  EXPECT_EQ(m.stage, 0);
  EXPECT_FALSE(m.isok);

  // Only the treasure keys and "trget" were written.
  std::map<std::string, int, std::less<>> expected{{"tres", 7}, {"trget", m.trget}};
  for (int i = 0; i < 7; ++i) expected["tres" + std::to_string(i)] = i;
  EXPECT_EQ(t.store.values(), expected);
  // "opp" is demanded only when the content has an opening to show.
  EXPECT_TRUE(t.scene().find("opp") || !t.game->content->opens);
}

TEST(StartUp, TrgetNeverDrawsTheLastTreasure) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Settings s;
    s.seed = seed;
    TestGame t({}, s);
    t.start();
    seen.insert(t.m().trget);
  }
  // Comparing the whole set proves two things: 6 is not drawn, and each of 0 to 5 is drawn for
  // some seed. Fixed seeds keep the result the same on every run.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(StartUp, FirstRunAfterAnUnsavedFirstRunDoesNotDoubleTheTreasures) {
  // A first run closed before its first save leaves only the treasure keys behind.
  std::vector<std::pair<std::string, int>> stored{{"tres", 7}, {"trget", 3}};
  for (int i = 0; i < 7; ++i) stored.emplace_back("tres" + std::to_string(i), i);
  TestGame t(stored);
  t.start();
  // firsttime is absent, so the defaults are applied although treasures are stored. They must
  // replace the loaded list, not add to it, or there would be 14 entries.
  EXPECT_EQ(t.m().tres, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(t.m().rn, (std::vector<int>{0, 1}));
  EXPECT_EQ(t.m().kidy.size(), 8u);
}

// A store as the game itself writes it: every value in range, every figure listed once.
std::vector<std::pair<std::string, int>> savedGame() {
  std::vector<std::pair<std::string, int>> st{
      {"firsttime", 1}, {"lockn", 1},   {"lockm", 1},   {"lockt", 0},   {"chapter", 0},
      {"score", 950},   {"rnc", 3},     {"rn0", 5},     {"rn1", 0},     {"rn2", 1},
      {"florsc", 2},    {"flors0x", 3}, {"flors0y", 5}, {"flors1x", 0}, {"flors1y", 2},
      {"cuesc", 2},     {"cues0", 5},   {"cues1", -1},  {"tres", 2},    {"tres0", 4},
      {"tres1", 6},     {"showt", 1},   {"amts2", 9},   {"kgtg", 12},   {"kgad", 4},
      {"kgbk", 6}};
  int k = 0;
  for (int id = 2; id < 48; ++id)
    if (id != 5) st.emplace_back("rm" + std::to_string(k++), id);
  st.emplace_back("rmc", k);
  const int timers[8] = {80, 70, 11, 71, 40, 31, 10, 20};
  for (int i = 0; i < 8; ++i) st.emplace_back("kd" + std::to_string(i), timers[i]);
  return st;
}

TEST(StartUp, LoadsASavedGameExactlyAsItStands) {
  TestGame t(savedGame());
  ::testing::internal::CaptureStderr();
  t.start();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // nothing repaired
  MainC& m = t.m();
  EXPECT_EQ(m.lockn, 1);
  EXPECT_EQ(m.lockm, 1);
  EXPECT_EQ(m.lockt, 0);
  EXPECT_EQ(m.chapter, 0);
  EXPECT_EQ(m.score, 950);
  EXPECT_EQ(m.scos, 950);
  EXPECT_EQ(m.rn, (std::vector<int>{5, 0, 1}));
  EXPECT_EQ(m.rf, m.rn);
  EXPECT_EQ(m.rm.size(), 45u);
  EXPECT_EQ(m.rm.front(), 2);
  EXPECT_EQ(m.flors, (std::vector<std::vector<int>>{{3, 5}, {0, 2}}));
  EXPECT_EQ(m.cues, (std::vector<int>{5, -1}));
  EXPECT_EQ(m.tres, (std::vector<int>{4, 6}));
  EXPECT_EQ(m.showt, 1);
  EXPECT_EQ(m.amts[2], 9);
  EXPECT_EQ(m.kidy, (std::vector<int>{80, 70, 11, 71, 40, 31, 10, 20}));
  EXPECT_EQ(m.kgtg, 12);
  EXPECT_EQ(m.kgad, 4);
  EXPECT_EQ(m.kgbk, 6);
  EXPECT_FALSE(m.isok);
}

// One kind of damage: change is laid over savedGame(), and holds tells whether the started game
// has the repaired values.
struct RepairCase {
  const char* what;
  std::vector<std::pair<std::string, int>> change;
  std::function<bool(const MainC&)> holds;
};

TEST(StartUp, DamagedValuesAreBroughtIntoRangeAndReported) {
  const std::vector<RepairCase> cases = {
      {"lockn too high", {{"lockn", 40}}, [](const MainC& m) { return m.lockn == 12; }},
      {"lockn zero",
       {{"lockn", 0}, {"lockm", 0}},
       [](const MainC& m) { return m.lockn == 1 && m.lockm == 1; }},
      {"lockm above lockn", {{"lockm", 9}}, [](const MainC& m) { return m.lockm == 1; }},
      {"lockt", {{"lockt", -2}}, [](const MainC& m) { return m.lockt == 0; }},
      {"chapter", {{"chapter", 7}}, [](const MainC& m) { return m.chapter == 2; }},
      {"negative score", {{"score", -500}}, [](const MainC& m) { return m.score == 0; }},
      {"figure id out of range",
       {{"rn1", 99}},
       [](const MainC& m) {
         return m.rn == std::vector<int>{5, 1} && m.rm.size() == 46;
       }},
      {"figure owned twice",
       {{"rn2", 5}},
       [](const MainC& m) {
         return m.rn == std::vector<int>{5, 0} && m.rm.back() == 1;
       }},
      {"figure in both lists",
       {{"rm0", 0}},
       [](const MainC& m) {
         return m.rn == std::vector<int>{5, 0, 1} && m.rm.size() == 45 &&
                std::count(m.rm.begin(), m.rm.end(), 0) == 0 &&
                std::count(m.rm.begin(), m.rm.end(), 2) == 1;
       }},
      {"fewer figures than the newest page needs",
       {{"lockn", 3}, {"showt", 0}},
       [](const MainC& m) {
         return m.rn == std::vector<int>{4, 3, 2, 5, 0, 1} && m.rf == m.rn && m.showt == 1 &&
                m.rm.size() == 42;
       }},
      {"fewer than two owned",
       {{"rnc", 1}},
       [](const MainC& m) { return m.rn.size() == 2 && m.rf == m.rn; }},
      {"flower kind out of range",
       {{"flors0x", 13}},
       [](const MainC& m) { return m.flors.size() == 1 && m.cues == std::vector<int>{-1}; }},
      {"flower without a level",
       {{"flors1y", 0}},
       [](const MainC& m) { return m.flors.size() == 1 && m.cues.size() == 1; }},
      {"cues shorter than flors",
       {{"cuesc", 1}},
       [](const MainC& m) {
         return m.cues == std::vector<int>{5, 2};
       }},
      {"reward timer",
       {{"kd5", 33}, {"kd0", 90}},
       [](const MainC& m) { return m.kidy[5] == 40 && m.kidy[0] == 80; }},
      {"treasure twice",
       {{"tres1", 4}},
       [](const MainC& m) { return m.tres == std::vector<int>{4}; }},
      {"treasure out of range",
       {{"tres0", 7}, {"tres1", -1}},
       [](const MainC& m) { return m.tres.empty() && m.isok; }},
  };
  for (const RepairCase& c : cases) {
    auto st = savedGame();
    for (auto& [k, v] : c.change) {
      auto it = std::find_if(st.begin(), st.end(), [&](auto& e) { return e.first == k; });
      if (it != st.end())
        it->second = v;
      else
        st.emplace_back(k, v);
    }
    TestGame t(st);
    ::testing::internal::CaptureStderr();
    t.start();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.holds(t.m())) << c.what;
    EXPECT_NE(err.find("repaired"), std::string::npos) << c.what;
    // The repaired progress is what the next save writes.
    t.m().savebook();
    std::vector<std::pair<std::string, int>> saved(t.store.values().begin(),
                                                   t.store.values().end());
    TestGame again(saved);
    ::testing::internal::CaptureStderr();
    again.start();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
  }
}

TEST(StartUp, PartialStores) {
  {  // every treasure found
    // A stored count of 0 differs from a missing one: the list stays empty instead of taking the
    // seven defaults, and isok is set.
    TestGame t({{"firsttime", 1}, {"tres", 0}});
    t.start();
    EXPECT_TRUE(t.m().tres.empty());
    EXPECT_TRUE(t.m().isok);
  }
  {  // "rnc" missing: no defaults because firsttime is set; the figures are made whole again
    TestGame t({{"firsttime", 1}, {"score", 30}});
    t.start();
    EXPECT_EQ(t.m().rn, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.m().rf, t.m().rn);
    EXPECT_EQ(t.m().rm.size(), 46u);
    EXPECT_EQ(t.m().score, 30);
    EXPECT_EQ(t.m().kidy.size(), 8u);
  }
  {  // absurd counts are not read key by key
    TestGame t({{"firsttime", 1}, {"rnc", 2000000000}, {"rmc", -5}, {"tres", 1}, {"tres0", 3}});
    t.start();
    EXPECT_EQ(t.m().rn, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.m().rm.size(), 46u);
    EXPECT_EQ(t.m().tres, (std::vector<int>{3}));
  }
}

// A screen size and the view expected for it. masks is 0 or 2; the positions and scale0 are read
// only when it is 2.
struct FitCase {
  int w, h;
  float halfHeight;
  int masks;
  Vec3 mask0, mask1;
  Vec2 scale0;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.w << "x" << c.h;
}

class ScreenFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitting, FitsThePlayAreaWithMasks) {
  const FitCase& c = GetParam();
  Settings s;
  s.screenW = c.w;
  s.screenH = c.h;
  TestGame t({}, s);
  t.start();
  EXPECT_FLOAT_EQ(t.game->camera.halfHeight, c.halfHeight);
  Obj m0 = t.scene().find("mask0"), m1 = t.scene().find("mask1");
  EXPECT_EQ(static_cast<bool>(m0), c.masks == 2);
  EXPECT_EQ(static_cast<bool>(m1), c.masks == 2);
  // Without masks both handles are empty, so their positions must not be read.
  if (c.masks == 0) return;
  EXPECT_NEAR(m0.pos().x, c.mask0.x, 1e-5);
  EXPECT_NEAR(m0.pos().y, c.mask0.y, 1e-5);
  EXPECT_NEAR(m1.pos().x, c.mask1.x, 1e-5);
  EXPECT_NEAR(m1.pos().y, c.mask1.y, 1e-5);
  EXPECT_EQ(m0.scale(), c.scale0);
  EXPECT_EQ(t.m().objs, m1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitting,
    ::testing::Values(FitCase{1080, 1920, 9.6f, 0, {}, {}, {}},
                      // taller: mask0 stays where the template puts it
                      FitCase{1080, 2340, 11.7f, 2, {0, 10.9f, 0}, {0, -10.9f, 0}, {40, 8}},
                      // wider: two side bars
                      FitCase{1536, 2048, 9.6f, 2, {-6.7f, 0, 0}, {6.7f, 0, 0}, {8, 64}}),
    [](const auto& info) {
      return "Screen" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
    });

TEST(StartUp, InitialisesTheAdServiceAndLeavesTheCodeAtZero) {
  TestGame t;
  t.start();
  EXPECT_TRUE(t.ads.initialised());
  EXPECT_EQ(t.m().stage, 0);
  // The close receiver is registered: a reward outside a battle raises the score.
  t.ads.show("x");
  t.ads.tick();
  EXPECT_EQ(t.m().score, 400);
  EXPECT_EQ(t.m().kgad, 1);
  EXPECT_TRUE(t.m().sge0);
}

TEST(StartUp, InitialSceneHasWallsBarsAndMusicHolder) {
  TestGame t;
  t.start();
  for (const char* n : {"bg0", "bar0", "bar1", "wall00", "wall01", "wall02", "wall03", "text00"})
    EXPECT_TRUE(t.scene().find(n)) << n;
  // wall02 and wall03 must mirror each other about y = 0, so a change to one position needs the
  // same change to the other.
  EXPECT_NEAR(t.scene().find("wall02").pos().y, 8.81f, 1e-6);
  EXPECT_NEAR(t.scene().find("wall03").pos().y, -8.81f, 1e-6);
  EXPECT_EQ(t.scene().find("bar0").order(), 2);
  EXPECT_TRUE(t.scene().find("wall00").hasCollider());
}

}  // namespace
}  // namespace bp
