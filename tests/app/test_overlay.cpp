// What the overlay puts where: the speaker's reach, the notice's text and its fade.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/overlay.h"

namespace bp {
namespace {

Camera screen(int w, int h) {
  Camera c;
  c.screenW = w;
  c.screenH = h;
  // As start-up fits a screen taller than 9:16.
  if (w * 16 < h * 9) c.halfHeight = 5.4f * h / w;
  return c;
}

struct HitCase {
  const char* name;
  Vec2 world;
  bool hit;
};

void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

class SpeakerReach : public ::testing::TestWithParam<HitCase> {};

TEST_P(SpeakerReach, TheSpeakerAnswersAroundItselfAndNowhereAMenuTapUses) {
  for (Camera cam : {screen(1080, 1920), screen(412, 915), screen(540, 960)}) {
    Vec2 at = cam.worldToScreen(GetParam().world);
    EXPECT_EQ(speakerHit(cam, at), GetParam().hit) << cam.screenW << "x" << cam.screenH;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakerReach,
    ::testing::Values(
        HitCase{"Centre", kSpeakerCentre, true}, HitCase{"TheCornerItself", {-5.3f, 9.5f}, true},
        HitCase{"AboveTheWorldOnATallPhone", {-5.0f, 10.5f}, true},
        HitCase{"ItsRim", {kSpeakerCentre.x + kSpeakerRadius, kSpeakerCentre.y}, true},
        // Battle page 1's button, the nearest menu tap: its top edge.
        HitCase{"PageOneButton", {-3.47f, 7.76f}, false}, HitCase{"TheTitle", {-2.9f, 8.6f}, false},
        HitCase{"TheGardenGate", {-3.55f, 0.9f}, false},
        HitCase{"TheOtherCorner", {5.2f, 9.4f}, false}),
    [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST(Overlay, ANoticeFadesInStaysAndFadesOut) {
  EXPECT_GT(noticeAlpha(0), 0);
  EXPECT_LT(noticeAlpha(0), 255);
  EXPECT_EQ(noticeAlpha(kNoticeFadeTicks), 255);
  EXPECT_EQ(noticeAlpha(kNoticeTicks / 2), 255);
  EXPECT_LT(noticeAlpha(kNoticeTicks - 2), noticeAlpha(kNoticeTicks - kNoticeFadeTicks - 1));
  EXPECT_EQ(noticeAlpha(kNoticeTicks), 0);
}

TEST(Overlay, ANoticeIsTheMessagesFirstLineWithoutTheStoresFolder) {
  const std::string store = "/home/a/.local/share/bloompot/bloompot/progress.db";
  EXPECT_EQ(noticeText("progress store " + store +
                           " cannot be written (disk full); progress is kept in memory",
                       store),
            "Progress store progress.db cannot be written (disk full); progress is kept in "
            "memory");
  EXPECT_EQ(noticeText("the progress store was repaired:\n  kd0: 0 -> 80\n", store),
            "The progress store was repaired");
  EXPECT_EQ(noticeText("x", ""), "X");
}

TEST(Overlay, TheTapOfTheHandRepeatsAndTheNudgeHoldsStill) {
  EXPECT_EQ(hintPhase(Hint::Move, 3), hintPhase(Hint::Move, 3 + 75));
  EXPECT_EQ(hintPhase(Hint::Continue, 500), hintPhase(Hint::Continue, 900))
      << "a waiting screen is not redrawn for nothing";
  EXPECT_EQ(hintPhase(Hint::None, 7), 0);
}

}  // namespace
}  // namespace bp
