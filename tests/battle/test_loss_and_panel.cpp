// Going broke (the crack's scale and colours, the still figures, the panel's layout, the flower
// record) and the panel's choices: retry, the book, the ad.
#include "battle/ball_speed.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class Loss : public BattleTest {
 protected:
  // The page follows from the number of ids, which must be even: four ids start page 2. Ids and
  // figure indices need not match, hence indexOf.
  void play(std::vector<int> ids) {
    own(ids);
    startPlaying(static_cast<int>(ids.size()) / 2);
  }
  void playPage(int page) {
    std::vector<int> all;
    for (int id = 0; id < 2 * page; ++id) all.push_back(id);
    play(all);
  }
  // Index of the figure with id in this battle.
  int indexOf(int id) {
    for (size_t i = 0; i < m().rgo.size(); ++i)
      if (m().rgo[i] == id) return static_cast<int>(i);
    return -1;
  }
  // Layer k of stage fl is named by both digits, so stage 5, layer 2 is cracks/crack52.
  Color layer(int fl, int k) {
    return scene().find("cracks/crack" + std::to_string(fl) + std::to_string(k)).color();
  }
};

struct ScaleCase {
  int levels;
  float scale;
};

TEST_F(Loss, TheCrackShrinksWithTheLevelsMissingInItsStage) {
  // Below level 24 the scale is 1 less a stage's own step for each level short of its fourth:
  // level 9 lacks two at 0.066 (0.868), level 12 three at 0.091, level 7 none. From 24 it is 0.8
  // plus 0.04 a level, which passes 1 at level 30.
  const ScaleCase cases[] = {{9, 0.868f}, {26, 0.88f}, {30, 1.04f},         {0, 0.979f},
                             {7, 1.0f},   {24, 0.8f},  {12, 1 - 0.091f * 3}};
  for (const ScaleCase& c : cases) {
    playPage(5);
    m().levels = c.levels;
    // Setting levels by hand skips the clock's stage change, so fl has to be brought in line:
    // level 9 is stage 2, and 24 or more stays at 6.
    m().fl = c.levels < 24 ? c.levels / 4 : 6;
    // Read first, because goBroke removes the pot and puts the crack in its place.
    Vec3 pot = scene().find("flor").pos();
    m().goBroke();
    Obj cracks = scene().find("cracks");
    ASSERT_TRUE(cracks);
    EXPECT_NEAR(cracks.scale().x, c.scale, 1e-5f) << "levels " << c.levels;
    EXPECT_NEAR(cracks.scale().y, c.scale, 1e-5f);
    EXPECT_EQ(cracks.pos(), pot);
    // Leaves the lost battle for the menu, so that the next case can start a fresh one.
    t.back();
    t.frames(1);
  }
}

// s and fl pick the battle and its stage; l1 to l3 are the colours expected on the crack's three
// layers.
struct ColourCase {
  int s, fl;
  Color l1, l2, l3;
};

TEST_F(Loss, TheCrackTakesTheColoursOfItsBattle) {
  const Color leaf = rgb255(146, 191, 64), green = rgb255(0, 156, 0);
  // Leaf is the usual base, and petals reach the layers by stage: with 4 figures, stage 5 colours
  // layer 3 and stage 6 layers 2 and 3. The 24-figure battle has green as its base, and the
  // 48-figure one has its own layer 1 even at stage 2.
  const ColourCase cases[] = {
      {10, 2, leaf, leaf, leaf},
      {2, 5, leaf, rgb255(240, 74, 76), rgb255(240, 74, 76)},
      {4, 5, leaf, leaf, rgb255(252, 252, 252)},
      {4, 6, leaf, rgb255(252, 252, 252), rgb255(252, 252, 252)},
      {12, 3, leaf, leaf, rgb255(255, 0, 0)},
      {16, 5, leaf, rgb255(193, 199, 104), rgb255(126, 5, 29)},
      {18, 4, leaf, leaf, rgb255(255, 0, 0)},
      {20, 3, leaf, leaf, leaf},  // L2 left white, so both turn green
      {20, 5, leaf, rgb255(233, 216, 194), rgb255(193, 74, 180)},
      {22, 6, leaf, rgb255(213, 1, 0), rgb255(213, 1, 0)},
      {24, 3, green, green, green},
      {24, 4, green, green, green},
      {24, 5, green, rgb255(207, 217, 216), rgb255(207, 217, 216)},
      {24, 6, green, rgb255(7, 5, 210), rgb255(255, 0, 0)},
      {48, 6, rgb255(165, 25, 40), rgb255(255, 167, 200), rgb255(255, 167, 200)},
      {48, 2, rgb255(165, 25, 40), leaf, leaf},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE("s " + std::to_string(c.s) + " fl " + std::to_string(c.fl));
    m().s = c.s;
    m().fl = c.fl;
    // colorn paints the object named cracks, so it must exist before the call. No battle is
    // needed, just s, fl and this object.
    scene().instantiate(content().cracks[c.fl], "cracks");
    m().colorn();
    EXPECT_EQ(layer(c.fl, 1), c.l1);
    EXPECT_EQ(layer(c.fl, 2), c.l2);
    EXPECT_EQ(layer(c.fl, 3), c.l3);
    scene().destroy("cracks");
    // Ends the frame so that the next case's lookup of cracks finds its own new object.
    scene().endFrame();
  }
}

TEST_F(Loss, SomeBattlesRememberTheirPetalColour) {
  const struct {
    int s, fl;
    float r, g, b;
  } cases[] = {{4, 5, 252, 252, 252},
               {6, 6, 156, 163, 238},
               {8, 5, 255, 222, 0},
               {14, 6, 246, 116, 177},
               {22, 5, 213, 1, 0}};
  for (const auto& c : cases) {
    // No colour part can be -1, so a value left over from the previous case cannot pass for a
    // fresh one.
    m().cr = m().cg = m().cb = -1;
    m().s = c.s;
    m().fl = c.fl;
    scene().instantiate(content().cracks[c.fl], "cracks");
    m().colorn();
    // cr, cg and cb are kept on the 0 to 255 scale, unlike the colours rgb255 makes. Color serves
    // here just to compare three numbers at once.
    EXPECT_EQ((Color{m().cr, m().cg, m().cb, 1}), (Color{c.r, c.g, c.b, 1})) << c.s;
    scene().destroy("cracks");
    scene().endFrame();
  }
  m().cr = -1;
  m().s = 10;
  m().fl = 5;
  scene().instantiate(content().cracks[5], "cracks");
  m().colorn();
  EXPECT_EQ(m().cr, -1);  // the other battles leave it alone
}

TEST_F(Loss, FiguresStandStillWithTheirLooks) {
  // Three looks are covered: id 35 wears a mask, 33 is drawn in front at order 6, and 4 is plain,
  // with order 4 and no mask.
  play({35, 33, 4, 5});
  Vec3 where[4];
  Picture look[4];
  for (int i = 0; i < 4; ++i) {
    where[i] = figure(i).pos();
    look[i] = figure(i).picture();
  }
  const int masked = indexOf(35), front = indexOf(33), plain = indexOf(4);
  const Picture mask = figure(masked).find("mask").picture();
  m().levels = 6;
  m().goBroke();
  t.frames(5);
  for (int i = 0; i < 4; ++i) {
    Obj f = figure(i);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.picture(), look[i]);
    // With the rule gone, a contact cannot restart the resting figure at speed 3.2.
    EXPECT_EQ(f.get<bp::Test>(), nullptr);
    EXPECT_EQ(f.tag(), "keds");
    expectNear(xy(f.pos()), xy(where[i]), 1e-4f);  // frozen where they were
    expectNear(f.velocity(), {0, 0});
  }
  EXPECT_EQ(figure(masked).find("mask").picture(), mask);
  EXPECT_EQ(figure(front).order(), 6);
  EXPECT_FALSE(figure(plain).find("mask"));
  EXPECT_EQ(figure(plain).order(), 4);
}

TEST_F(Loss, TheBattleEndsWithThePanelAndTheFlowerRecord) {
  playPage(5);
  m().levels = 9;
  m().fl = 2;
  const int lost = m().kgbk;
  m().goBroke();
  t.frames(1);
  EXPECT_EQ(m().score, 0);
  EXPECT_EQ(m().kgbk, lost + 1);
  // A lost battle keeps the battle stage; ops 1 is what tells it from one in play.
  EXPECT_EQ(m().stage, code::kBattle);
  EXPECT_EQ(m().ops, 1);
  EXPECT_EQ(m().sc, -1);
  EXPECT_EQ(m().fl, 0);
  EXPECT_FLOAT_EQ(m().scalea, 0.64f);
  EXPECT_FALSE(scene().find("flor"));
  EXPECT_FALSE(scene().find("dags"));
  EXPECT_TRUE(scene().find("bt0"));
  EXPECT_GE(order("bt0/bt1"), 0);
  EXPECT_EQ(order("boss0/face04"), 5);
  for (const char* p : {"boss0/eye00", "boss0/mou00", "boss0/eye01", "boss0/face05"})
    EXPECT_EQ(order(p), -1) << p;
  // Ten figures give kind 10 / 2 - 1 = 4, followed by the level reached. The cue holds that level
  // too, where leaving by the back key stores -1.
  EXPECT_EQ(m().flors.front(), (std::vector<int>{4, 9}));
  EXPECT_EQ(m().cues.front(), 9);
  // The clock has stopped.
  const int score = m().score;
  // Longer than the 750 frames a level takes, so a clock still running would show in levels and
  // score.
  t.frames(1000);
  EXPECT_EQ(m().levels, 9);
  EXPECT_EQ(m().score, score);
}

// At level 0 there is no flower to record, so the book button is hidden and the panel takes its
// other layout. The loss still counts in kgbk.
TEST_F(Loss, ALossBeforeAnyLevelOffersOnlyRetryAndTheAd) {
  playPage(1);
  m().goBroke();
  expectNear(xy(scene().find("bt0").pos()), {0, 1});
  EXPECT_EQ(order("bt0/bt1"), -1);
  expectNear(xy(scene().find("bt0/bt4").pos()), {0, -2});
  EXPECT_TRUE(m().flors.empty());
  EXPECT_EQ(m().kgbk, 1);
}

TEST_F(Loss, APotContactWithTheLastFiftyEndsTheBattle) {
  playPage(1);
  // One contact costs 50, so the first touch brings the score to exactly 0, and that already ends
  // the battle. Figure 0 is parked away so that figure 1 makes the touch.
  m().score = 50;
  figure(0).setPos(Vec2{4, 7});
  figure(0).setVelocity({0, 0});
  figure(1).setPos(Vec2{0, -1});
  figure(1).setVelocity({0, -13});
  for (int f = 0; f < 30 && m().ops == 0; ++f) t.frames(1);
  EXPECT_EQ(m().ops, 1);
  EXPECT_EQ(m().score, 0);
  EXPECT_TRUE(scene().find("bt0"));
}

class Panel : public Loss {
 protected:
  void lose(std::vector<int> ids, int levels) {
    play(std::move(ids));
    m().levels = levels;
    // Forty frames are too few for the clock to add a level, so levels stays as given.
    t.frames(40);  // let the figures wander off their spots
    m().goBroke();
    t.frames(1);
  }
};

TEST_F(Panel, RetryPlaysTheSameBattleAgainAtOnce) {
  lose({35, 33, 4, 5}, 3);
  const std::vector<int> ids = m().rgo;
  Picture looks[4];
  for (int i = 0; i < 4; ++i) looks[i] = figure(i).picture();
  const int masked = indexOf(35), front = indexOf(33);
  const Picture mask = figure(masked).find("mask").picture();
  const int cleanups = t.app.cleanups;
  t.tap(xy(scene().find("bt0").pos()));
  EXPECT_EQ(t.clicks(), 1);
  EXPECT_EQ(m().stage, code::kBattle);
  EXPECT_EQ(m().ops, 0);
  EXPECT_EQ(m().sc, 0);
  EXPECT_EQ(m().levels, 0);
  EXPECT_EQ(m().upj, 48);  // 49, then one pulse step in the same frame
  EXPECT_EQ(m().rgo, ids);
  EXPECT_FALSE(scene().find("bt0"));
  EXPECT_FALSE(scene().find("cracks"));
  EXPECT_TRUE(scene().find("dags"));
  EXPECT_TRUE(scene().find("flor/flor00"));
  EXPECT_EQ(order("boss0/eye00"), 5);
  EXPECT_EQ(order("boss0/mou00"), 5);
  EXPECT_EQ(order("boss0/face04"), 0);
  EXPECT_EQ(t.app.cleanups, cleanups + 1);
  for (int i = 0; i < 4; ++i) {
    Obj f = figure(i);
    EXPECT_FALSE(f.pending());
    EXPECT_EQ(f.picture(), looks[i]);
    EXPECT_NE(f.get<bp::Test>(), nullptr);
    // Back on its grid spot, launched from there.
    expectNear(xy(f.pos()), gridSpot(i, 4), 1e-4f);
    Vec2 v = f.velocity();
    if (i == 0) {
      Vec2 p = gridSpot(0, 4), d{-p.x, -5 - p.y};
      expectNear(v, d * (0.8f * m().spm / length(d)), 1e-3f);
    } else {
      EXPECT_NEAR(length(v), m().spm, 1e-3f);
      EXPECT_GE(v.y, 0);
    }
  }
  EXPECT_EQ(figure(masked).find("mask").picture(), mask);
  EXPECT_EQ(figure(front).order(), 6);
  // Play resumes: the clock runs and the figures move.
  t.frames(10);
  EXPECT_GT(m().st, 0);
  EXPECT_GT(length(figure(2).velocity()), 0);
}

TEST_F(Panel, TheBookButtonLeavesForTheFlowerBook) {
  lose({0, 1}, 5);
  t.tap(xy(scene().find("bt0/bt1").pos()));
  EXPECT_EQ(t.clicks(), 1);
  EXPECT_EQ(m().stage, code::kBook);
  EXPECT_EQ(m().ops, 0);
  EXPECT_FALSE(scene().find("boss0"));
  EXPECT_FALSE(scene().find("bt0"));
  EXPECT_FALSE(scene().find("cracks"));
  EXPECT_FALSE(figure(0));
}

TEST_F(Panel, AHiddenBookButtonPassesTheTapOnToTheAd) {
  lose({0, 1}, 0);
  // Where the book button would be, now only the ad's card may answer.
  scene().find("bt0/bt4").setPos(scene().find("bt0/bt1").pos());
  // Both buttons now lie under the tap. Staying in the battle stage shows that the hidden one did
  // not take it, and the covering ad shows that the other did.
  t.tap(xy(scene().find("bt0/bt1").pos()));
  EXPECT_EQ(m().stage, code::kBattle);
  EXPECT_TRUE(t.ads.covering());
}

TEST_F(Panel, NoAdMeansTheNotice) {
  lose({0, 1}, 2);
  t.ads.setFill(AdFill::None);
  t.tap(xy(scene().find("bt0/bt4").pos()));
  EXPECT_EQ(t.clicks(), 1);
  EXPECT_FALSE(t.ads.covering());
  EXPECT_EQ(m().ops, 1);
  std::vector<ObjectInfo> all;
  scene().dump(all);
  int notices = 0;
  for (const ObjectInfo& o : all)
    if (o.obj.picture() == content().xgs->sprite->picture) ++notices;
  EXPECT_EQ(notices, 1);
}

TEST_F(Panel, TapsOutsideThePlayAreaAreIgnoredEvenOnAButton) {
  lose({0, 1}, 2);
  scene().find("bt0").setPos(Vec2{0, 8.5f});
  t.tap({0, 8.5f});
  EXPECT_EQ(m().ops, 1);
  EXPECT_TRUE(scene().find("bt0"));
  EXPECT_EQ(t.clicks(), 0);
}

}  // namespace
}  // namespace bp::battle_test
