// The growth clock: the countdown digits, a level every 750 frames, the stage changes at 4, 8,
// …, 24, growth steps, the pulse, and the win that opens the catching phase.
#include <algorithm>

#include "battle/pot_hit.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class Growth : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    own({0, 1});
    startPlaying(1);
    m().score = 1000;
    // Still figures: no pot contact changes the score under the clock's feet.
    figure(0).freeze();
    figure(1).freeze();
  }
  // Runs frames until the clock's next level, leaving the figures where they are.
  void nextLevel() {
    m().st = 150;
    m().sr = 1;
    t.frames(1);
  }
  // Runs frames until no growth step is pending.
  void finishGrowthStep() {
    for (int f = 0; f < 2000 && m().sx > 0; ++f) t.frames(1);
  }
};

TEST_F(Growth, DigitsCountDownAndTheFirstLevelComesAtFrame750) {
  // The battle started in the last frame of the intro, which already ran the clock once.
  ASSERT_EQ(m().st, 1);
  t.frames(149);
  EXPECT_EQ(m().sr, 5);
  EXPECT_EQ(order("flor/nm5"), 10);
  t.frames(1);
  EXPECT_EQ(m().sr, 4);
  EXPECT_EQ(order("flor/nm4"), 10);
  EXPECT_EQ(order("flor/nm5"), -1);
  for (int d = 3; d >= 1; --d) {
    t.frames(150);
    EXPECT_EQ(m().sr, d);
    EXPECT_EQ(order("flor/nm" + std::to_string(d)), 10);
    EXPECT_EQ(order("flor/nm" + std::to_string(d + 1)), -1);
    EXPECT_EQ(m().levels, 0);
  }
  const int score = m().score;
  t.frames(149);
  EXPECT_EQ(m().levels, 0);
  t.frames(1);
  EXPECT_EQ(m().levels, 1);
  EXPECT_EQ(m().sr, 5);
  EXPECT_EQ(m().score, score + 5);
  EXPECT_EQ(order("flor/nm5"), 10);
  EXPECT_EQ(order("flor/nm1"), -1);
  EXPECT_EQ(m().sx, 1);  // level 1 grows the stage object
}

TEST_F(Growth, ALevelPaysFiveAndAsksForTheScoreDisplay) {
  m().score = 300;
  m().st = 150;
  m().sr = 1;
  // Phase 5 raises the flag, phase 7 of the same frame consumes it.
  m().sge = false;
  m().battleGrowth();
  EXPECT_EQ(m().score, 305);
  EXPECT_TRUE(m().sge);
}

TEST_F(Growth, GrowthStepsAddTheStageGainAndStop) {
  nextLevel();
  ASSERT_EQ(m().sx, 1);
  finishGrowthStep();
  EXPECT_FLOAT_EQ(m().scalea, 0.64f + 0.12f);
  Obj st = scene().find("flor/flor00");
  EXPECT_FLOAT_EQ(st.scale().y, m().scalea - m().ul[0]);  // the pulse has begun again
  EXPECT_FLOAT_EQ(m().upd, -m().ul[0]);
}

TEST_F(Growth, StageChangesAtEveryFourthLevelUpTo24) {
  for (int level = 1; level <= 24; ++level) {
    nextLevel();
    ASSERT_EQ(m().levels, level);
    const int fl = level < 24 ? level / 4 : 6;
    ASSERT_EQ(m().fl, fl);
    const std::string name = "flor/flor0" + std::to_string(fl);
    if (level % 4 == 0) {
      EXPECT_EQ(m().sx, 0) << level;
      Obj st = scene().find(name);
      ASSERT_TRUE(st) << level;
      EXPECT_FALSE(st.pending());
      EXPECT_FALSE(scene().find("flor/flor0" + std::to_string(fl - 1)));
      EXPECT_EQ(st.picture(), content().fls[fl]);
      EXPECT_FLOAT_EQ(m().scalea, content().florx[fl + 1]->scale.x);
      EXPECT_EQ(m().objs, st);
      expectNear(xy(st.pos()), xy(scene().find("flor").pos()) + Vec2{0, 0.28f}, 1e-4f);
      EXPECT_FLOAT_EQ(st.pos().z, 10);
    } else {
      EXPECT_EQ(m().sx, 1) << level;
      finishGrowthStep();
    }
    // Fully opaque below level 5, then fading by 0.02 a level.
    EXPECT_FLOAT_EQ(scene().find(name).color().a, (55 - level) * 0.02f);
  }
  // Full bloom is near: grins and a worried boss.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(order(figureName(i) + "/mou1"), 5);
    EXPECT_EQ(order(figureName(i) + "/mou0"), -1);
  }
  EXPECT_EQ(order("boss0/eye00"), -1);
  EXPECT_EQ(order("boss0/eye01"), 5);
}

TEST_F(Growth, Level28IsAGrowthStepNotAStageChange) {
  m().levels = 23;
  nextLevel();  // level 24: the last stage
  ASSERT_TRUE(scene().find("flor/flor06"));
  m().levels = 27;
  m().scalea = 0.5f;  // far from full-grown
  scene().find("flor/flor06").setScale({0.5f, 0.5f});
  nextLevel();
  EXPECT_EQ(m().levels, 28);
  EXPECT_EQ(m().sx, 1);
  EXPECT_FALSE(scene().find("flor/flor06").pending());
}

TEST_F(Growth, ThePulseShrinksAndGrowsBackAroundTheBase) {
  Obj st = scene().find("flor/flor00");
  const float base = 0.64f;
  float low = 1, high = 0;
  for (int f = 0; f < 200; ++f) {
    t.frames(1);
    low = std::min(low, st.scale().x);
    high = std::max(high, st.scale().x);
  }
  EXPECT_NEAR(high, base, 0.007f);
  EXPECT_NEAR(low, base - 50 * 0.006f, 0.02f);
}

TEST_F(Growth, TheLastGrowthStepWinsAndStartsTheCatching) {
  m().levels = 23;
  nextLevel();
  Obj top = scene().find("flor/flor06");
  m().levels = 26;
  m().scalea = 0.95f;
  top.setScale({0.95f, 0.95f});
  nextLevel();  // level 27: a growth step to 0.99
  finishGrowthStep();
  EXPECT_EQ(m().stage, code::kCatching);
  EXPECT_FLOAT_EQ(m().scalea, 0.99f);
  Obj pot = scene().find("flor");
  EXPECT_EQ(pot.get<HitN>(), nullptr);
  EXPECT_EQ(top.scale(), (Vec2{1, 1}));
  EXPECT_EQ(top.color(), (Color{1, 1, 1, 1}));
  for (int d = 0; d <= 5; ++d) EXPECT_EQ(order("flor/nm" + std::to_string(d)), -1);
  for (int i = 0; i < 2; ++i) {
    const std::string f = figureName(i);
    EXPECT_EQ(order(f + "/eye0"), -1);
    EXPECT_EQ(order(f + "/mou1"), -1);
    EXPECT_EQ(order(f + "/eye1"), 7);
    EXPECT_EQ(order(f + "/mou2"), 5);
  }
  EXPECT_EQ(order("boss0/mou00"), 0);
  EXPECT_EQ(order("boss0/mou02"), 5);
  EXPECT_TRUE(scene().find("dags/garland"));  // the victory dressing
  // The clock is frozen and the pot wanders, 0.1 a frame at most.
  const int levels = m().levels, st = m().st;
  Vec3 before = pot.pos();
  t.frames(1);
  EXPECT_LE(distance(before, pot.pos()), 0.1f + 1e-5f);
  t.frames(2000);
  EXPECT_EQ(m().levels, levels);
  EXPECT_EQ(m().st, st);
  EXPECT_GE(m().rusho.x, -4);
  EXPECT_LE(m().rusho.x, 4);
  EXPECT_GE(m().rusho.y, -7);
  EXPECT_LE(m().rusho.y, 7);
}

// A whole battle on the clock: the stage templates make it last 26 to 28 levels.
TEST_F(Growth, AWonBattleLastsAbout27Levels) {
  int frames = 0;
  while (m().stage == code::kBattle && frames < 40000) {
    t.frames(1);
    ++frames;
  }
  ASSERT_EQ(m().stage, code::kCatching);
  EXPECT_GE(m().levels, 26);
  EXPECT_LE(m().levels, 28);
  EXPECT_GE(frames, 25 * 750);
}

}  // namespace
}  // namespace bp::battle_test
