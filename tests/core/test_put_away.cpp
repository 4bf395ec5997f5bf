// Putting the game away (the window closed, the app sent to the background) in each state, then
// opening it again: the reopened game holds what the player would have held after leaving that
// state for the menu, the running game goes on untouched, and when it does reach the menu it
// stands exactly where a twin game that never was put away stands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "tests/results/results_fixture.h"
#include "tests/support/child.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::firstIds;
using testing::TestGame;
using testing::WonBattle;

using Stored = std::vector<std::pair<std::string, int>>;

Stored storedOf(const Store& s) {
  return {s.values().begin(), s.values().end()};
}

// The progress a restart loads, and what the results' reward draw gives.
struct Progress {
  int score, kgad, kgbk, kgtg, lockn, lockt, chapter;
  std::vector<int> amts, cues;
  std::vector<std::vector<int>> flors;
  std::vector<int> rn, rm, kidy;
  int showt;
};

Progress progressOf(const MainC& m) {
  return {m.score, m.kgad, m.kgbk,  m.kgtg, m.lockn, m.lockt, m.chapter,
          m.amts,  m.cues, m.flors, m.rn,   m.rm,    m.kidy,  m.showt};
}

// Starts a game on what a store holds, as the next start of the app does.
Progress reopened(const Store& s) {
  TestGame again(storedOf(s));
  again.start();
  return progressOf(again.m());
}

void expectCounted(const Progress& got, const Progress& want, const std::string& what) {
  EXPECT_EQ(got.score, want.score) << what;
  EXPECT_EQ(got.kgad, want.kgad) << what;
  EXPECT_EQ(got.kgbk, want.kgbk) << what;
  EXPECT_EQ(got.kgtg, want.kgtg) << what;
  EXPECT_EQ(got.amts, want.amts) << what;
  EXPECT_EQ(got.lockn, want.lockn) << what;
  EXPECT_EQ(got.lockt, want.lockt) << what;
  EXPECT_EQ(got.chapter, want.chapter) << what;
  EXPECT_EQ(got.flors, want.flors) << what;
  EXPECT_EQ(got.cues, want.cues) << what;
}

void expectFigures(const Progress& got, const Progress& want, const std::string& what) {
  EXPECT_EQ(got.rn, want.rn) << what;
  EXPECT_EQ(got.rm, want.rm) << what;
  EXPECT_EQ(got.kidy, want.kidy) << what;
  EXPECT_EQ(got.showt, want.showt) << what;
}

// The collection after a tally's draw from `before`: as many figures gained as the twin's draw
// gained, each one taken from the figures not yet owned and put in front, the rest unchanged.
void expectWholeDraw(const Progress& got, const Progress& before, const Progress& want,
                     const std::string& what) {
  ASSERT_EQ(got.rn.size(), want.rn.size()) << what;
  const size_t gained = got.rn.size() - before.rn.size();
  EXPECT_EQ(std::vector<int>(got.rn.begin() + gained, got.rn.end()), before.rn) << what;
  for (size_t i = 0; i < gained; ++i)
    EXPECT_NE(std::find(before.rm.begin(), before.rm.end(), got.rn[i]), before.rm.end()) << what;
  std::vector<int> all = got.rn;
  all.insert(all.end(), got.rm.begin(), got.rm.end());
  std::sort(all.begin(), all.end());
  std::vector<int> ids(48);
  for (int i = 0; i < 48; ++i) ids[i] = i;
  EXPECT_EQ(all, ids) << what << ": every figure once";
  EXPECT_EQ(got.kidy, want.kidy) << what;
  EXPECT_EQ(got.showt, want.showt) << what;
}

bool atMenu(const MainC& m) {
  return m.stage == code::kMenu || m.stage == code::kLockAnim;
}

// ---- Ways into the battle states, played from a start on `stored` -----------------------------

void toMenu(TestGame& t) {
  for (int f = 0; f < 2000 && t.m().stage != code::kMenu; ++f) t.frames(1);
  ASSERT_EQ(t.m().stage, code::kMenu);
}

void startPageOne(TestGame& t) {
  toMenu(t);
  t.tap(xy(t.scene().find("menu/f1").pos()));
  ASSERT_EQ(t.m().stage, code::kVersus);
}

void inPlay(TestGame& t, int levels) {
  startPageOne(t);
  t.frames(100);
  ASSERT_EQ(t.m().stage, code::kBattle);
  t.m().levels = levels;  // the flower has grown this far
}

// The pot is put on a figure until the score runs out.
void lose(TestGame& t) {
  for (int f = 0; f < 600 && t.m().ops == 0; ++f)
    t.tap(xy(t.scene().find("boys0").pos()) + Vec2{0, 0.2f});
  ASSERT_EQ(t.m().ops, 1);
}

void watchPanelAd(TestGame& t) {
  t.tap(xy(t.scene().find("bt0/bt4").pos()));
  ASSERT_TRUE(t.ads.covering());
  t.ads.tick();  // watched to the end
  ASSERT_FALSE(t.ads.covering());
  t.frames(1);  // the reward is shown
}

// A page of the book holding a lost flower of the battle of 2 at level 5 (price 100).
Stored oneLostFlower(int score) {
  TestGame t;
  t.start();
  t.m().score = score;
  t.m().flors = {{0, 5}};
  t.m().cues = {5};
  t.m().savebook();
  return storedOf(t.store);
}

void replantFromBook(TestGame& t) {
  toMenu(t);
  t.tap(xy(t.scene().find("menu/b1").pos()));
  t.tap(xy(t.scene().find("bt2").pos()));
  t.tap(xy(t.scene().find("bt4").pos()));
  ASSERT_EQ(t.m().stage, code::kVersus);
}

struct BattleCase {
  const char* what;
  std::function<Stored()> stored;
  std::function<void(TestGame&)> reach;
  std::function<void(TestGame&)> leave;  // the way to the menu from there
};

TEST(PutAway, EachBattleStateKeepsWhatLeavingForTheMenuKeeps) {
  auto none = [] { return Stored{}; };
  auto back = [](TestGame& t) { t.back(); };
  const BattleCase cases[] = {
      {"battle in play, nothing grown", none, [](TestGame& t) { inPlay(t, 0); }, back},
      {"battle in play, flower at level 5", none, [](TestGame& t) { inPlay(t, 5); }, back},
      {"lost at level 3, panel shown", none,
       [](TestGame& t) {
         inPlay(t, 3);
         lose(t);
       },
       back},
      {"score 0, lost, +200 ad watched", [] { return oneLostFlower(0); },
       [](TestGame& t) {
         inPlay(t, 0);
         lose(t);
         watchPanelAd(t);
       },
       back},
      {"versus intro of a paid replant", [] { return oneLostFlower(300); }, replantFromBook,
       [](TestGame& t) {
         t.frames(100);
         t.back();
       }},
  };
  for (const auto& c : cases) {
    TestGame put(c.stored()), twin(c.stored());
    put.start();
    twin.start();
    c.reach(put);
    c.reach(twin);
    const Progress before = progressOf(put.m());
    const int stage = put.m().stage;

    put.m().putAway();
    EXPECT_EQ(put.m().stage, stage) << c.what;
    expectCounted(progressOf(put.m()), before,
                  std::string(c.what) + ": the game goes on as it was");

    c.leave(twin);
    ASSERT_TRUE(atMenu(twin.m())) << c.what;
    const Progress left = progressOf(twin.m());
    expectCounted(reopened(put.store), left, c.what);
    expectFigures(reopened(put.store), left, c.what);

    // Left later the same way, the running game stands where its twin stands: nothing twice.
    c.leave(put);
    put.m().savebook();
    expectCounted(reopened(put.store), left, std::string(c.what) + ", left after all");
  }
}

TEST(PutAway, TheIssuesCaseTheAdRewardOfALostBattleIsThereAfterTheClose) {
  TestGame t(oneLostFlower(0));
  t.start();
  inPlay(t, 0);
  lose(t);
  watchPanelAd(t);
  t.m().putAway();
  const Progress p = reopened(t.store);
  EXPECT_EQ(p.score, 200);
  EXPECT_EQ(p.kgad, 1);
  EXPECT_EQ(p.kgbk, 1);
}

TEST(PutAway, CatchingKeepsTheFullGrownFlowerAsABattleLeftInPlay) {
  TestGame t;
  t.start();
  inPlay(t, 26);
  winBattle(t.m());
  ASSERT_EQ(t.m().stage, code::kCatching);
  const Progress before = progressOf(t.m());
  t.m().putAway();
  expectCounted(progressOf(t.m()), before, "the running game");
  const Progress p = reopened(t.store);
  EXPECT_EQ(p.flors, (std::vector<std::vector<int>>{{0, 26}}));
  EXPECT_EQ(p.cues, (std::vector<int>{-1}));
  EXPECT_EQ(p.score, before.score);
  EXPECT_EQ(p.kgtg, before.kgtg);
  EXPECT_EQ(p.lockn, before.lockn) << "the battle is not won until every figure is seated";
}

// ---- The victory and the results --------------------------------------------------------------

struct ResultsCase {
  const char* what;
  int figures;
  int stage;      // put away at this code …
  int framesIn;   // … this many frames after it began
  bool rewarded;  // the tally has drawn the reward figures
};

// The player owns figures 0 … n − 1.
void own(MainC& m, int n) {
  m.rn = m.rf = firstIds(n);
  m.rm.clear();
  for (int id = n; id < 48; ++id) m.rm.push_back(id);
}

// The battle won as the unlock rule leaves it: the first win of the newest page, with the
// figures the pages opened so far have brought.
void won(WonBattle& w, int figures) {
  MainC& m = w.m;
  own(m, figures);
  m.amts[1] = 1;  // not the first results: the talks can be skipped
  if (figures == 48) {
    // Every page unlocked and won 8 times, the grand battle 7: this win opens chapter 2.
    m.lockn = m.lockm = m.lockt = 12;
    m.chapter = 1;
    for (int& a : m.amts) a = 8;
    m.amts[12] = 7;
    m.shows = 2;
  } else if (figures == 24) {
    // The first win of the last page.
    m.lockn = m.lockm = m.lockt = 12;
    m.shows = 2;
  } else {
    m.lockm = figures / 2;
    m.lockn = figures / 2 + 1;
    m.lockt = figures / 2;
    m.shows = 1;
  }
  w.seat(firstIds(figures));
}

void playOn(WonBattle& w) {
  if (w.m.stage == code::kBossTalk || w.m.stage == code::kFigureTalk)
    w.talkThrough(w.m.stage);
  else
    w.t.frames(1);
}

void reach(WonBattle& w, int stage, int framesIn) {
  for (int n = 0; n < 20000 && w.m.stage != stage; ++n) playOn(w);
  ASSERT_EQ(w.m.stage, stage);
  for (int n = 0; n < framesIn; ++n) {
    w.t.frames(1);
    if (w.m.overs && (stage == code::kBossTalk || stage == code::kFigureTalk)) w.tapAway();
  }
  ASSERT_EQ(w.m.stage, stage);
}

void toMenu(WonBattle& w) {
  for (int n = 0; n < 20000 && !atMenu(w.m); ++n) playOn(w);
  ASSERT_TRUE(atMenu(w.m));
}

TEST(PutAway, EachVictoryAndResultsStateKeepsTheWinAndNothingTwice) {
  const ResultsCase cases[] = {
      {"victory fade", 2, code::kVictoryFade, 10, false},
      {"coin shower after the fade", 24, code::kVictoryFade, 130, false},
      {"pause and rebuild", 2, code::kRebuild, 10, false},
      {"boss walks in", 2, code::kBossWalk, 10, false},
      {"boss talk", 2, code::kBossTalk, 60, false},
      {"figures fall", 2, code::kFall, 10, false},
      {"tally slides in", 2, code::kTally, 10, true},
      {"figures' talk", 2, code::kFigureTalk, 60, true},
      {"results leave", 2, code::kLeave, 10, true},
      {"grand battle's boss talk", 48, code::kBossTalk, 60, false},
  };
  for (const auto& c : cases) {
    WonBattle put, twin;
    won(put, c.figures);
    won(twin, c.figures);
    reach(put, c.stage, c.framesIn);
    reach(twin, c.stage, c.framesIn);
    if (c.figures == 24 && c.stage == code::kVictoryFade) {
      ASSERT_LT(put.m.upd, -0.1f) << "the fade is over and the win counted";
    }
    const Progress before = progressOf(put.m);

    put.m.putAway();
    expectCounted(progressOf(put.m), before, std::string(c.what) + ": the game goes on as it was");
    expectFigures(progressOf(put.m), before, c.what);
    const Progress saved = reopened(put.t.store);

    toMenu(twin);
    const Progress left = progressOf(twin.m);
    expectCounted(saved, left, c.what);
    if (c.rewarded) {
      expectFigures(saved, left, c.what);
    } else {
      // Before the tally, its draw is made for the save: the two reward figures are there, new
      // ones in front of the collection as a tally puts them (which two is the draw's).
      expectWholeDraw(saved, before, left, c.what);
    }
    // As saved, before any repair of the next start: the newest page has its figures.
    EXPECT_EQ(put.t.store.get("rnc"), static_cast<int>(left.rn.size())) << c.what;
    EXPECT_GE(put.t.store.get("rnc"), 2 * put.t.store.get("lockn")) << c.what;

    // The game went on as if never put away: it draws what its twin draws, and saves it.
    toMenu(put);
    expectCounted(reopened(put.t.store), left, std::string(c.what) + ", played on to the menu");
    expectFigures(reopened(put.t.store), left, std::string(c.what) + ", played on to the menu");
  }
}

// ---- Screens with no way back of their own --------------------------------------------------

// Every code but the opening saves; the garden writes rm as the empty list it stands for there.
TEST(PutAway, EveryStateButTheOpeningSavesAndTheGardenItsHunt) {
  for (int code : kStateCodes) {
    TestGame t;
    t.start();
    MainC& m = t.m();
    m.stage = code;
    m.score = 777;
    m.rm = {9, 8};  // in the garden: the mystery figures already shown
    m.trgz1 = 2;
    m.gdj = 1;
    m.putAway();
    const auto& v = t.store.values();
    EXPECT_EQ(v.count("score") == 1, code != code::kOpening) << "code " << code;
    if (code == code::kOpening) continue;
    EXPECT_EQ(v.at("score"), 777);
    if (code == code::kGarden) {
      EXPECT_EQ(v.at("rmc"), 0) << "rm is written as the empty list it stands for";
      EXPECT_EQ(m.rm, (std::vector<int>{9, 8})) << "the garden goes on with its list";
      EXPECT_EQ(v.at("trgz1"), 2);
      EXPECT_EQ(v.at("gdj"), 1);
      EXPECT_EQ(v.at("tres"), 7);
    } else {
      EXPECT_EQ(v.at("rmc"), 2);
      EXPECT_EQ(v.count("trgz1"), 0u);
    }
  }
}

// ---- The app killed in the background -------------------------------------------------------

// As Android may do: the game is put away, then its process is killed without another word.
// The progress file read afterwards holds the ad's reward.
TEST(PutAway, AKillRightAfterPuttingAwayKeepsTheReward) {
  const std::string path = testing::freshTempDir("put_away_kill") + "/progress.db";
  {
    Store s;
    ASSERT_TRUE(s.open(path));
    s.write(oneLostFlower(0));
  }
  sharedContent();  // built before forking
  const testing::Child child = testing::forkChild([&](int fd) {
    TestGame t;
    if (!t.store.open(path)) _exit(2);
    t.start();
    inPlay(t, 0);
    lose(t);
    watchPanelAd(t);
    t.m().putAway();
    char done = 1;
    if (write(fd, &done, 1) != 1) _exit(3);
    pause();  // in the background until killed
  });
  ASSERT_GE(child.pid, 0);
  char done = 0;
  ASSERT_EQ(read(child.fd, &done, 1), 1);
  close(child.fd);
  kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  Store again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.get("score"), 200);
  EXPECT_EQ(again.get("kgad"), 1);
  EXPECT_EQ(again.get("kgbk"), 1);
}

}  // namespace
}  // namespace bp
