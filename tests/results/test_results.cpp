// The results from the boss's walk-in to the menu: taps, bubbles, skips, the fall, the tally
// grid, the walk-offs, the end and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/results/results_fixture.h"

namespace bp {
namespace {

using testing::firstIds;
using testing::WonBattle;

// Plays the victory sequence up to the boss talk; not the first results unless asked.
void toBossTalk(WonBattle& w, const std::vector<int>& ids, bool firstResults = false) {
  // A win already on record for another page is enough to make these not the first results, so the
  // skip button will be there. Page 1's own counter, amts[0], is left for the victory sequence to
  // raise.
  if (!firstResults) w.m.amts[1] = 1;
  w.seat(ids);
  // Each runWhile returns at once if the stage is not the one it names, so the three calls must
  // follow the order of the sequence. A stage that sticks ends at the frame limit, which is why
  // callers check for kBossTalk themselves.
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
}

// Waits for the current act to end, then taps once.
void nextAct(WonBattle& w) {
  // A tap counts only once overs is set, so tapping earlier would be lost. The cap of 200 frames
  // turns an act that never ends into a failed expectation instead of a hang.
  for (int n = 0; !w.m.overs && n < 200; ++n) w.t.frames(1);
  w.tapAway();
}

TEST(ResultsTaps, TapsDuringAnActDoNothingAndTheTalksShowTwelveAndSevenBubbles) {
  WonBattle w;
  toBossTalk(w, {0, 1});
  ASSERT_EQ(w.m.stage, code::kBossTalk);
  for (int taps = 0; w.m.stage == code::kBossTalk && taps < 3000; ++taps) {
    const int acts = w.m.acts;
    const bool over = w.m.overs;
    const int clicks = w.t.clicks();
    w.tapAway();  // a tap every frame
    if (w.m.stage == code::kBossTalk) {
      EXPECT_EQ(w.m.acts, over ? acts + 1 : acts);
      EXPECT_EQ(w.t.clicks(), over ? clicks + 1 : clicks) << "only a tap the talk answers";
    }
  }
  EXPECT_EQ(w.m.stage, code::kFall);
  EXPECT_EQ(w.m.gg, 12);
  EXPECT_EQ(w.count("sps"), 12);
  for (int k = 0; k < 12; ++k) EXPECT_TRUE(w.scene.find(numbered("sp", k))) << k;
  w.runWhile(code::kFall);
  EXPECT_EQ(w.count("sps"), 0);
  w.runWhile(code::kTally);
  ASSERT_EQ(w.m.stage, code::kFigureTalk);
  EXPECT_EQ(w.m.gg, 0);
  w.talkThrough(code::kFigureTalk);
  EXPECT_EQ(w.m.stage, code::kLeave);
  EXPECT_EQ(w.m.gg, 7);
  EXPECT_EQ(w.count("sps"), 7);
}

TEST(ResultsTaps, OlderBubblesRiseAndFadeWhenANewOneAppears) {
  WonBattle w;
  toBossTalk(w, {0, 1});
  w.tapAway();  // act 0 shows bubble 0 where its template puts it
  // This handle is kept through the later acts to follow one bubble while newer ones appear.
  Obj first = w.scene.find("sp0");
  ASSERT_TRUE(first);
  EXPECT_EQ(first.tag(), "sps");
  const Vec3 at = w.c.speecha[0]->pos;
  EXPECT_EQ(first.pos(), at);
  nextAct(w);  // act 1: no bubble
  EXPECT_EQ(w.m.gg, 1);
  EXPECT_EQ(first.pos(), at);
  nextAct(w);  // act 2: bubble 1
  EXPECT_EQ(w.m.gg, 2);
  EXPECT_EQ(w.scene.find("sp1").pos(), w.c.speecha[1]->pos);
  // Each new bubble lifts the older ones by 0.7 and takes 25/255 off their alpha. Bubble 0 is thus
  // at +0.7 after bubble 1, and at +1.4 with alpha 1 - 50/255, about 0.80, after bubble 2.
  EXPECT_NEAR(first.pos().y, at.y + 0.7f, 1e-5);
  EXPECT_EQ(first.pos().x, at.x);
  EXPECT_NEAR(first.color().a, 1 - 25 / 255.f, 1e-6);
  nextAct(w);  // act 3: none
  nextAct(w);  // act 4: bubble 2
  EXPECT_NEAR(first.pos().y, at.y + 1.4f, 1e-5);
  EXPECT_NEAR(first.color().a, 1 - 50 / 255.f, 1e-6);
}

TEST(ResultsSkip, TheFirstResultsHaveNoSkipButtonAndATapThereStartsTheNextAct) {
  WonBattle w;
  toBossTalk(w, {0, 1}, true);
  ASSERT_EQ(w.m.amts[0], 1);
  EXPECT_FALSE(w.scene.find("btp"));
  // The place comes from the template because no button is in the scene; tapSkip needs the object
  // to aim at.
  const Vec2 where = xy(w.c.btp->pos);
  w.t.tap(where);
  EXPECT_EQ(w.m.stage, code::kBossTalk);
  // A talk starts with acts at -1, so reaching 0 shows that the tap was taken as an ordinary one.
  EXPECT_EQ(w.m.acts, 0);
  w.talkThrough(code::kBossTalk);
  w.runWhile(code::kFall);
  w.runWhile(code::kTally);
  ASSERT_EQ(w.m.stage, code::kFigureTalk);
  EXPECT_FALSE(w.scene.find("btp"));
  for (int n = 0; !w.m.overs && n < 100; ++n) w.t.frames(1);
  w.t.tap(where);
  EXPECT_EQ(w.m.stage, code::kFigureTalk);
  EXPECT_EQ(w.m.acts, 0);
}

TEST(ResultsSkip, SkippingTheBossTalkMidActGoesToTheTally) {
  WonBattle w;
  toBossTalk(w, {5, 33, 36, 7});
  ASSERT_TRUE(w.scene.find("btp"));
  w.tapAway();
  nextAct(w);
  nextAct(w);  // act 2 playing, two bubbles up
  ASSERT_FALSE(w.m.overs);
  const int clicks = w.t.clicks();
  w.tapSkip();
  EXPECT_EQ(w.t.clicks(), clicks + 1);
  EXPECT_EQ(w.m.stage, code::kTally);
  EXPECT_EQ(w.m.gg, 0);
  EXPECT_EQ(w.m.acts, -1);
  EXPECT_TRUE(w.m.overs);
  EXPECT_EQ(w.m.wtalk, 0);
  EXPECT_EQ(w.count("sps"), 0);
  EXPECT_FALSE(w.scene.find("btp"));
  EXPECT_FALSE(w.scene.find("dags"));
  EXPECT_FALSE(w.scene.find("boss0"));
  EXPECT_FALSE(w.scene.find("flor"));
  EXPECT_EQ(w.count("boys1"), 0);  // the standing figures became the grid
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.scene.find(numbered("boysi", i))) << i;
}

TEST(ResultsSkip, SkippingTheBossTalkOfTheFortyEightFigureBattleReturnsToTheMenuAndSaves) {
  WonBattle w;
  toBossTalk(w, firstIds(48));
  w.m.chapter = 1;
  w.tapAway();
  w.tapSkip();
  EXPECT_EQ(w.m.stage, code::kMenu);
  EXPECT_TRUE(w.scene.find("menu"));
  EXPECT_FALSE(w.scene.find("boss0"));
  EXPECT_FALSE(w.scene.find("flor"));
  EXPECT_EQ(w.count("boys1"), 0);
  EXPECT_EQ(w.count("sps"), 0);
  EXPECT_FALSE(w.scene.find("boysi0"));  // no tally
  EXPECT_EQ(w.t.store.get("kgtg"), 1);
  // The battle of 48 is counted in slot 12, after slots 0 to 11 for the battles of 2 to 24
  // figures.
  EXPECT_EQ(w.t.store.get("amts12"), 1);
  // Chapter 1 moves on to 2 only with enough wins on the pages, and here they are far short, so it
  // is saved unchanged.
  EXPECT_EQ(w.t.store.get("chapter"), 1);
}

// The locks on entry and the stage expected after the skip. Equal values lead straight to the
// menu; lockn ahead of lockm, as in 5 and 4, leads to the lock animation.
struct SkipEnd {
  int lockn, lockm, stage;
};

void PrintTo(const SkipEnd& c, std::ostream* os) {
  *os << "lockn " << c.lockn << ", lockm " << c.lockm << ", to state " << c.stage;
}

class ResultsSkipFigureTalk : public ::testing::TestWithParam<SkipEnd> {};

TEST_P(ResultsSkipFigureTalk, SkippingTheFiguresTalkEndsTheResults) {
  WonBattle w;
  w.m.lockn = GetParam().lockn;
  w.m.lockm = GetParam().lockm;
  toBossTalk(w, {0, 1, 2, 3});
  w.tapSkip();
  w.runWhile(code::kTally);
  ASSERT_EQ(w.m.stage, code::kFigureTalk);
  // This starts act 0, so the skip that follows interrupts an act that is playing.
  w.tapAway();
  w.tapSkip();
  EXPECT_EQ(w.m.stage, GetParam().stage);
  for (const char* name : {"boysi0", "boysi3", "boys0", "boys1", "btp", "dags"})
    EXPECT_FALSE(w.scene.find(name)) << name;
  EXPECT_EQ(w.count("sps"), 0);
  EXPECT_TRUE(w.scene.find("menu"));
  EXPECT_EQ(w.t.store.get("lockn"), GetParam().lockn);
  EXPECT_EQ(w.t.store.get("kgtg"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, ResultsSkipFigureTalk,
                         ::testing::Values(SkipEnd{4, 4, code::kMenu},
                                           SkipEnd{5, 4, code::kLockAnim}),
                         [](const auto& info) {
                           return info.param.stage == code::kMenu ? "ToTheMenu"
                                                                  : "ToTheLockAnimation";
                         });

// The y of the lowest row and the number of rows, four figures to a row with the last one possibly
// short: 14 figures need 4 rows. From 12 figures on, the bottom row sinks as rows are added so
// that the top row stays at y = 0, as in -5 + 6 - 1 for 22.
struct GridCase {
  int figures;
  float bottomRow;
  int rows;
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.figures << " figures, bottom row " << c.bottomRow << ", " << c.rows << " rows";
}

class ResultsGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(ResultsGrid, RowsRiseFromTheBottomRowOfItsBattleSize) {
  const GridCase gc = GetParam();
  WonBattle w;
  std::vector<int> ids = firstIds(gc.figures);
  ids[0] = 33;  // in front
  ids[1] = 40;  // wears its item
  w.m.rn.clear();
  // The two reward figures must come from outside the battle, so at least two more must be owned
  // than take part; with 48 owned, even the battle of 24 leaves plenty. The emptied rm leaves no
  // new figure to win.
  for (int id = 0; id < 48; ++id) w.m.rn.push_back(id);  // enough owned figures for the draw
  w.m.rm.clear();
  toBossTalk(w, ids);
  w.tapSkip();  // the tally, then the first slide step in the same frame
  for (int i = 0; i < gc.figures; ++i) {
    Obj f = w.scene.find(numbered("boysi", i));
    ASSERT_TRUE(f) << i;
    // Column i % 4 and row i / 4, in whole numbers: figure 5 stands at x = 7.4, one row above the
    // bottom. The 6.4 is where the first column is after a single slide step.
    EXPECT_NEAR(f.pos().x, 6.4f + i % 4, 1e-5) << i;
    EXPECT_FLOAT_EQ(f.pos().y, gc.bottomRow + i / 4) << i;
    EXPECT_EQ(f.picture(), w.m.figurePicture(ids[i]));
  }
  EXPECT_FLOAT_EQ(w.scene.find(numbered("boysi", gc.figures - 1)).pos().y,
                  gc.bottomRow + gc.rows - 1);
  EXPECT_EQ(w.scene.find("boysi0").order(), 10);
  EXPECT_EQ(w.scene.find("boysi1/mask").picture(), w.m.maskPicture(40));
  EXPECT_FALSE(w.scene.find("byos0"));
  EXPECT_EQ(xy(w.scene.find("boys0").pos()), (Vec2{-2, -2}));
  EXPECT_EQ(xy(w.scene.find("boys1").pos()), (Vec2{-3, -2}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResultsGrid,
    ::testing::Values(GridCase{2, -2, 1}, GridCase{8, -2, 2}, GridCase{12, -2, 3},
                      GridCase{14, -3, 4}, GridCase{16, -3, 4}, GridCase{18, -4, 5},
                      GridCase{20, -4, 5}, GridCase{22, -5, 6}, GridCase{24, -5, 6}),
    [](const auto& info) { return "Figures" + std::to_string(info.param.figures); });

TEST(ResultsTally, RewardFiguresShowTheirPictureItemAndOrder) {
  WonBattle w;
  // Only 33 and 36 are owned outside the battle: the two owned reward figures are these.
  w.m.rn = {0, 1, 2, 3, 33, 36};
  w.m.rf = w.m.rn;
  toBossTalk(w, {0, 1, 2, 3});
  // Set after the victory sequence and before the tally draws: 0 selects the replay rule, which
  // shows owned figures and gains none.
  w.m.shows = 0;
  w.tapSkip();
  Obj a = w.scene.find("boys0"), b = w.scene.find("boys1");
  // The draw may give the two in either order, so they are told apart by picture before their
  // items and orders are checked.
  Obj in33 = a.picture() == w.m.figurePicture(33) ? a : b;
  Obj in36 = a.picture() == w.m.figurePicture(33) ? b : a;
  EXPECT_EQ(in33.order(), 10);
  EXPECT_FALSE(in33.find("mask"));
  EXPECT_EQ(in36.picture(), w.m.figurePicture(36));
  EXPECT_EQ(in36.find("mask").picture(), w.m.maskPicture(36));
  // The four figures of the battle plus the two drawn, which are added so that the second draw
  // cannot repeat the first.
  EXPECT_EQ(w.m.rgo.size(), 6u);
}

TEST(ResultsTally, TheGridSlidesInForFiftyFiveFrames) {
  WonBattle w;
  toBossTalk(w, {0, 1, 2, 3});
  w.tapSkip();  // slide step 1
  // The skip already took step 1, so 54 frames remain of the 55.
  EXPECT_EQ(w.runWhile(code::kTally), 54);
  EXPECT_EQ(w.m.stage, code::kFigureTalk);
  EXPECT_NEAR(w.scene.find("boysi0").pos().x, 1, 0.01f);
  EXPECT_TRUE(w.scene.find("dags"));
  EXPECT_TRUE(w.scene.find("btp"));
}

// Plays the boss talk to its end: code 6 begins.
void toFall(WonBattle& w, const std::vector<int>& ids) {
  toBossTalk(w, ids);
  // Jumps over the earlier acts: the tap raises acts to 19, the last act, which leaves the talk by
  // itself when it ends.
  w.m.acts = 18;
  w.tapAway();
  w.runWhile(code::kBossTalk);
}

class ResultsFall : public ::testing::TestWithParam<int> {};

TEST_P(ResultsFall, EveryFigureLandsWalksOffAndTheTallyFollows) {
  WonBattle w;
  toFall(w, firstIds(GetParam()));
  ASSERT_EQ(w.m.stage, code::kFall);
  // A landing has to be remembered, because the figure walks off afterwards and may be gone by the
  // end of the fall.
  std::vector<bool> landed(GetParam(), false);
  int frames = 0;
  while (w.m.stage == code::kFall && frames < 1500) {
    w.t.frames(1);
    ++frames;
    for (int i = 0; i < GetParam(); ++i) {
      Obj f = w.scene.find(numbered("boys", i));
      // The exact comparison is intended: a caught figure is put on the line at precisely this
      // height and loses its body, while one still falling would hardly ever match it.
      if (f && f.pos().y == -7.62f) {
        landed[i] = true;
        EXPECT_FALSE(f.hasBody());
      }
    }
  }
  EXPECT_EQ(w.m.stage, code::kTally);
  for (int i = 0; i < GetParam(); ++i) EXPECT_TRUE(landed[i]) << i;
  EXPECT_FALSE(w.scene.find("dags"));
  EXPECT_EQ(w.m.gg, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResultsFall, ::testing::Values(2, 4, 10, 16, 24),
                         [](const auto& info) { return "Figures" + std::to_string(info.param); });

TEST(ResultsFall, TheGroundHoldsAFigureJustBelowTheLineWhereItIsCaught) {
  WonBattle w;
  w.m.stage = code::kMenu;  // no fall rule running: only the physics
  w.scene.instantiate(w.c.dagall[3], "dags");
  Obj f = w.scene.instantiate(w.c.bby, "boys0");
  f.setPos(Vec2{-3, -5});
  BodyDesc body;
  body.kind = BodyKind::Dynamic;
  f.addBody(body);
  w.t.frames(240);
  // The resting place must be under the catching line at -7.62, or a figure could come to rest
  // above it and never be caught. The lower bound shows that the ground does hold it.
  EXPECT_LT(f.pos().y, -7.621f);
  EXPECT_GT(f.pos().y, -8.2f);
  EXPECT_NEAR(f.velocity().y, 0, 0.05f);
}

TEST(ResultsFall, TheFortyEightFigureBattleEndsAtTheMenuWithoutATally) {
  WonBattle w;
  // With both at 12 there is no lock left to animate, so the end can only be the menu.
  w.m.lockn = 12;
  w.m.lockm = 12;
  toFall(w, firstIds(48));
  w.runWhile(code::kFall, 3000);
  EXPECT_EQ(w.m.stage, code::kMenu);
  EXPECT_EQ(w.count("boys1"), 0);
  EXPECT_FALSE(w.scene.find("boysi0"));
  EXPECT_FALSE(w.scene.find("boss0"));
  EXPECT_FALSE(w.scene.find("dags"));
  EXPECT_TRUE(w.scene.find("menu"));
  EXPECT_EQ(w.t.store.get("amts12"), 1);
}

TEST(ResultsLeave, EveryoneWalksOffForOneHundredFramesThenTheMenu) {
  WonBattle w;
  toBossTalk(w, {0, 1, 2, 3});
  w.tapSkip();
  w.runWhile(code::kTally);
  // The tap raises acts to 8, the last act of the figures' talk, which then runs out without
  // further taps.
  w.m.acts = 7;
  w.tapAway();
  w.runWhile(code::kFigureTalk);
  ASSERT_EQ(w.m.stage, code::kLeave);
  // The act's last frame already took the first step.
  EXPECT_NEAR(w.scene.find("boys1").pos().x, -2.9f, 1e-5);
  // One step was taken in the frame that ended the talk, so 99 more make the hundred.
  EXPECT_EQ(w.runWhile(code::kLeave), 99);
  EXPECT_EQ(w.m.stage, code::kMenu);
  for (const char* name : {"boysi0", "boys0", "boys1", "dags"})
    EXPECT_FALSE(w.scene.find(name)) << name;
  EXPECT_EQ(w.count("sps"), 0);
  EXPECT_TRUE(w.scene.find("menu"));
}

struct EndCase {
  const char* name;
  int lockn, lockm, chapter, lowestWins;
  int stage, locks, chapterAfter;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class EndResults : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndResults, GoesToTheMenuOrTheLockAnimationAndSaves) {
  const EndCase e = GetParam();
  WonBattle w;
  w.m.lockn = e.lockn;
  w.m.lockm = e.lockm;
  w.m.chapter = e.chapter;
  w.m.amts.assign(13, 9);
  w.m.amts[4] = e.lowestWins;
  w.m.kgtg = 17;
  w.m.endresults();
  EXPECT_EQ(w.m.stage, e.stage);
  EXPECT_EQ(w.m.chapter, e.chapterAfter);
  EXPECT_TRUE(w.scene.find("menu"));
  // The locks shown are 12 - lockm, not 12 - lockn: with lockn 2 and lockm 1 there are 11, the
  // newly opened one still in place for its animation.
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(static_cast<bool>(w.scene.find("lock0" + std::to_string(k))), k < e.locks) << k;
  EXPECT_EQ(w.t.store.get("kgtg"), 17);
  EXPECT_EQ(w.t.store.get("lockn"), e.lockn);
  EXPECT_EQ(w.t.store.get("chapter"), e.chapterAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndResults,
    ::testing::Values(EndCase{"NewPageUnlocked", 2, 1, 0, 9, code::kLockAnim, 11, 0},
                      EndCase{"OlderPageWon", 5, 5, 0, 9, code::kMenu, 7, 0},
                      EndCase{"LastPageUnlocked", 12, 11, 0, 9, code::kLockAnim, 1, 0},
                      EndCase{"EightWinsEachOpenChapterTwo", 12, 12, 1, 8, code::kMenu, 0, 2},
                      EndCase{"SevenWinsStayInChapterOne", 12, 12, 1, 7, code::kMenu, 0, 1},
                      EndCase{"AllPagesOpenChapterZero", 12, 12, 0, 9, code::kMenu, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsRun, AFirstWinOfPageOneHasNoSkipGainsTwoFiguresUnlocksPageTwoAndSaves) {
  WonBattle w;
  ASSERT_EQ(w.m.rn, (std::vector<int>{0, 1}));
  // What the unlock rule leaves after the first win of page 1.
  w.m.lockn = 2;
  w.m.lockt = 1;
  // The value 1 marks an unlocking win, for which both reward figures are new.
  w.m.shows = 1;
  w.seat({1, 0});
  bool sawSkip = false;
  for (int n = 0; w.m.stage != code::kLockAnim && w.m.stage != code::kMenu && n < 20000; ++n) {
    // Looked up before each step, so a button that appears at any stage on the way is noticed.
    sawSkip = sawSkip || w.scene.find("btp");
    const int st = w.m.stage;
    if ((st == code::kBossTalk || st == code::kFigureTalk) && w.m.overs)
      w.tapAway();
    else
      w.t.frames(1);
  }
  EXPECT_FALSE(sawSkip);
  EXPECT_EQ(w.m.stage, code::kLockAnim);
  EXPECT_EQ(w.m.rn.size(), 4u);
  // Two figures moved from rm to rn: 2 + 2 owned and 48 - 4 still to win.
  EXPECT_EQ(w.m.rm.size(), 44u);
  EXPECT_EQ(w.m.showt, 1);
  EXPECT_EQ(w.t.store.get("rnc"), 4);
  EXPECT_EQ(w.t.store.get("rmc"), 44);
  EXPECT_EQ(w.t.store.get("lockn"), 2);
  EXPECT_EQ(w.t.store.get("amts0"), 1);
  EXPECT_EQ(w.t.store.get("kgtg"), 1);
  EXPECT_EQ(w.t.store.get("showt"), 1);
  w.runWhile(code::kLockAnim);
  EXPECT_EQ(w.m.stage, code::kMenu);
}

TEST(ResultsRun, AReplayOfPageOneOffersTheSkipButton) {
  WonBattle w;
  w.m.amts[0] = 1;  // page 1 was won once before
  w.m.lockn = 2;
  w.m.lockm = 2;
  w.m.lockt = 1;
  // Figures 3 and 2 are owned but not in the battle, which gives the replay's draw exactly the two
  // it needs.
  w.m.rn = {3, 2, 1, 0};
  w.m.rf = w.m.rn;
  w.seat({1, 0});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  EXPECT_TRUE(w.scene.find("btp"));
  w.tapSkip();
  w.runWhile(code::kTally);
  EXPECT_TRUE(w.scene.find("btp"));
  w.tapSkip();
  EXPECT_EQ(w.m.stage, code::kMenu);
  EXPECT_EQ(w.m.rn.size(), 4u);  // a replay gains nothing
}

TEST(ResultsFall, AFigureThatIsNotThereHoldsNobodyUp) {
  testing::WonBattle w;
  toFall(w, {0, 1, 2, 3});
  // Removed once the fall has begun, so the rule has to cope with a gap in the numbering rather
  // than wait for a landing that cannot come.
  w.scene.destroy("boys2");
  w.runWhile(code::kFall, 2000);
  EXPECT_EQ(w.m.stage, code::kTally);
  // The later figure keeps its own index in the grid; the gap is not closed up.
  EXPECT_TRUE(w.scene.find("boysi3"));
  EXPECT_FALSE(w.scene.find("boysi2"));  // nothing to copy
  w.runWhile(code::kTally, 200);
  EXPECT_EQ(w.m.stage, code::kFigureTalk);
}

}  // namespace
}  // namespace bp
