// When the hints of a new game and the nudge of a waiting talk show, tick by tick.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/hints.h"
#include "core/mainc.h"

namespace bp {
namespace {

GameView at(int stage, int ops = 0, bool overs = true, int caught = 0) {
  GameView v;
  v.stage = stage;
  v.ops = ops;
  v.overs = overs;
  v.caught = caught;
  return v;
}

Input tap() {
  Input in;
  in.pressed = true;
  return in;
}

// Runs `ticks` ticks of the same view, no input.
void hold(Hints& h, const GameView& v, int ticks) {
  for (int i = 0; i < ticks; ++i) h.tick(Input{}, v);
}

TEST(Hints, TheMoveHintShowsFromTheIntroUntilTheFirstTapOfPlay) {
  Hints h(true, true);
  hold(h, at(code::kMenu), 10);
  EXPECT_EQ(h.showing(), Hint::None);
  hold(h, at(code::kVersus), 50);
  EXPECT_EQ(h.showing(), Hint::Move);
  h.tick(tap(), at(code::kVersus));  // the intro takes no taps: still there
  EXPECT_EQ(h.showing(), Hint::Move);
  hold(h, at(code::kBattle), 30);
  EXPECT_EQ(h.showing(), Hint::Move);
  EXPECT_EQ(h.age(), 80) << "one hint from the intro on: its animation runs on";
  h.tick(tap(), at(code::kBattle));
  EXPECT_EQ(h.showing(), Hint::None);
  EXPECT_FALSE(h.moveDue());
  EXPECT_TRUE(h.catchDue());
}

TEST(Hints, ALostBattleHidesTheMoveHintAndTheNextBattleBringsItBack) {
  Hints h(true, false);
  hold(h, at(code::kBattle), 5);
  hold(h, at(code::kBattle, 1), 5);  // broke: the panel is up
  EXPECT_EQ(h.showing(), Hint::None);
  h.tick(tap(), at(code::kBattle, 1));  // a tap on the panel is not the tap the hint asks for
  EXPECT_TRUE(h.moveDue());
  hold(h, at(code::kBattle), 1);  // retried
  EXPECT_EQ(h.showing(), Hint::Move);
}

TEST(Hints, TheCatchHintShowsUntilTheFirstCatch) {
  Hints h(false, true);
  hold(h, at(code::kBattle), 5);
  EXPECT_EQ(h.showing(), Hint::None);
  hold(h, at(code::kCatching), 5);
  EXPECT_EQ(h.showing(), Hint::Catch);
  h.tick(tap(), at(code::kCatching));  // a miss
  EXPECT_EQ(h.showing(), Hint::Catch);
  h.tick(tap(), at(code::kCatching, 0, true, 1));
  EXPECT_EQ(h.showing(), Hint::None);
  EXPECT_FALSE(h.catchDue());
  hold(h, at(code::kCatching), 5);  // a later catching phase
  EXPECT_EQ(h.showing(), Hint::None);
}

TEST(Hints, HintsDoneShowNothingInLaterBattles) {
  Hints h(false, false);
  hold(h, at(code::kVersus), 5);
  hold(h, at(code::kBattle), 5);
  EXPECT_EQ(h.showing(), Hint::None);
  hold(h, at(code::kCatching), 5);
  EXPECT_EQ(h.showing(), Hint::None);
}

struct NudgeCase {
  const char* name;
  GameView view;
  bool shows;  // after three seconds of it
};

void PrintTo(const NudgeCase& c, std::ostream* os) {
  *os << c.name;
}

class HintsNudge : public ::testing::TestWithParam<NudgeCase> {};

TEST_P(HintsNudge, ATalkWaitingThreeSecondsForItsTapSaysTapToContinue) {
  Hints h(false, false);
  const NudgeCase& c = GetParam();
  hold(h, c.view, Hints::kNudgeTicks - 1);
  EXPECT_EQ(h.showing(), Hint::None) << "not before three seconds";
  h.tick(Input{}, c.view);
  EXPECT_EQ(h.showing(), c.shows ? Hint::Continue : Hint::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintsNudge,
    ::testing::Values(NudgeCase{"BossTalkBetweenActs", at(code::kBossTalk), true},
                      NudgeCase{"FigureTalkBetweenActs", at(code::kFigureTalk), true},
                      NudgeCase{"BossTalkInAnAct", at(code::kBossTalk, 0, false), false},
                      NudgeCase{"TheFall", at(code::kFall), false},
                      NudgeCase{"TheMenu", at(code::kMenu), false},
                      NudgeCase{"TheList", at(code::kList), false}),
    [](const ::testing::TestParamInfo<NudgeCase>& i) { return std::string(i.param.name); });

TEST(Hints, ATapSendsTheNudgeAwayAndTheWaitStartsAgain) {
  Hints h(false, false);
  hold(h, at(code::kFigureTalk), Hints::kNudgeTicks + 30);
  ASSERT_EQ(h.showing(), Hint::Continue);
  h.tick(tap(), at(code::kFigureTalk, 0, false));  // the tap starts the next act
  EXPECT_EQ(h.showing(), Hint::None);
  hold(h, at(code::kFigureTalk, 0, false), 90);
  hold(h, at(code::kFigureTalk), Hints::kNudgeTicks - 1);  // act over: waiting again
  EXPECT_EQ(h.showing(), Hint::None);
  h.tick(Input{}, at(code::kFigureTalk));
  EXPECT_EQ(h.showing(), Hint::Continue);
}

}  // namespace
}  // namespace bp
