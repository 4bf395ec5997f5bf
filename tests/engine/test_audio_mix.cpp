// The master mix: the peak it lets through, the fades of the music and of a pause, its voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_mix.h"

namespace bp {
namespace {

// −1 dBFS in int16.
const int kMinusOneDb = static_cast<int>(32768 * std::pow(10.0, -1.0 / 20));

std::vector<int16_t> run(Mixer& m, int frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  // Odd block sizes, as a device asks for whatever it likes.
  for (int at = 0; at < frames;) {
    int n = std::min(frames - at, 317);
    m.mix(out.data() + 2 * at, n);
    at += n;
  }
  return out;
}
int peakOf(const std::vector<int16_t>& pcm) {
  int p = 0;
  for (int16_t s : pcm) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}
int largestStep(const std::vector<int16_t>& pcm, size_t from = 0) {
  int most = 0;
  for (size_t i = from + 2; i < pcm.size(); ++i)
    most = std::max(most, std::abs(pcm[i] - pcm[i - 2]));
  return most;
}
std::vector<int16_t> constant(int frames, int16_t v) {
  return std::vector<int16_t>(2 * static_cast<size_t>(frames), v);
}
std::vector<int16_t> square(int frames, int period, int16_t v) {
  std::vector<int16_t> pcm(2 * static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) pcm[2 * f] = pcm[2 * f + 1] = (f / (period / 2)) % 2 ? v : -v;
  return pcm;
}

TEST(Mixer, TheLoudestOverlapStaysUnderMinusOneDb) {
  struct Case {
    std::string what;
    std::vector<int16_t> music;
    std::vector<std::vector<int16_t>> effects;
  };
  std::vector<Case> cases;
  {
    Case real{"the game's music under every effect at once, each twice", synthMusic(), {}};
    for (int i = 0; i < static_cast<int>(Sfx::Count); ++i)
      real.effects.push_back(synthSfx(static_cast<Sfx>(i)));
    real.effects.push_back(synthSfx(Sfx::Loss));
    real.effects.push_back(synthSfx(Sfx::PotHit));
    cases.push_back(real);
  }
  cases.push_back({"full-scale squares in phase in every voice", square(44100, 100, 32767),
                   std::vector<std::vector<int16_t>>(Mixer::kVoices, square(22050, 100, 32767))});
  for (Case& c : cases) {
    Mixer m;
    m.setMusic(&c.music);
    m.startMusic();
    run(m, 441 * 3);  // the music is up
    for (const auto& e : c.effects) EXPECT_TRUE(m.play(&e, 1)) << c.what;
    std::vector<int16_t> out = run(m, 44100);
    EXPECT_LE(peakOf(out), kMinusOneDb) << c.what;
    EXPECT_GT(peakOf(out), kMinusOneDb * 8 / 10) << c.what << ": the limiter does not squash";
  }
}

TEST(Mixer, LimitingAddsNoStepOfItsOwn) {
  // A loud chord swelling in over 5 ms on a quiet tone: the limiter pulls it down, and the
  // output moves from frame to frame no more than the unlimited sum did.
  const int n = 22050;
  std::vector<float> in(2 * n), out;
  for (int f = 0; f < n; ++f) {
    double t = f / 44100.0;
    double swell = std::min(1.0, std::max(0.0, (f - 4000) / 220.0));
    double v = 0.3 * std::sin(6.2832 * 220 * t) +
               swell * 1.6 * (std::sin(6.2832 * 440 * t) + 0.5 * std::sin(6.2832 * 660 * t));
    in[2 * f] = in[2 * f + 1] = static_cast<float>(v);
  }
  out = in;
  Limiter lim(Mixer::kCeiling);
  lim.process(out.data(), n);
  auto step = [](const std::vector<float>& s) {
    float most = 0;
    for (size_t i = 2; i < s.size(); ++i) most = std::max(most, std::fabs(s[i] - s[i - 2]));
    return most;
  };
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, Mixer::kCeiling + 1e-4f);
  EXPECT_LE(step(out), step(in));
}

// The largest step of a buffer as the master plays it at `level`, as whole int16 units.
int stepAt(const std::vector<int16_t>& pcm, float level) {
  return static_cast<int>(static_cast<float>(largestStep(pcm)) * level);
}

TEST(Mixer, NoStepOfTheMixIsAboveTheMusicsOwn) {
  // An effect's slope adds to a sharp tick of the music where they meet with the same sign;
  // the master eases the sum down there, so the mix never steps more than the music alone.
  auto mixWith = [](const std::vector<int16_t>& music, int musicFrames,
                    const std::vector<int16_t>* effect, int effectAt, int frames) {
    Mixer m;
    m.setMusic(&music);
    if (musicFrames > 0) m.startMusic();
    std::vector<int16_t> out = run(m, effectAt);
    if (effect) {
      EXPECT_TRUE(m.play(effect, 1));
    }
    std::vector<int16_t> rest = run(m, frames - effectAt);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
  };
  {
    // A quiet hum with one sharp tick, on the ringing tail of a bell, at every phase of its
    // ring. Away from the tick the mix is the plain sum of the two.
    const int tickAt = 30000, frames = 44100;
    std::vector<int16_t> music(2 * frames), bell(2 * 22050);
    for (int f = 0; f < frames; ++f)
      music[2 * f] = music[2 * f + 1] =
          static_cast<int16_t>(3000 * std::sin(6.2832 * 110 * f / 44100.0) + (f == tickAt) * 3000);
    for (int f = 0; f < 22050; ++f)
      bell[2 * f] = bell[2 * f + 1] = static_cast<int16_t>(10000 * std::exp(-f / 8000.0) *
                                                           std::sin(6.2832 * 2000 * f / 44100.0));
    const int own = stepAt(music, Mixer::kMusicLevel);
    std::vector<int16_t> alone = mixWith(music, frames, nullptr, 0, frames);
    EXPECT_LE(largestStep(alone), own);
    for (int phase = 0; phase < 22; ++phase) {
      const int start = tickAt - 5000 - phase;  // 0.11 s into the bell: its tail
      std::vector<int16_t> mixed = mixWith(music, frames, &bell, start, frames);
      EXPECT_LE(largestStep(mixed), own) << "phase " << phase;
      std::vector<int16_t> bellAlone = mixWith(music, 0, &bell, start, frames);
      const int near = 44100 * 40 / 1000;  // 40 ms
      for (int f = 0; f < frames; ++f) {
        if (std::abs(f - tickAt) < near) continue;
        for (int c = 0; c < 2; ++c) {
          const size_t i = 2 * static_cast<size_t>(f) + c;
          ASSERT_NEAR(mixed[i], alone[i] + bellAlone[i], 2) << "phase " << phase << " frame " << f;
        }
      }
    }
  }
  // The game's music under each effect, met at the music's sharpest step by the point of the
  // effect where they add up the most, and by the worst point of its second half (its tail).
  const std::vector<int16_t> music = synthMusic();
  const int own = stepAt(music, Mixer::kMusicLevel);
  size_t tick = 2;
  for (size_t i = 2; i < music.size(); ++i)
    if (std::abs(music[i] - music[i - 2]) > std::abs(music[tick] - music[tick - 2])) tick = i;
  const float tickStep = static_cast<float>(music[tick] - music[tick - 2]) * Mixer::kMusicLevel;
  const int tickFrame = static_cast<int>(tick / 2);
  ASSERT_GT(tickFrame, 44100 / 2) << "the music is up by then";
  for (int k = 0; k < static_cast<int>(Sfx::Count); ++k) {
    const Sfx s = static_cast<Sfx>(k);
    const std::vector<int16_t> effect = synthSfx(s);
    const float level = Mixer::kEffectLevel * sfxLevel(s);
    const size_t frames = effect.size() / 2;
    size_t worst = 1, worstTail = frames / 2;
    auto sum = [&](size_t f) {
      return std::fabs(tickStep +
                       static_cast<float>(effect[2 * f + tick % 2] - effect[2 * f - 2 + tick % 2]) *
                           level);
    };
    for (size_t f = 1; f < frames; ++f) {
      if (sum(f) > sum(worst)) worst = f;
      if (f > frames / 2 && sum(f) > sum(worstTail)) worstTail = f;
    }
    ASSERT_GT(sum(worst), own) << "sfx " << k << ": the plain sum would step past the music";
    for (size_t at : {worst, worstTail}) {
      // The effect's frame `at` plays with the frame the music ticks to.
      std::vector<int16_t> mixed = mixWith(music, tickFrame + 4410, &effect,
                                           tickFrame - static_cast<int>(at), tickFrame + 4410);
      EXPECT_LE(largestStep(mixed), own) << "sfx " << k << " at frame " << at;
    }
  }
  {
    // Every effect at once over the music, and the loss with the pot hit that ended the
    // battle and another, just after the music stopped: effects pile up steeper than the music.
    std::vector<std::vector<int16_t>> all;
    for (int i = 0; i < static_cast<int>(Sfx::Count); ++i)
      all.push_back(synthSfx(static_cast<Sfx>(i)));
    all.push_back(synthSfx(Sfx::LevelUp));
    all.push_back(synthSfx(Sfx::PotHit));
    Mixer m;
    m.setMusic(&music);
    m.startMusic();
    run(m, 44100);
    for (const auto& e : all) m.play(&e, 1);
    EXPECT_LE(largestStep(run(m, 44100)), own) << "all at once";
    m.stopMusic();
    run(m, Mixer::kFadeFrames);
    m.play(&all[static_cast<int>(Sfx::Loss)], 1);
    m.play(&all[static_cast<int>(Sfx::PotHit)], 1);
    m.play(&all.back(), 1);
    EXPECT_LE(largestStep(run(m, 44100)), own) << "loss and two hits";
  }
}

TEST(Mixer, MusicFadesInAndOutWithoutAStep) {
  // A constant music is the harshest case: cut at once it would jump by its whole level.
  std::vector<int16_t> music = constant(44100, 20000);
  const int level = static_cast<int>(20000 * Mixer::kMusicLevel);
  const int fadeStep = level / Mixer::kFadeFrames + 2;
  Mixer m;
  m.setMusic(&music);
  m.startMusic();
  std::vector<int16_t> in = run(m, 2000);
  EXPECT_LE(std::abs(in[0]), fadeStep);
  EXPECT_LE(largestStep(in), fadeStep);
  EXPECT_NEAR(in.back(), level, 2);
  m.stopMusic();
  EXPECT_TRUE(m.musicSounding()) << "still fading out";
  std::vector<int16_t> out = run(m, Mixer::kFadeFrames + Limiter::kLookahead + 10);
  EXPECT_LE(largestStep(out), fadeStep);
  EXPECT_LE(std::abs(out[1] - in.back()), fadeStep);
  EXPECT_EQ(out.back(), 0);
  EXPECT_FALSE(m.musicSounding());
}

TEST(Mixer, APauseFadesOutHoldsEverythingAndResumesWhereItStood) {
  std::vector<int16_t> music = constant(44100, 10000);
  std::vector<int16_t> effect = constant(4410, 10000);  // 0.1 s
  Mixer m;
  m.setMusic(&music);
  m.startMusic();
  run(m, 1000);
  ASSERT_TRUE(m.play(&effect, 1));
  run(m, 1000);  // the effect is part-way through
  m.setPaused(true);
  std::vector<int16_t> out = run(m, 44100);  // far longer than the effect
  EXPECT_TRUE(m.holding());
  EXPECT_EQ(out.back(), 0);
  EXPECT_LE(largestStep(out), 2 * 10000 / Mixer::kFadeFrames + 4);
  EXPECT_EQ(m.effectsPlaying(), 1) << "held, not run out in silence";
  EXPECT_TRUE(m.musicSounding());
  m.setPaused(false);
  out = run(m, 1000);
  EXPECT_LE(largestStep(out), 2 * 10000 / Mixer::kFadeFrames + 4);
  EXPECT_EQ(m.effectsPlaying(), 1);
  run(m, 4410 - 2000);
  EXPECT_EQ(m.effectsPlaying(), 0) << "it ran its remaining length after the resume";
}

TEST(Mixer, EffectsTurnedOffFadeOutAreDroppedAndTheMusicPlaysOn) {
  std::vector<int16_t> effect = constant(44100, 10000);  // long enough to be cut mid-way
  Mixer m;
  ASSERT_TRUE(m.play(&effect, 1));
  std::vector<int16_t> before = run(m, 1000);
  m.setEffectsMuted(true);
  std::vector<int16_t> out = run(m, Mixer::kFadeFrames + Limiter::kLookahead + 10);
  const int fadeStep = 10000 / Mixer::kFadeFrames + 4;
  EXPECT_LE(std::abs(out[0] - before.back()), fadeStep);
  EXPECT_LE(largestStep(out), fadeStep);
  EXPECT_EQ(out.back(), 0);
  EXPECT_EQ(m.effectsPlaying(), 0) << "over, not held for later";
  m.setEffectsMuted(false);
  ASSERT_TRUE(m.play(&effect, 1));
  EXPECT_LE(largestStep(run(m, 2000)), fadeStep) << "back on: it fades in";
}

TEST(Mixer, AnEffectBeyondTheVoicesIsDropped) {
  std::vector<int16_t> effect = synthSfx(Sfx::Catch);
  Mixer m;
  for (int i = 0; i < Mixer::kVoices; ++i) EXPECT_TRUE(m.play(&effect, 1));
  EXPECT_FALSE(m.play(&effect, 1));
  EXPECT_EQ(m.effectsPlaying(), Mixer::kVoices);
  run(m, static_cast<int>(effect.size() / 2));
  EXPECT_EQ(m.effectsPlaying(), 0);
}

TEST(Mixer, TheClickIsQuieterThanEveryEffect) {
  auto heard = [](Sfx s) {
    std::vector<int16_t> pcm = synthSfx(s);
    Mixer m;
    m.play(&pcm, sfxLevel(s));
    return peakOf(run(m, static_cast<int>(pcm.size() / 2) + Limiter::kLookahead));
  };
  const int click = heard(Sfx::Click);
  EXPECT_GT(click, 1000) << "still heard";
  for (Sfx s : {Sfx::PotHit, Sfx::LevelUp, Sfx::Catch, Sfx::Loss})
    EXPECT_LT(click, heard(s) / 2) << "sfx " << static_cast<int>(s);
}

}  // namespace
}  // namespace bp
