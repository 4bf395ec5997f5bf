// Setting a battle up: grid spots for every battle size, speeds, the dressing, the newest
// figures first, masks and draw orders, the pool restored, the pot and the launch.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/ball_speed.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

// One expected position: figure k of a battle of s figures stands at (x, y). The size is part of
// the key because the same index can move between sizes: figure 0 is at y 4.01 among 18 figures
// but at 2.58 among 20.
struct Spot {
  int s, k;
  float x, y;
};

// Read off the layout table, size class by size class.
const Spot kSpots[] = {
    {2, 0, -0.69f, 4.01f},   {2, 1, 0.69f, 4.01f},    {4, 2, 2.07f, 4.01f},
    {4, 3, -2.07f, 4.01f},   {8, 0, -0.69f, 4.01f},   {8, 1, 0.69f, 4.01f},
    {8, 2, 0.69f, 5.44f},    {8, 3, -0.69f, 5.44f},   {8, 4, 2.07f, 5.44f},
    {8, 5, -2.07f, 5.44f},   {8, 6, 2.07f, 4.01f},    {8, 7, -2.07f, 4.01f},
    {6, 5, -2.07f, 5.44f},   {12, 6, 0.69f, 6.87f},   {12, 9, -2.07f, 6.87f},
    {12, 10, 2.07f, 4.01f},  {12, 11, -2.07f, 4.01f}, {10, 5, -2.07f, 5.44f},
    {18, 6, 3.45f, 5.44f},   {18, 7, -3.45f, 5.44f},  {18, 8, 0.69f, 6.87f},
    {18, 13, -3.45f, 6.87f}, {18, 14, 2.07f, 4.01f},  {18, 15, -2.07f, 4.01f},
    {18, 16, 3.45f, 4.01f},  {18, 17, -3.45f, 4.01f}, {14, 0, -0.69f, 4.01f},
    {20, 0, -0.69f, 2.58f},  {20, 1, 0.69f, 2.58f},   {24, 14, 0.69f, 4.01f},
    {24, 19, -3.45f, 4.01f}, {24, 20, 2.07f, 2.58f},  {24, 21, -2.07f, 2.58f},
    {24, 22, 3.45f, 2.58f},  {24, 23, -3.45f, 2.58f}, {22, 21, -2.07f, 2.58f},
};

TEST(BattleGrid, SpotsFollowTheLayoutTable) {
  for (const Spot& sp : kSpots) {
    // The trace names the table row, since a failure inside expectNear would otherwise not say
    // which size and index was wrong.
    SCOPED_TRACE("s " + std::to_string(sp.s) + " index " + std::to_string(sp.k));
    expectNear(gridSpot(sp.k, sp.s), {sp.x, sp.y});
  }
}

TEST(BattleGrid, EveryBattleSizeHasDistinctSpotsInsideTheWalls) {
  for (int s = 2; s <= 24; s += 2) {
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < s; ++k) {
      Vec2 p = gridSpot(k, s);
      // The side walls' inner faces are at x = ±5.4 and a ball's radius is 0.5, so a centre at 4.9
      // or beyond would start in contact with a wall.
      EXPECT_LT(std::abs(p.x), 5.4f - 0.5f) << "s " << s << " index " << k;
      // Positions are rounded to whole hundredths, so -0.69 becomes -69 and float noise cannot
      // make two equal spots look different. insert() reports false when the spot is already
      // taken.
      EXPECT_TRUE(seen.insert({std::lround(p.x * 100), std::lround(p.y * 100)}).second)
          << "s " << s << " index " << k << " shares a spot";
    }
  }
}

// Index 0 is the top left corner and index 47 the bottom right. With columns 1.38 apart, x runs
// from -3.45 to 3.45 in six columns; seven row steps of 1.43 lead from y 6.87 down to -3.14.
TEST(BattleGrid, TheBigBattleKeepsItsSixByEightGrid) {
  expectNear(gridSpot(0, 48), {-3.45f, 6.87f});
  expectNear(gridSpot(47, 48), {3.45f, 6.87f - 1.43f * 7});
}

class WarsTest : public BattleTest {};

TEST_F(WarsTest, PageOnePutsTwoFiguresOnTheMiddleSpots) {
  own({0, 1});
  startBattle(1);
  EXPECT_EQ(m().stage, code::kVersus);
  EXPECT_EQ(m().s, 2);
  EXPECT_FLOAT_EQ(m().spm, 13);
  ASSERT_TRUE(scene().find("boss0"));
  expectNear(xy(figure(0).pos()), {-0.69f, 4.01f});
  expectNear(xy(figure(1).pos()), {0.69f, 4.01f});
  EXPECT_EQ(figure(0).tag(), "keds");
  EXPECT_FALSE(figure(2));
  EXPECT_FALSE(scene().find("flor"));  // the pot comes with the intro
  // The draw order is open when no newest figures are asked for, so the ids are compared sorted.
  std::vector<int> ids = m().rgo;
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{0, 1}));
  // Position i on the grid shows the figure drawn as rgo[i], whichever id that is.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(figure(i).picture(), m().figurePicture(m().rgo[i]));
}

TEST_F(WarsTest, SpeedFollowsThePage) {
  const float want[] = {13, 11, 8.2f, 7.2f, 6.6f, 5.6f, 5.1f, 4.6f, 4.3f, 4.2f, 4, 3.6f};
  std::vector<int> all;
  for (int id = 0; id < 24; ++id) all.push_back(id);
  for (int pg = 1; pg <= 12; ++pg) {
    // The pool is set afresh for each page; page 12 needs 24 figures, which is why it holds 24
    // ids.
    own(all);
    m().wars(pg);
    EXPECT_FLOAT_EQ(m().spm, want[pg - 1]) << "page " << pg;
    EXPECT_EQ(m().s, 2 * pg);
    // Figures, boss and dressing are looked up by fixed names or tags, so the old set has to go
    // before the next page makes its own.
    scene().destroyTag("keds");
    scene().destroy("boss0");
    scene().destroy("dags");
    scene().endFrame();
  }
}

struct DressingCase {
  int chapter, lockt, page, entry;
};

TEST_F(WarsTest, DressingGrowsRicherOnceTheFirstChapterIsWon) {
  // With chapter 0 and lockt 12 the entry depends on the page, and the rows probe both ends of
  // each range: 1 to 4 give 6, 5 to 7 give 7, 8 to 12 give 8. The last three rows each break one
  // of the two conditions and fall back to entry 5.
  const DressingCase cases[] = {{0, 12, 1, 6}, {0, 12, 4, 6}, {0, 12, 5, 7},
                                {0, 12, 7, 7}, {0, 12, 8, 8}, {0, 12, 12, 8},
                                {0, 11, 8, 5}, {1, 12, 8, 5}, {0, 0, 1, 5}};
  std::vector<int> all;
  for (int id = 0; id < 24; ++id) all.push_back(id);
  for (const DressingCase& dc : cases) {
    own(all);
    m().chapter = dc.chapter;
    m().lockt = dc.lockt;
    m().wars(dc.page);
    Obj dags = scene().find("dags");
    const ObjectDesc& want = *content().dagall[dc.entry];
    // The number of children and the meadow's picture together tell which entry was used, as the
    // object is named "dags" in every case.
    EXPECT_EQ(dags.childCount(), static_cast<int>(want.children.size())) << dc.page;
    EXPECT_EQ(dags.find("meadow").picture(), want.children[0].sprite->picture)
        << "chapter " << dc.chapter << " lockt " << dc.lockt << " page " << dc.page;
    scene().destroyTag("keds");
    scene().destroy("boss0");
    scene().destroy("dags");
    scene().endFrame();
  }
}

TEST_F(WarsTest, NewestFiguresFightFirstAndThePoolIsRestored) {
  // Repeated because part of the draw is random. Four ids have 12 ordered first pairs, so a
  // uniform draw would put 7 and 3 in front about once in 12 runs, never reliably 20 times.
  for (int run = 0; run < 20; ++run) {
    own({7, 3, 9, 12});
    // showt is the request to put the newest figures first; wars() uses it up, so it must be set
    // again in each run.
    m().showt = 1;
    m().wars(2);
    EXPECT_EQ(m().rgo[0], 7);
    EXPECT_EQ(m().rgo[1], 3);
    std::vector<int> rest{m().rgo[2], m().rgo[3]};
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int>{9, 12}));
    EXPECT_EQ(m().showt, 0);
    // Drawing must leave the collection with the same ids in the same order, because its
    // newest-first order decides who leads the next time.
    EXPECT_EQ(m().rn, (std::vector<int>{7, 3, 9, 12}));
    expectNear(xy(figure(0).pos()), {-0.69f, 4.01f});
    expectNear(xy(figure(1).pos()), {0.69f, 4.01f});
    scene().destroyTag("keds");
    scene().endFrame();
  }
}

TEST_F(WarsTest, EveryFigureOfTheCollectionIsDrawnOnce) {
  std::vector<int> pool;
  // As many ids as the battle has places, in falling order: a figure drawn twice would push
  // another out and show in the sorted comparison, and a pool put back sorted would differ from
  // the original.
  for (int id = 0; id < 24; ++id) pool.push_back(47 - id);
  own(pool);
  m().wars(12);
  std::vector<int> ids = m().rgo;
  std::sort(ids.begin(), ids.end());
  std::vector<int> want = pool;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(ids, want);
  EXPECT_EQ(m().rn, pool);
  for (int i = 0; i < 24; ++i) expectNear(xy(figure(i).pos()), gridSpot(i, 24));
}

TEST_F(WarsTest, MasksAndFrontFigures) {
  // Both ends of the masked range: id 35 uses images01[0] and id 47 uses images01[12].
  own({35, 47});
  m().wars(1);
  for (int i = 0; i < 2; ++i) {
    Obj mask = figure(i).find("mask");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask.picture(), content().images01[m().rgo[i] - 35]);
    expectNear(xy(mask.pos()), xy(figure(i).pos()));
  }
  scene().destroyTag("keds");
  scene().endFrame();
  // The last two ids below the masked range have no mask and are drawn in front at order 6
  // instead.
  own({33, 34});
  m().wars(1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(figure(i).find("mask"));
    EXPECT_EQ(figure(i).order(), 6);
  }
}

TEST_F(WarsTest, AShortPoolStillFillsTheBattle) {
  // One id for four places: the draw has to go on after the pool has run out.
  own({4});
  m().wars(2);
  EXPECT_EQ(m().rgo.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(figure(i));
}

TEST_F(WarsTest, NewPotStandsAtItsPlaceWithTheFirstStage) {
  own({0, 1, 2, 3, 4, 5});
  m().wars(3);
  m().newpot();
  Obj pot = scene().find("flor");
  Obj st = scene().find("flor/flor00");
  ASSERT_TRUE(pot);
  ASSERT_TRUE(st);
  EXPECT_EQ(pot.pos(), (Vec3{0, -5, 0}));
  Vec3 p = st.pos();
  EXPECT_NEAR(p.x, 0, 1e-5f);
  // The flower stands 0.28 above the pot: -5 + 0.28 = -4.72.
  EXPECT_NEAR(p.y, -4.72f, 1e-5f);
  EXPECT_FLOAT_EQ(p.z, 10);
  // Page 3 grows flower kind 2, and with seven stage pictures per kind its first is 2 * 7 = 14.
  EXPECT_EQ(st.picture(), content().fls[14]);
  EXPECT_EQ(m().objs, st);
  EXPECT_FLOAT_EQ(st.scale().x, 0.64f);
  EXPECT_EQ(order("flor/nm5"), 10);
  // A negative order hides a sprite, so of the pot's "nm" sprites only nm5 is seen.
  for (int d = 0; d < 5; ++d) EXPECT_LT(order("flor/nm" + std::to_string(d)), 0);
}

TEST_F(WarsTest, TheBigBattlesPotShowsItsOwnFlower) {
  // Setting the size alone is enough, as newpot() picks the flower from s. The big battle has kind
  // 12, whose first picture is 12 * 7 = 84.
  m().s = 48;
  m().newpot();
  EXPECT_EQ(scene().find("flor/flor00").picture(), content().fls[84]);
}

TEST_F(WarsTest, LaunchSendsFigureZeroAtThePotAndTheOthersUpwards) {
  std::vector<int> all;
  for (int id = 0; id < 24; ++id) all.push_back(id);
  for (int pg : {1, 4, 12}) {
    own(all);
    startPlaying(pg);
    ASSERT_EQ(m().stage, code::kBattle);
    const float spm = m().spm;
    for (int i = 0; i < m().s; ++i) {
      Obj f = figure(i);
      Vec2 p = gridSpot(i, m().s);
      Vec2 v = f.velocity();
      ASSERT_NE(f.get<bp::Test>(), nullptr);
      if (i == 0) {
        // The unit vector from the figure's spot to the pot at (0, -5). On page 1 the way is
        // (0.69, -9.01), so at 0.8 * 13 = 10.4 the velocity is about (0.79, -10.37).
        Vec2 d = Vec2{-p.x, -5 - p.y} * (1 / length(Vec2{-p.x, -5 - p.y}));
        expectNear(v, d * (0.8f * spm), 1e-3f);
      } else {
        // The other directions are not fixed; only full speed and no downward part are required.
        EXPECT_NEAR(length(v), spm, 1e-3f) << "page " << pg << " figure " << i;
        EXPECT_GE(v.y, 0);
      }
    }
    // Figures start from their grid spots: the first physics step has not run yet.
    expectNear(xy(figure(0).pos()), gridSpot(0, m().s));
    scene().destroyTag("keds");
    scene().destroy("boss0");
    scene().destroy("dags");
    scene().destroy("flor");
    t.frames(1);
  }
}

}  // namespace
}  // namespace bp::battle_test
