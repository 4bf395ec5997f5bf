// The ball and wall rules: Test's speed rule with its ±1 band on the squared speed and the
// restart from rest, Wall0's kicks and two-figure re-aim, HitN's price of a pot contact.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "battle/ball_speed.h"
#include "battle/pot_hit.h"
#include "battle/wall_kick.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class BallRules : public BattleTest {
 protected:
  // A ball like a battle figure at (0, 0), with a speed rule for speed spm.
  Obj ball(float spm) {
    m().spm = spm;
    Obj b = scene().instantiate(content().bal1);
    b.setPos(Vec2{0, 0});
    bp::Test* rule = b.add<bp::Test>();
    rule->start(game());
    return b;
  }
  void touch(Obj b) { b.get<bp::Test>()->contact(game(), Obj{}, {}); }

  // A wall's rule as it stands in the scene.
  Wall0* wall(const char* name) {
    Obj w = scene().find(name);
    Wall0* rule = w.get<Wall0>();
    if (rule && rule->nm.empty()) rule->start(game());
    return rule;
  }
};

struct SpeedCase {
  float spn;
  Vec2 before;
  Vec2 after;  // (NaN, NaN): left unchanged
};

TEST_F(BallRules, SpeedRuleKeepsTheBandAndCorrectsTheRest) {
  const float same = NAN;
  const SpeedCase cases[] = {
      {13, {13.03f, 0}, {same, same}},                               // inside √168 … √170
      {13, {0, -12.97f}, {same, same}},  {13, {12.9f, 0}, {13, 0}},  // slow: scaled up
      {13, {0, 13.05f}, {0, 13}},                                    // fast: scaled down
      {13, {3, 4}, {7.8f, 10.4f}},                                   // direction kept
      {3.6f, {3.7f, 0}, {same, same}},  // the band is wider at low speed
      {3.6f, {0, -3.47f}, {same, same}}, {3.6f, {3.8f, 0}, {3.6f, 0}},
      {3.6f, {-3.4f, 0}, {-3.6f, 0}},    {2, {-6, 8}, {-1.2f, 1.6f}},
  };
  for (const SpeedCase& c : cases) {
    Obj b = ball(c.spn);
    b.setVelocity(c.before);
    b.setRot(30);
    touch(b);
    Vec2 want = std::isnan(c.after.x) ? c.before : c.after;
    expectNear(b.velocity(), want, 1e-4f);
    EXPECT_FLOAT_EQ(b.rot(), 0);  // upright again
    b.destroy();
  }
}

TEST_F(BallRules, ABallAtRestRestartsAtThreePointTwoNeverDownwards) {
  for (int run = 0; run < 50; ++run) {
    Obj b = ball(13);
    touch(b);
    Vec2 v = b.velocity();
    EXPECT_NEAR(length(v), 3.2f, 1e-4f);
    EXPECT_GE(v.y, 0);
    EXPECT_LE(std::abs(v.x), 3);
    // The next contact brings it to the battle speed.
    touch(b);
    EXPECT_NEAR(length(b.velocity()), 13, 1e-3f);
    b.destroy();
  }
}

struct KickCase {
  const char* wall;
  int s;
  Vec2 v;
  Vec2 sign;  // the impulse's sign per axis: +1 in [2, 4], -1 in [-4, -2], 0 none
};

TEST_F(BallRules, WallsKickBallsTooSlowAcrossTheirAxis) {
  const KickCase cases[] = {
      {"wall03", 4, {0, -9}, {-1, 0}},    // straight down: pushed left
      {"wall03", 4, {0.5f, -9}, {1, 0}},  // drifting right: pushed right
      {"wall02", 2, {2, 9}, {1, 0}},      // two figures: the band is ±3
      {"wall02", 4, {2, 9}, {0, 0}},      // larger battles: ±1
      {"wall02", 4, {1, 9}, {0, 0}},      // the bounds are strict
      {"wall02", 2, {-2.9f, 9}, {-1, 0}},
      {"wall00", 4, {-9, 0.5f}, {0, 1}},  // side walls push up or down
      {"wall01", 4, {9, 0}, {0, -1}},
      {"wall01", 4, {9, -1}, {0, 0}},
      {"wall00", 2, {-9, 2.5f}, {0, 1}},
      {"wall00", 4, {-9, 2.5f}, {0, 0}},
      {"wall03", 4, {9, 0.1f}, {0, 0}},  // top and bottom never kick vertically
  };
  for (const KickCase& c : cases) {
    SCOPED_TRACE(std::string(c.wall) + " s " + std::to_string(c.s));
    m().s = c.s;
    m().stage = code::kBattle;
    m().sts = 0;
    Obj b = ball(13);
    b.setVelocity(c.v);
    wall(c.wall)->contact(game(), b, {});
    // A figure weighs 1: the kick of r changes its velocity by exactly r.
    const Vec2 kick = b.velocity() - c.v;
    for (auto [got, sign] : {std::pair{kick.x, c.sign.x}, std::pair{kick.y, c.sign.y}}) {
      if (sign == 0) {
        EXPECT_NEAR(got, 0, 1e-4f);
      } else {
        EXPECT_GE(got * sign, 2 - 1e-4f);
        EXPECT_LE(got * sign, 4 + 1e-4f);
      }
    }
    b.destroy();
  }
}

// Every figure that walls kick weighs 1 (what a body weighs when nothing sets it otherwise),
// so that ball on ball stays even and a kick of r changes the velocity by r.
TEST_F(BallRules, EveryKickedFigureWeighsOne) {
  for (const Template& t : {content().bal1, content().bal4, content().mys}) {
    Obj f = scene().instantiate(t);
    SCOPED_TRACE(f.name());
    EXPECT_FLOAT_EQ(f.mass(), 1.f);
    f.destroy();
  }
}

TEST_F(BallRules, WallsIgnoreEverythingButBalls) {
  m().s = 2;
  Obj thing = scene().instantiate(content().bal1);
  thing.setTag("");
  thing.setVelocity({0, -5});
  wall("wall03")->contact(game(), thing, {});
  expectNear(thing.velocity(), {0, -5});
}

TEST_F(BallRules, TwoFigureBattlesReAimOnlyPastTheThreshold) {
  own({0, 1});
  startPlaying(1);
  Obj pot = scene().find("flor");
  pot.setPos(Vec2{2, -4});
  Obj b = figure(1);
  b.setPos(Vec2{-3, 5});
  b.setVelocity({9, 9});  // fast on both axes: no kick
  Wall0* w = wall("wall01");
  w->jrd = 700;
  m().sts = 700;
  w->contact(game(), b, {});
  expectNear(b.velocity(), {9, 9});
  EXPECT_EQ(m().sts, 700);
  m().sts = 701;
  w->contact(game(), b, {});
  Vec2 v = b.velocity();
  EXPECT_NEAR(length(v), 9.6f, 1e-3f);
  expectNear(v * (1 / length(v)), Vec2{5, -9} * (1 / length(Vec2{5, -9})), 1e-4f);
  EXPECT_EQ(m().sts, 0);
  EXPECT_GE(w->jrd, 500);
  EXPECT_LT(w->jrd, 1000);
}

TEST_F(BallRules, LargerBattlesAndOtherStatesNeverReAim) {
  own({0, 1, 2, 3});
  startPlaying(2);
  Obj b = figure(1);
  b.setVelocity({9, 9});
  Wall0* w = wall("wall00");
  w->jrd = 500;
  m().sts = 900;
  w->contact(game(), b, {});
  expectNear(b.velocity(), {9, 9});
  m().s = 2;
  m().stage = code::kCatching;
  w->contact(game(), b, {});
  expectNear(b.velocity(), {9, 9});
}

// Through real Box2D contacts: a ball sent at the pot pays 50 a touch.
TEST_F(BallRules, EveryPotContactCostsFifty) {
  own({0, 1});
  startPlaying(1);
  m().score = 1000;
  Obj pot = scene().find("flor");
  Obj b = figure(1);
  figure(0).setPos(Vec2{4, 7});  // out of the way
  figure(0).setVelocity({0, 0});
  b.setPos(Vec2{0, -1});
  b.setVelocity({0, -13});
  int before = m().score, contacts = 0;
  for (int f = 0; f < 30; ++f) {
    t.frames(1);
    if (m().score != before) {
      contacts += (before - m().score) / 50;
      EXPECT_EQ((before - m().score) % 50, 0);
      before = m().score;
    }
  }
  EXPECT_EQ(contacts, 1);
  EXPECT_EQ(m().score, 950);
  // Read after the bounce: the ball leaves the pot upwards at the battle speed.
  EXPECT_GT(b.velocity().y, 0);
  EXPECT_NEAR(length(b.velocity()), 13, 0.05f);
  ASSERT_NE(pot.get<HitN>(), nullptr);
}

TEST_F(BallRules, HitNChargesAnyContactAndRaisesTheFlag) {
  own({0, 1});
  startPlaying(1);
  m().score = 200;
  m().sge = false;
  scene().find("flor").get<HitN>()->contact(game(), Obj{}, {});
  EXPECT_EQ(m().score, 150);
  EXPECT_TRUE(m().sge);
}

// Through real Box2D contacts the wall speaks after the ball: the ball's speed rule acts on
// the bounce, then the wall's kick is added and lasts until the ball's next touch.
struct ThrowCase {
  const char* name;
  int page;
  Vec2 from, v;
  bool topOrBottom;  // the top or bottom wall kicks along x, a side wall along y
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
  *os << c.name;
}

class WallKicks : public BallRules, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(WallKicks, AKickLastsUntilTheBallsNextTouch) {
  const ThrowCase& c = GetParam();
  std::vector<int> ids;
  for (int i = 0; i < 2 * c.page; ++i) ids.push_back(i);
  own(ids);
  startPlaying(c.page);
  const float spn = m().spm;
  for (int i = 0; i < m().s; ++i) {  // the others wait at rest, out of the way
    figure(i).setPos(Vec2{-4.f + 0.9f * static_cast<float>(i), -3.f});
    figure(i).setVelocity({0, 0});
  }
  scene().find("flor").setPos(Vec2{-3, -6});
  Obj b = figure(0);
  b.setPos(c.from);
  b.setVelocity(c.v);
  int f = 0;
  for (; f < 60 && b.velocity() == c.v; ++f) t.frames(1);
  ASSERT_LT(f, 60) << "never reached the wall";

  // The bounce turns the speed across the wall round; the speed rule then scales it to spn.
  Vec2 want = c.topOrBottom ? Vec2{c.v.x, -c.v.y} : Vec2{-c.v.x, c.v.y};
  const float rr = want.x * want.x + want.y * want.y;
  if (rr < spn * spn - 1 || rr > spn * spn + 1) want = want * (spn / std::sqrt(rr));
  const Vec2 kicked = b.velocity();
  auto across = [&](Vec2 v) { return c.topOrBottom ? v.y : v.x; };
  auto along = [&](Vec2 v) { return c.topOrBottom ? v.x : v.y; };
  EXPECT_NEAR(across(kicked), across(want), 0.02f) << "the speed across the wall is kept";
  const float kick = along(kicked) - along(want);  // r itself: a figure weighs 1
  EXPECT_GE(std::abs(kick), 2 - 0.02f);
  EXPECT_LE(std::abs(kick), 4 + 0.02f);
  EXPECT_GT(kick * along(c.v), 0) << "pushed the way it drifted";
  // At least as fast as the smallest kick, 2, makes it.
  Vec2 smallest = want;
  (c.topOrBottom ? smallest.x : smallest.y) += std::copysign(2.f, along(c.v));
  EXPECT_GE(length(kicked), length(smallest) - 0.02f);
  EXPECT_GT(length(smallest), spn + 0.25f);

  // Unchanged until the ball touches something again; that touch brings it back to spn.
  for (f = 0; f < 200 && b.velocity() == kicked; ++f) t.frames(1);
  ASSERT_LT(f, 200);
  EXPECT_NEAR(length(b.velocity()), spn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, WallKicks,
    ::testing::Values(ThrowCase{"TopWallInTheBand", 1, {0.5f, 7.5f}, {0.993f, 12.962f}, true},
                      ThrowCase{
                          "BottomWallTooSlowThenKicked", 2, {0.5f, -7.5f}, {0.5f, -9}, true},  // 11
                      ThrowCase{"RightWall", 2, {4.5f, 0}, {10.98f, 0.5f}, false},
                      ThrowCase{"LeftWall", 4, {-4.5f, 2}, {-7.1f, -0.2f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallRules, AReAimedBallFliesAtThePotAtNinePointSixUntilItsNextTouch) {
  own({0, 1});
  startPlaying(1);
  Obj pot = scene().find("flor");
  pot.setPos(Vec2{2, -4});
  figure(0).setPos(Vec2{-4, -6});
  figure(0).setVelocity({0, 0});
  Obj b = figure(1);
  b.setPos(Vec2{-3, 5});
  b.setVelocity({9, 9});  // too slow for 13 and fast on both axes: a speed fix, no kick
  m().sts = 5000;         // past every wall's threshold
  int f = 0;
  for (; f < 60 && m().sts >= 5000; ++f) t.frames(1);
  ASSERT_LT(f, 60) << "never reached the wall";
  EXPECT_EQ(m().sts, 1) << "restarted by the re-aim, then counted in the same frame";
  const Vec2 aimed = b.velocity();
  EXPECT_NEAR(length(aimed), 9.6f, 1e-3f);
  const Vec2 toPot = xy(pot.pos()) - xy(b.pos());
  expectNear(aimed * (1 / length(aimed)), toPot * (1 / length(toPot)), 1e-3f);

  // It keeps that speed all the way to the pot, whose touch brings it back to 13.
  const int score = m().score;
  for (f = 0; f < 120 && b.velocity() == aimed; ++f) t.frames(1);
  ASSERT_LT(f, 120);
  EXPECT_EQ(m().score, score - 50) << "the next touch is the pot";
  EXPECT_NEAR(length(b.velocity()), 13, 1e-3f);
}

TEST_F(BallRules, ABallFallingStraightOntoTheFloorIsPushedLeft) {
  own({0, 1, 2, 3});
  startPlaying(2);
  for (int i = 0; i < 4; ++i) {
    figure(i).setPos(Vec2{-4.f + 2.5f * i, 7});
    figure(i).setVelocity({0, 0});
  }
  Obj b = figure(0);
  b.setPos(Vec2{-3, -7.5f});
  b.setVelocity({0, -6.6f});
  for (int f = 0; f < 20 && b.velocity().y <= 0; ++f) t.frames(1);
  Vec2 v = b.velocity();
  EXPECT_GT(v.y, 0);   // bounced
  EXPECT_LT(v.x, -1);  // and pushed to the left, as it had no sideways drift
}

}  // namespace
}  // namespace bp::battle_test
