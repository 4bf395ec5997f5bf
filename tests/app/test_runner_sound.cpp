// The runner's part in the sound: the game's music gives way to a video ad's card.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/runner.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

TEST(RunnerSound, TheAdCardSilencesTheMusicAndTheGameStillWantsIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Options options;  // a window's runner: the ad is a card with a countdown, not one frame
  options.storePath = testing::freshTempDir("runner_sound") + "/progress.db";
  Runner runner(options);
  Audio& audio = runner.audio();
  ASSERT_TRUE(audio.musicPlaying());
  runner.tick(Input{});
  EXPECT_FALSE(audio.musicSilenced());

  runner.ads().show(runner.game().settings.adScene);
  ASSERT_TRUE(runner.ads().covering());
  runner.tick(Input{});
  EXPECT_TRUE(audio.musicSilenced());
  EXPECT_TRUE(audio.musicPlaying()) << "the game's wish is kept";
  for (int n = 0; runner.ads().secondsLeft() > 0 && n < 60 * 60; ++n) runner.tick(Input{});
  EXPECT_TRUE(audio.musicSilenced());
  runner.ads().press(0.91f, 0.05f);  // its close button
  ASSERT_FALSE(runner.ads().covering());
  runner.tick(Input{});
  EXPECT_FALSE(audio.musicSilenced());
  EXPECT_TRUE(audio.musicPlaying());
  if (audio.isOpen()) {
    EXPECT_TRUE(audio.musicSounding());
  }
}

}  // namespace
}  // namespace bp
