/*
 * Checks the frame loop by swapping the handlers of each state code for recording callbacks,
 * running whole frames and comparing the log with the expected order. The recorder goes in after
 * start(), and a test then overrides single slots to change the code in mid-frame or to leave a
 * phase empty. The last two tests clear the slots and watch flags and a timer on MainC instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;

// Replaces every slot with recorders so the order and dispatch of the phases can be seen.
struct Recorder {
  std::string log;
  // The callbacks keep this and a reference to m, so the recorder must not move and both must
  // outlive the frames that are run.
  void install(MainC& m) {
    m.slots.clear();
    m.otherStep = [this, &m] { log += "other" + std::to_string(m.stage) + " "; };
    for (int c : kStateCodes) {
      StateSlots& s = m.slots[c];
      s.back = [this, c] { log += "back" + std::to_string(c) + " "; };
      s.tap = [this, c] { log += "tap" + std::to_string(c) + " "; };
      s.hold = [this, c] { log += "hold" + std::to_string(c) + " "; };
      s.release = [this, c] { log += "release" + std::to_string(c) + " "; };
      s.step = [this, c] { log += "step" + std::to_string(c) + " "; };
    }
  }
};

TEST(FrameLoop, PhasesRunInOrderAndReadTheCodeWhenTheyRun) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  Recorder r;
  r.install(m);
  // The battle's back key returns to the menu; the tap of the same frame goes to the menu.
  m.stage = 3;
  m.slots[3].back = [&] {
    r.log += "back3 ";
    m.stage = 1;
  };
  Input in;
  in.back = true;
  in.pressed = true;
  in.held = true;  // ignored: pressed wins
  t.game->frame(in);
  EXPECT_EQ(r.log, "back3 tap1 step1 ");
}

TEST(FrameLoop, BattleSkipsPhaseFourAndCountsTwoFigureFrames) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  Recorder r;
  r.install(m);
  m.stage = 3;
  // With s at 2 three frames bring sts to 3; with s at 4 one more frame leaves it there. The empty
  // log shows that neither step3 nor otherStep ran.
  m.s = 2;
  t.frames(3);
  EXPECT_EQ(r.log, "");
  EXPECT_EQ(m.sts, 3);
  m.s = 4;
  t.frames(1);
  EXPECT_EQ(m.sts, 3);
}

TEST(FrameLoop, OnePointerEventPerFrameAndOtherStepForCodesWithoutStep) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  Recorder r;
  r.install(m);
  m.slots.erase(22);
  // Indexing after the erase makes a new entry with no step, which is what sends the frame to
  // otherStep.
  m.slots[22].hold = [&] { r.log += "hold22 "; };
  m.slots[22].release = [&] { r.log += "release22 "; };
  m.stage = 22;
  Input held;
  held.held = true;
  t.game->frame(held);
  Input up;
  up.released = true;
  t.game->frame(up);
  EXPECT_EQ(r.log, "hold22 other22 release22 other22 ");
}

TEST(FrameLoop, ATapThatChangesTheCodeRunsTheNewCodesStepInTheSameFrame) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  Recorder r;
  r.install(m);
  m.stage = 1;
  m.slots[1].tap = [&] {
    r.log += "tap1 ";
    m.stage = 2;
  };
  t.tap({0, 0});
  EXPECT_EQ(r.log, "tap1 step2 ");
}

TEST(FrameLoop, GrowthAndScoreDisplaysRunOnTheirFlags) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  m.slots.clear();
  m.otherStep = nullptr;
  m.sge0 = true;
  m.sge = true;
  t.frames(1);
  EXPECT_FALSE(m.sge0);
  EXPECT_FALSE(m.sge);
}

TEST(FrameLoop, NoticeTimerHidesTheNoticeAfter120Frames) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  m.slots.clear();
  m.stage = 1;
  m.ts = 1;
  t.scene().find("text00").setOrder(5);
  // ts starts at 1, so 118 frames bring it to 119; the next one ends the count, setting ts and the
  // order of text00 back to 0.
  t.frames(118);
  EXPECT_EQ(m.ts, 119);
  EXPECT_EQ(t.scene().find("text00").order(), 5);
  t.frames(1);
  EXPECT_EQ(m.ts, 0);
  EXPECT_EQ(t.scene().find("text00").order(), 0);
}

}  // namespace
}  // namespace bp
