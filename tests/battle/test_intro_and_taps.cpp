// The versus intro, the taps of play and the back key during a battle.
#include "battle/ball_speed.h"
#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class Intro : public BattleTest {};

// The frame runs 79, 1, 19 and 1 stop on both sides of the two steps, so a step that comes a frame
// early or late fails. At frame 80 the figures exist but have no Test rule yet; they get it, and a
// velocity, at frame 100.
TEST_F(Intro, PotAtFrame80AndPlayAtFrame100) {
  own({0, 1});
  const int cleanups = t.app.cleanups;
  startBattle(1);
  t.frames(79);
  EXPECT_TRUE(scene().find("vsbol"));
  EXPECT_TRUE(scene().find("vs00"));
  EXPECT_FALSE(scene().find("flor"));
  EXPECT_EQ(m().vsvs, 79);
  t.frames(1);
  EXPECT_FALSE(scene().find("vsbol"));
  EXPECT_FALSE(scene().find("vs00"));
  EXPECT_TRUE(scene().find("flor"));
  EXPECT_EQ(t.app.cleanups, cleanups + 1);
  EXPECT_EQ(m().stage, code::kVersus);
  EXPECT_EQ(figure(0).get<bp::Test>(), nullptr);
  t.frames(19);
  EXPECT_EQ(m().stage, code::kVersus);
  EXPECT_EQ(m().sc, -1);
  t.frames(1);
  EXPECT_EQ(m().stage, code::kBattle);
  EXPECT_EQ(m().vsvs, 0);
  EXPECT_EQ(m().sc, 0);
  EXPECT_EQ(m().upj, 48);  // 49, then the clock's first pulse step in the same frame
  EXPECT_FLOAT_EQ(m().upd, -m().ul[0]);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(figure(i).get<bp::Test>(), nullptr);
    EXPECT_GT(length(figure(i).velocity()), 0);
  }
}

TEST_F(Intro, AReplantedFlowerKeepsItsPot) {
  own({0, 1});
  startBattle(1);
  // Set after startBattle, which zeroes levels. A level above 0 at frame 80 marks a flower that
  // already has its pot, so the intro must not plant another.
  m().levels = 9;  // as the book's replant leaves it
  t.frames(80);
  EXPECT_TRUE(scene().find("vsbol"));  // the book's own business
  EXPECT_FALSE(scene().find("vs00"));
  EXPECT_FALSE(scene().find("flor"));
}

class PlayTaps : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    own({0, 1});
    startPlaying(1);
    figure(0).freeze();
    figure(1).freeze();
  }
};

// at is the tapped point in world units; moves tells whether the pot should follow it.
struct TapCase {
  Vec2 at;
  bool moves;
};

TEST_F(PlayTaps, TheTapMovesThePotJustBelowItInsideThePlayArea) {
  // The bounds are strict: x between -5.35 and 5.35, y between -7.77 and 8.03. The pairs sit 0.01
  // apart on either side of a bound, so 8.02 moves the pot and 8.03 does not.
  const TapCase cases[] = {
      {{1, 2}, true},         {{5.35f, 0}, false}, {{-5.35f, 0}, false}, {{5.34f, 0}, true},
      {{0, 8.03f}, false},    {{0, 8.02f}, true},  {{0, -7.77f}, false}, {{0, -7.76f}, true},
      {{-5.3f, -7.7f}, true}, {{9, 9}, false},
  };
  for (const TapCase& c : cases) {
    Obj pot = scene().find("flor");
    // Put back before each case, so that a refused tap shows as a pot still at (0, -5).
    pot.setPos(Vec2{0, -5});
    t.tap(c.at);
    // vv takes the tapped point even when the pot stays where it is.
    expectNear(m().vv, c.at, 1e-4f);
    // A tap at (1, 2) puts the pot at (1, 1.8).
    Vec2 want = c.moves ? Vec2{c.at.x, c.at.y - 0.2f} : Vec2{0, -5};
    expectNear(xy(pot.pos()), want, 1e-4f);
  }
}

class BackKey : public BattleTest {
 protected:
  // Page n fields 2n figures, so the collection holds just that many ids. Freezing them keeps pot
  // contacts from changing the score or ending the battle.
  void play(int page) {
    std::vector<int> all;
    for (int id = 0; id < 2 * page; ++id) all.push_back(id);
    own(all);
    startPlaying(page);
    for (int i = 0; i < m().s; ++i) figure(i).freeze();
  }
  void expectBackOnTheMenu() {
    EXPECT_EQ(m().stage, code::kMenu);
    EXPECT_EQ(m().ops, 0);
    EXPECT_EQ(m().sc, -1);
    EXPECT_EQ(m().fl, 0);
    EXPECT_EQ(m().sr, 5);
    EXPECT_EQ(m().st, 0);
    EXPECT_FLOAT_EQ(m().scalea, 0.64f);
    EXPECT_FALSE(scene().find("boss0"));
    EXPECT_FALSE(scene().find("flor"));
    EXPECT_FALSE(figure(0));
  }
};

TEST_F(BackKey, AnUngrownFlowerLeavesNoRecord) {
  play(4);
  t.back();
  expectBackOnTheMenu();
  EXPECT_TRUE(m().flors.empty());
  EXPECT_TRUE(m().cues.empty());
}

// kind is half the figure count less one: 8 figures give 3, and 24 give 11.
struct RecordCase {
  int page, s, levels, kind;
};

TEST_F(BackKey, AGrownFlowerGoesToTheBookForFree) {
  const RecordCase cases[] = {{4, 8, 5, 3}, {1, 2, 1, 0}, {12, 24, 20, 11}};
  for (const RecordCase& c : cases) {
    play(c.page);
    m().levels = c.levels;
    t.back();
    expectBackOnTheMenu();
    ASSERT_FALSE(m().flors.empty());
    // The newest record is at the front, so the loop can check it while older ones pile up behind.
    EXPECT_EQ(m().flors.front(), (std::vector<int>{c.kind, c.levels}));
    EXPECT_EQ(m().cues.front(), -1);
  }
  EXPECT_EQ(m().flors.size(), 3u);
}

TEST_F(BackKey, TheBigBattleIsRecordedAsKind12) {
  play(1);
  // Just the count is changed; two figures are really there. The halving rule would give 23 for 48
  // figures, but this battle has kind 12.
  m().s = 48;
  m().levels = 2;
  t.back();
  EXPECT_EQ(m().flors.front(), (std::vector<int>{12, 2}));
}

TEST_F(BackKey, AContactNotShownYetIsGivenBack) {
  play(1);
  m().score = 150;
  m().sge = true;  // a pot contact of this very frame took 50
  t.back();
  EXPECT_EQ(m().score, 200);
  EXPECT_FALSE(m().sge);
}

TEST_F(BackKey, AfterALossTheCrackedPotAndPanelGo) {
  play(2);
  m().levels = 3;
  m().goBroke();
  t.frames(1);
  ASSERT_TRUE(scene().find("bt0"));
  // Counted after goBroke, which has already written the level 3 flower.
  const size_t records = m().flors.size();
  t.back();
  expectBackOnTheMenu();
  EXPECT_FALSE(scene().find("cracks"));
  EXPECT_FALSE(scene().find("bt0"));
  EXPECT_EQ(m().flors.size(), records);  // recorded by the loss, not again
}

TEST_F(BackKey, OtherBattleStatesIgnoreIt) {
  own({0, 1});
  startBattle(1);
  t.back();
  EXPECT_EQ(m().stage, code::kVersus);
  t.frames(100);
  // The stage is set by hand, as the key's answer depends on it and not on how the battle got
  // there.
  m().stage = code::kCatching;
  t.back();
  EXPECT_EQ(m().stage, code::kCatching);
}

}  // namespace
}  // namespace bp::battle_test
