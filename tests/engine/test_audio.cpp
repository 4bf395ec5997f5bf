#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace bp {
namespace {

constexpr double kRate = 44100;

double seconds(const std::vector<int16_t>& pcm) {
  // The samples are interleaved stereo, two to a frame: 88200 samples are 44100 frames, or one
  // second.
  return pcm.size() / 2 / kRate;
}
double rms(const std::vector<int16_t>& pcm) {
  double sum = 0;
  for (int16_t s : pcm) sum += static_cast<double>(s) * s;
  // Empty data counts as silence, which also avoids dividing by zero.
  return pcm.empty() ? 0 : std::sqrt(sum / pcm.size());
}
// Largest jump between neighbouring frames of one channel.
int largestStep(const std::vector<int16_t>& pcm, int channel) {
  // i - 2 is the same channel's sample one frame earlier, so the loop starts at the channel's
  // second sample.
  int most = 0;
  for (size_t i = 2 + channel; i < pcm.size(); i += 2)
    most = std::max(most, std::abs(pcm[i] - pcm[i - 2]));
  return most;
}

TEST(Synth, MusicIsAnAudibleLoopWithoutASeam) {
  std::vector<int16_t> pcm = synthMusic();
  ASSERT_EQ(pcm.size() % 2, 0u) << "interleaved stereo";
  EXPECT_GE(seconds(pcm), 8.0);
  EXPECT_LE(seconds(pcm), 16.0);
  EXPECT_GT(rms(pcm), 1500);
  size_t n = pcm.size();
  for (int ch = 0; ch < 2; ++ch) {
    // Playing the end into the start must be an ordinary step of the waveform, not a click.
    int seam = std::abs(pcm[ch] - pcm[n - 2 + ch]);
    // 32768 / 50 is 655 in whole numbers, about two percent of full scale.
    EXPECT_LT(seam, 32768 / 50) << "channel " << ch;
    EXPECT_LE(seam, largestStep(pcm, ch)) << "channel " << ch;
  }
}

TEST(Synth, EffectsAreShortAudibleAndStartAndEndSilent) {
  struct Case {
    Sfx sfx;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{Sfx::PotHit, 0.08, 0.2},
                        {Sfx::LevelUp, 0.2, 0.45},
                        {Sfx::Catch, 0.1, 0.25},
                        {Sfx::Loss, 0.4, 0.9},
                        {Sfx::Click, 0.01, 0.06}};
  for (const Case& c : cases) {
    std::string what = "sfx " + std::to_string(static_cast<int>(c.sfx));
    std::vector<int16_t> pcm = synthSfx(c.sfx);
    ASSERT_EQ(pcm.size() % 2, 0u) << what;
    EXPECT_GE(seconds(pcm), c.minSeconds) << what;
    EXPECT_LE(seconds(pcm), c.maxSeconds) << what;
    EXPECT_GT(rms(pcm), 2000) << what;
    for (size_t i : {size_t{0}, size_t{1}, pcm.size() - 2, pcm.size() - 1})
      EXPECT_LT(std::abs(pcm[i]), 300) << what << " sample " << i;
  }
  EXPECT_TRUE(synthSfx(Sfx::Count).empty());
}

TEST(AudioDevice, OpensOnTheDummyDriverAndPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Audio audio;
  if (!audio.open()) GTEST_SKIP() << "no audio driver here: " << SDL_GetError();
  EXPECT_TRUE(audio.isOpen());
  audio.playMusic();
  audio.playMusic();  // asked twice: still one music
  for (int i = 0; i < static_cast<int>(Sfx::Count); ++i) audio.play(static_cast<Sfx>(i));
  for (int i = 0; i < 20; ++i) audio.play(Sfx::Catch);  // more than there are channels
  EXPECT_TRUE(audio.musicPlaying());
  EXPECT_TRUE(audio.musicSounding());
  EXPECT_EQ(audio.effectsPlaying(), Mixer::kVoices);
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.requests(Sfx::Catch), 21);
}

TEST(AudioDevice, PausingDropsNewEffectsAndTheAdCardKeepsTheMusicWish) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Audio audio;
  if (!audio.open()) GTEST_SKIP() << "no audio driver here: " << SDL_GetError();
  audio.playMusic();
  audio.setPaused(true);
  EXPECT_TRUE(audio.paused());
  int before = audio.effectsPlaying();
  audio.play(Sfx::PotHit);  // nobody hears a paused game: dropped, but asked for
  EXPECT_EQ(audio.effectsPlaying(), before);
  EXPECT_EQ(audio.requests(Sfx::PotHit), 1);
  audio.setPaused(false);
  EXPECT_FALSE(audio.paused());
  audio.silenceMusic(true);
  EXPECT_TRUE(audio.musicPlaying()) << "the game still wants it";
  audio.silenceMusic(false);
  EXPECT_TRUE(audio.musicSounding());
}

TEST(AudioDevice, TheSoundSettingMutesMusicAndEffectsApartFromTheGamesWish) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Audio audio;
  audio.setMuted(true, true);  // as a start with the sound off sets it, before the device
  if (!audio.open()) GTEST_SKIP() << "no audio driver here: " << SDL_GetError();
  audio.playMusic();
  EXPECT_TRUE(audio.musicPlaying()) << "the game still wants it";
  EXPECT_FALSE(audio.musicSounding()) << "but nothing starts";
  audio.play(Sfx::Catch);
  EXPECT_EQ(audio.effectsPlaying(), 0);
  EXPECT_EQ(audio.requests(Sfx::Catch), 1);
  audio.setMuted(true, false);  // music off, effects on
  audio.play(Sfx::Catch);
  EXPECT_EQ(audio.effectsPlaying(), 1);
  EXPECT_FALSE(audio.musicSounding());
  audio.setMuted(false, false);
  EXPECT_TRUE(audio.musicSounding());
}

TEST(AudioDevice, WithoutADeviceEverythingIsSilentAndMusicStateIsKept) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  {
    Audio audio;
    EXPECT_FALSE(audio.open());
    EXPECT_FALSE(audio.isOpen());
    audio.play(Sfx::PotHit);
    audio.play(Sfx::Count);
    EXPECT_EQ(audio.requests(Sfx::PotHit), 1);
    audio.setPaused(true);
    EXPECT_TRUE(audio.paused());
    audio.playMusic();
    audio.silenceMusic(true);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_FALSE(audio.musicSounding());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace bp
