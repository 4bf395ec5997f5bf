// The acts of the two results talks: how long each lasts and which face parts it shows, played
// from the tap that starts it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/results/results_fixture.h"

namespace bp {
namespace {

using testing::WonBattle;

// A face part and the draw order it must have. "*/x" is part x of every battle figure,
// "T/x" of both reward figures, "G/x" of every grid figure; other paths are taken as they are.
struct Check {
  // A path template rather than a path: expand turns its first character into one or more object
  // names and leaves the rest as it is.
  std::string part;
  // In the tables a part that is swapped out has -1, while the eye or mouth that replaces it has 9
  // or 11. The talk mark goes between 12 and 0.
  int order;
};

struct ActCase {
  int act;
  int endFrame;  // the frame, counting the tap's, in which the act is over
  // Checked right after the tap's frame, and only if the act lasts longer than one frame.
  std::vector<Check> first;
  // Checked in the frame in which overs turns true. A part listed in first but left out here is
  // simply not checked at the end.
  std::vector<Check> end;
};

void PrintTo(const ActCase& c, std::ostream* os) {
  *os << "act " << c.act << ", over in frame " << c.endFrame;
}

std::string actName(const ::testing::TestParamInfo<ActCase>& info) {
  return "Act" + std::to_string(info.param.act);
}

std::vector<std::string> expand(const std::string& part, int s) {
  auto each = [&](const char* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(numbered(prefix, i) + part.substr(1));
    return out;
  };
  if (part.rfind("*/", 0) == 0) return each("boys", s);
  // The count is fixed at two, whatever the size of the battle, because there are two reward
  // figures; the other two markers follow s.
  if (part.rfind("T/", 0) == 0) return each("boys", 2);
  if (part.rfind("G/", 0) == 0) return each("boysi", s);
  return {part};
}

void expectOrders(WonBattle& w, const std::vector<Check>& checks, const char* when) {
  for (const Check& c : checks)
    for (const std::string& path : expand(c.part, w.m.s)) {
      Obj o = w.scene.find(path);
      // A missing object ends this function before order() is asked of it. The fatal assertion
      // returns only from here, so the calling test carries on with its next step.
      ASSERT_TRUE(o) << path;
      EXPECT_EQ(o.order(), c.order) << path << " " << when;
    }
}

// Plays act k from its tap and checks its first frame, its length and its last frame.
void playAct(WonBattle& w, const ActCase& a) {
  // Poses as the end of the act before, so that the tap moves on to the wanted one. For act 0 this
  // gives -1, the value acts also has after a talk has handed over.
  w.m.acts = a.act - 1;
  w.m.overs = true;
  w.tapAway();
  ASSERT_EQ(w.m.acts, a.act);
  // The tap has already played the act's first frame, so the count starts at 1: an act with
  // endFrame 20 needs 19 more frames.
  int frames = 1;
  if (a.endFrame > 1) {
    EXPECT_FALSE(w.m.overs) << "act " << a.act << " over in its first frame";
    expectOrders(w, a.first, "in the first frame");
  }
  // The cap ends the loop for an act that never finishes; the length check below then fails with
  // 1000 frames.
  while (!w.m.overs && frames < 1000) {
    w.t.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, a.endFrame) << "act " << a.act;
  // Both counters must be back at zero in the very frame that ends the act, so that the next act
  // starts counting from nothing.
  EXPECT_EQ(w.m.wtalk, 0);
  EXPECT_EQ(w.m.wtime, 0);
  expectOrders(w, a.end, "at the end");
}

// The boss speaking: mark in front, open mouth in place of the closed one. Its counterpart below
// is the state a spoken line must end in.
const std::vector<Check> kBossLineOpen = {
    {"boss0/ding01", 12}, {"boss0/mou00", -1}, {"boss0/mou01", 9}};
const std::vector<Check> kBossLineClosed = {
    {"boss0/ding01", 0}, {"boss0/mou00", 9}, {"boss0/mou01", -1}};

// The talk with the boss, with four battle figures.
class BossTalkActs : public ::testing::TestWithParam<ActCase> {};

// Each case builds its own battle and jumps straight to its act, so the faces are those the stage
// set up and not those that earlier acts would have left. The tables must hold from that start.
TEST_P(BossTalkActs, LastsItsFramesAndShowsItsParts) {
  WonBattle w;
  w.m.amts[1] = 1;  // not the first results
  w.seat({3, 9, 36, 20});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  ASSERT_EQ(w.m.stage, code::kBossTalk);
  playAct(w, GetParam());
  EXPECT_EQ(w.m.stage, code::kBossTalk);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, BossTalkActs,
    ::testing::Values(
        ActCase{0, 25, kBossLineOpen, kBossLineClosed},
        ActCase{1, 20, {{"*/ding00", 12}, {"*/eye2", -1}, {"*/eye1", 11}}, {{"*/ding00", 0}}},
        ActCase{2, 90, kBossLineOpen, kBossLineClosed},
        ActCase{3,
                15,
                {{"*/ding00", 12}, {"*/eye1", -1}, {"*/eye4", 11}},
                {{"*/ding00", 0}, {"*/eye1", 11}, {"*/eye4", -1}}},
        ActCase{4,
                90,
                {{"boss0/eye00", -1}, {"boss0/eye01", 9}, {"boss0/ding01", 12}, {"boss0/mou01", 9}},
                {{"boss0/eye01", 9}, {"boss0/ding01", 0}, {"boss0/mou00", 9}}},
        ActCase{5, 20, {{"*/ding00", 12}, {"*/mou3", 9}}, {{"*/ding00", 0}, {"*/mou3", 9}}},
        ActCase{6,
                90,
                {{"*/ding00", 12}, {"*/mou3", -1}, {"*/mou4", 9}},
                {{"*/ding00", 0}, {"*/mou3", 9}, {"*/mou4", -1}}},
        ActCase{7,
                20,
                {{"boss0/ding01", 12}, {"boss0/eye01", -1}, {"boss0/eye02", 9}},
                {{"boss0/ding01", 0}, {"boss0/eye02", 9}}},
        ActCase{8, 90, kBossLineOpen, kBossLineClosed},
        ActCase{9,
                20,
                {{"*/ding00", 12}, {"*/eye1", -1}, {"*/mou3", -1}, {"*/eye3", 11}, {"*/mou5", 9}},
                {{"*/ding00", 0}, {"*/eye3", 11}}},
        ActCase{10,
                90,
                {{"*/mou5", -1}, {"*/mou4", 9}},
                {{"*/ding00", 0}, {"*/mou5", 9}, {"*/mou4", -1}}},
        ActCase{11,
                20,
                {{"boss0/ding01", 12}, {"boss0/eye02", -1}, {"boss0/eye03", 9}},
                {{"boss0/ding01", 0}}},
        ActCase{12, 90, kBossLineOpen, kBossLineClosed},
        ActCase{13,
                20,
                {{"*/ding00", 12}, {"*/eye1", 11}, {"*/eye3", -1}, {"*/mou5", -1}},
                {{"*/ding00", 0}}},
        ActCase{14, 90, kBossLineOpen, kBossLineClosed},
        ActCase{15, 20, {{"*/ding00", 12}, {"*/mou6", 9}}, {{"*/ding00", 0}}},
        ActCase{16, 90, {{"*/mou6", -1}, {"*/mou7", 9}}, {{"*/mou6", 9}, {"*/mou7", -1}}},
        ActCase{17, 20, kBossLineOpen, kBossLineClosed},
        ActCase{18,
                25,
                {{"*/ding00", 12}, {"*/mou6", -1}, {"*/mou7", 9}},
                {{"*/ding00", 0}, {"*/mou6", 9}, {"*/mou7", -1}}}),
    actName);

// The tap moves acts from 18 to 19 and plays frame 1, so 18 more frames give frame 19, the last
// with the mark in front. Both edges, 19 to 20 and 24 to 25, are tested from each side.
TEST(BossTalkActs, TheLastActHidesTheMarkFromItsTwentiethFrameAndHandsOverToTheFall) {
  WonBattle w;
  w.m.amts[1] = 1;
  w.seat({3, 9, 36, 20});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  // The skip button has to exist before the act, or its absence after the handover would prove
  // nothing.
  ASSERT_TRUE(w.scene.find("btp"));
  w.m.acts = 18;
  w.tapAway();
  EXPECT_EQ(w.scene.find("boss0/ding01").order(), 12);
  EXPECT_EQ(w.scene.find("boss0/eye00").order(), 9);
  EXPECT_EQ(w.scene.find("boss0/eye03").order(), -1);
  w.t.frames(18);  // frame 19
  EXPECT_EQ(w.scene.find("boss0/ding01").order(), 12);
  w.t.frames(1);  // frame 20
  EXPECT_EQ(w.scene.find("boss0/ding01").order(), 0);
  w.t.frames(4);  // frame 24
  EXPECT_EQ(w.m.stage, code::kBossTalk);
  // Read one frame before the handover, while the figures still stand, as the height to measure
  // the fall from.
  const float standingY = w.scene.find("boys0").pos().y;
  w.t.frames(1);  // frame 25
  EXPECT_EQ(w.m.stage, code::kFall);
  // The talk leaves acts at -1 and overs true, the same state playAct sets up for act 0, so the
  // next talk can begin with a tap.
  EXPECT_EQ(w.m.acts, -1);
  EXPECT_TRUE(w.m.overs);
  EXPECT_EQ(w.m.wtalk, 0);
  EXPECT_FALSE(w.scene.find("btp"));
  w.t.frames(5);  // they have bodies now, and fall
  EXPECT_LT(w.scene.find("boys0").pos().y, standingY - 0.03f);
  for (int i = 0; i < 4; ++i) EXPECT_LT(w.scene.find(numbered("boys", i)).velocity().y, 0) << i;
}

// The figures' talk: the two reward figures and a grid of six.
class FigureTalkActs : public ::testing::TestWithParam<ActCase> {};

// Takes the battle through the stages in their order and skips the boss's talk. The earlier win
// set in amts is what makes the skip button appear, so it must come before the stages run. The
// returned pointer is the argument's own address; nothing new is owned.
WonBattle* reachFigureTalk(WonBattle& w) {
  w.m.amts[1] = 1;
  w.seat({3, 9, 36, 20, 33, 41});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  w.tapSkip();
  w.runWhile(code::kTally);
  return &w;
}

TEST_P(FigureTalkActs, LastsItsFramesAndShowsItsParts) {
  WonBattle w;
  reachFigureTalk(w);
  ASSERT_EQ(w.m.stage, code::kFigureTalk);
  playAct(w, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Acts, FigureTalkActs,
    ::testing::Values(
        ActCase{0,
                90,
                {{"T/ding00", 12}, {"T/mou0", -1}, {"T/mou8", 9}},
                {{"T/ding00", 0}, {"T/mou0", 9}, {"T/mou8", -1}}},
        ActCase{1,
                90,
                {{"G/ding00", 12}, {"G/mou6", -1}, {"G/mou7", 9}},
                {{"G/ding00", 0}, {"G/mou6", 9}, {"G/mou7", -1}}},
        ActCase{2,
                20,
                {{"T/ding00", 12}, {"T/mou0", -1}, {"T/eye5", -1}, {"T/eye6", 11}, {"T/mou9", 9}},
                {{"T/ding00", 0}, {"T/eye6", 11}}},
        ActCase{3, 90, {{"T/mou9", -1}, {"T/mou10", 9}}, {{"T/mou9", 9}, {"T/mou10", -1}}},
        ActCase{4,
                20,
                {{"G/ding00", 12}, {"G/mou6", -1}, {"G/eye1", -1}, {"G/eye7", 11}, {"G/mou9", 9}},
                {{"G/ding00", 0}}},
        ActCase{5, 20, {{"T/ding00", 12}, {"T/mou9", -1}, {"T/mou0", 9}}, {{"T/ding00", 0}}},
        ActCase{6, 90, {{"T/mou0", -1}, {"T/mou8", 9}}, {{"T/mou0", 9}, {"T/mou8", -1}}},
        ActCase{7,
                20,
                {{"G/ding00", 12}, {"G/mou9", -1}, {"G/eye7", -1}, {"G/eye6", 11}, {"G/mou0", 9}},
                {{"G/ding00", 0}}}),
    actName);

// Frames add up from the tap: 1 + 18 = 19, then 20, then 20 + 49 = 69, then 70. The mark and the
// mouth change at frame 20, but the stage holds for another 50 frames.
TEST(FigureTalkActs, TheLastActLastsSeventyFramesThenEveryoneLeaves) {
  WonBattle w;
  reachFigureTalk(w);
  ASSERT_TRUE(w.scene.find("btp"));
  w.m.acts = 7;
  w.tapAway();  // frame 1
  expectOrders(w, {{"G/ding00", 12}, {"G/mou0", -1}, {"G/mou8", 9}}, "frame 1");
  w.t.frames(18);  // frame 19
  expectOrders(w, {{"G/ding00", 12}}, "frame 19");
  w.t.frames(1);  // frame 20
  expectOrders(w, {{"G/ding00", 0}, {"G/mou0", 9}, {"G/mou8", -1}}, "frame 20");
  w.t.frames(49);  // frame 69
  EXPECT_EQ(w.m.stage, code::kFigureTalk);
  w.t.frames(1);  // frame 70
  EXPECT_EQ(w.m.stage, code::kLeave);
  EXPECT_EQ(w.m.acts, -1);
  EXPECT_TRUE(w.m.overs);
  EXPECT_FALSE(w.scene.find("btp"));
}

// Act -1 is the resting value between acts, and 20 is the first after the boss's last act, 19. The
// 200 frames outlast the longest act, 90, so one that could end would have done so.
TEST(TalkAnimation, ActsOutsideTheTablesAnimateNothingAndNeverEnd) {
  WonBattle w;
  w.seat({0, 1});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  for (int act : {-1, 20, 99}) {
    w.m.acts = act;
    // Cleared by hand, since a flag left true from before would hide whether these acts ever set
    // it.
    w.m.overs = false;
    w.t.frames(200);
    EXPECT_FALSE(w.m.overs) << act;
    EXPECT_EQ(w.m.wtalk, 0) << act;
    EXPECT_EQ(w.m.stage, code::kBossTalk);
  }
}

TEST(TalkAnimation, ATalkLineOpensTheMouthForFifteenFramesOfEachThirty) {
  WonBattle w;
  w.seat({0, 1});
  w.runWhile(code::kVictoryFade);
  w.runWhile(code::kRebuild);
  w.runWhile(code::kBossWalk);
  w.m.acts = 1;
  w.tapAway();  // act 2: the boss talks
  std::string seen;
  for (int f = 1; f <= 90; ++f) {
    seen += w.scene.find("boss0/mou01").order() == 9 ? 'o' : '-';
    // The state is read before stepping, so the first character belongs to the tap's frame. No
    // step follows the 90th reading, which leaves overs to be checked in frame 90 itself.
    if (f < 90) w.t.frames(1);
  }
  // The mouth is open in frames 1 to 15, 31 to 45 and 61 to 75.
  const std::string cycle = std::string(15, 'o') + std::string(15, '-');
  EXPECT_EQ(seen, cycle + cycle + cycle);
  EXPECT_TRUE(w.m.overs);
}

}  // namespace
}  // namespace bp
