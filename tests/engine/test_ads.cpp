/*
 * Drives LocalAds in its two modes: headless, where one tick closes an ad, and windowed, where
 * ticks run a countdown and a press closes the card. show() puts an ad up, and its outcome reaches
 * the callback given to setOnClose(), which the fixture uses to write down each close. The AdFill
 * value decides whether an ad appears at all and whether it can earn a reward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads.h"

namespace bp {
namespace {

struct Closed {
  std::string scene, name;
  bool reward;
};

struct AdsTest : ::testing::Test {
  void watch(LocalAds& ads) {
    // The callback holds a pointer to the fixture, so the ads object must not call it after the
    // fixture is gone. The tests keep their LocalAds as a local variable for this.
    ads.setOnClose([this](const std::string& s, const std::string& n, bool r) {
      closes.push_back({s, n, r});
    });
  }
  std::vector<Closed> closes;
};

TEST_F(AdsTest, HeadlessAnswersAccordingToTheFill) {
  struct Case {
    AdFill fill;
    bool canShow;
    int closes;
    bool reward;
  };
  const Case cases[] = {{AdFill::Fill, true, 1, true},
                        {AdFill::Skip, true, 1, false},
                        {AdFill::None, false, 0, false}};
  for (const Case& c : cases) {
    closes.clear();
    LocalAds ads(c.fill, true);
    watch(ads);
    ads.init("app-key", "channel");
    EXPECT_TRUE(ads.initialised());
    EXPECT_EQ(ads.canShow("scene7"), c.canShow);
    ads.show("scene7");
    // The ad covers the game from show() on, but its close waits for the next tick.
    EXPECT_EQ(ads.covering(), c.canShow);
    EXPECT_TRUE(closes.empty()) << "closes between frames, not inside show()";
    ads.tick();
    EXPECT_FALSE(ads.covering());
    // An ASSERT, because closes[0] is read just below.
    ASSERT_EQ(static_cast<int>(closes.size()), c.closes);
    if (c.closes) {
      EXPECT_EQ(closes[0].scene, "scene7");
      EXPECT_EQ(closes[0].name, "reward");
      EXPECT_EQ(closes[0].reward, c.reward);
    }
    ads.tick();  // nothing showing: nothing more happens
    EXPECT_EQ(static_cast<int>(closes.size()), c.closes);
  }
}

TEST_F(AdsTest, WindowRewardsOnlyAClosePressAfterTheCountdown) {
  LocalAds ads(AdFill::Fill, false);
  watch(ads);
  ads.show("s");
  EXPECT_FLOAT_EQ(ads.secondsLeft(), 5.f);
  // Stops one tick short of the end, so that the card press and the tick after it fall on the last
  // step of the countdown.
  for (int i = 0; i < LocalAds::kCountdownFrames - 1; ++i) ads.tick();
  EXPECT_TRUE(ads.covering());
  EXPECT_GT(ads.secondsLeft(), 0.f);
  ads.press(0.5f, 0.5f);  // the card, not the button
  ads.tick();
  EXPECT_FLOAT_EQ(ads.secondsLeft(), 0.f);
  ads.press(0.5f, 0.05f);  // left of the button
  ads.press(0.9f, 0.2f);   // below it
  EXPECT_TRUE(ads.covering());
  EXPECT_TRUE(closes.empty());
  for (int i = 0; i < 100; ++i) ads.tick();  // the finished card waits for the viewer
  EXPECT_TRUE(ads.covering());
  // The button sits in the top right corner, with y growing downwards. A press there closes the ad
  // and calls back at once, without a tick.
  ads.press(0.95f, 0.05f);
  EXPECT_FALSE(ads.covering());
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_TRUE(closes[0].reward);
}

TEST_F(AdsTest, WindowCloseBeforeTheCountdownGivesNoReward) {
  LocalAds ads(AdFill::Fill, false);
  watch(ads);
  ads.show("s");
  for (int i = 0; i < 60; ++i) ads.tick();
  // The same press as above, but with the countdown still running: the ad closes and the reward is
  // false.
  ads.press(0.95f, 0.05f);
  EXPECT_FALSE(ads.covering());
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_FALSE(closes[0].reward);
}

TEST_F(AdsTest, WindowSkipClosesEarlyOnItsFirstFrame) {
  LocalAds ads(AdFill::Skip, false);
  watch(ads);
  ads.show("s");
  EXPECT_TRUE(ads.covering());
  ads.tick();
  EXPECT_FALSE(ads.covering());
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_FALSE(closes[0].reward);
}

TEST_F(AdsTest, ShowingAgainDoesNotRestartTheCountdownAndNoneNeverShows) {
  LocalAds ads(AdFill::Fill, false);
  watch(ads);
  ads.show("first");
  for (int i = 0; i < 120; ++i) ads.tick();
  float left = ads.secondsLeft();
  ads.show("second");
  // The second show() finds an ad already up and must leave its remaining time alone.
  EXPECT_FLOAT_EQ(ads.secondsLeft(), left);

  LocalAds none(AdFill::None, false);
  watch(none);
  none.show("s");
  none.tick();
  none.press(0.95f, 0.05f);
  EXPECT_FALSE(none.covering());
  EXPECT_TRUE(closes.empty());
}

TEST_F(AdsTest, TheCloseCallbackMayShowTheNextAd) {
  LocalAds ads(AdFill::Fill, true);
  int shown = 0;
  ads.setOnClose([&](const std::string& scene, const std::string&, bool reward) {
    EXPECT_TRUE(reward);
    EXPECT_EQ(scene, shown == 0 ? "one" : "two");
    // show() is called from inside the callback. The first ad must count as closed by then, or
    // this call would find it still covering and the second ad would be lost.
    if (++shown == 1) ads.show("two");
  });
  ads.show("one");
  ads.tick();
  EXPECT_TRUE(ads.covering());
  // The second ad did not close within the first one's tick and needs a tick of its own.
  ads.tick();
  EXPECT_FALSE(ads.covering());
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace bp
