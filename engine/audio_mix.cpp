#include "engine/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace bp {

namespace {

constexpr int kRate = 44100;
constexpr float kFromPcm = 1.f / 32768.f;
constexpr float kFadeStep = 1.f / Mixer::kFadeFrames;

}  // namespace

Limiter::Limiter(float ceiling)
    : ceiling_(ceiling),
      release_(1 - std::exp(-1.0 / (0.06 * kRate))),
      stepRelease_(1 - std::exp(-1.0 / (0.004 * kRate))) {}

float Limiter::Ease::next(int at, float want, double release) {
  need[at] = want;
  // Every frame still in the window shares the least gain among them, so the frame leaving
  // the window now (the oldest) is covered by each of the n gains averaged for it.
  float least = *std::min_element(need.begin(), need.end());
  float h = std::min(least, static_cast<float>(lastHeld + (1 - lastHeld) * release));
  heldSum += h - held[at];
  held[at] = h;
  lastHeld = h;
  return std::min(1.f, static_cast<float>(heldSum / kLookahead));
}

void Limiter::process(float* lr, int frames) {
  constexpr int n = kLookahead;
  for (int f = 0; f < frames; ++f) {
    float* s = lr + 2 * f;
    float peak = std::max(std::fabs(s[0]), std::fabs(s[1]));
    delay_[2 * at_] = s[0];
    delay_[2 * at_ + 1] = s[1];
    float gain = peak_.next(at_, peak > ceiling_ ? ceiling_ / peak : 1.f, release_);
    if (stepCap_ > 0) {
      float jump = std::max(std::fabs(s[0] - lastIn_[0]), std::fabs(s[1] - lastIn_[1]));
      gain = std::min(gain, step_.next(at_, jump > stepCap_ ? stepCap_ / jump : 1.f, stepRelease_));
    }
    lastIn_ = {s[0], s[1]};
    int out = (at_ + 1) % n;
    s[0] = delay_[2 * out] * gain;
    s[1] = delay_[2 * out + 1] * gain;
    at_ = out;
  }
}

Mixer::Mixer() = default;

void Mixer::setMusic(const std::vector<int16_t>* pcm) {
  music_ = pcm && pcm->size() >= 2 ? pcm : nullptr;
  musicAt_ = 0;
  musicOn_ = musicOn_ && music_;
  int most = 0;
  if (music_) {
    const std::vector<int16_t>& m = *music_;
    // Round the loop too: its end runs on into its top.
    for (size_t i = 0; i < m.size(); ++i) {
      size_t last = (i >= 2 ? i : i + m.size()) - 2;
      most = std::max(most, std::abs(m[i] - m[last]));
    }
  }
  stepCap_ = static_cast<int>(static_cast<float>(most) * kMusicLevel);
  limiter_.setStepCap(static_cast<float>(stepCap_) / 32767.f * (1 - kStepMargin));
}

void Mixer::startMusic() {
  if (!music_ || music_->size() < 2) return;
  if (!musicOn_) {
    musicOn_ = true;
    musicAt_ = 0;
    musicGain_ = 0;
  }
  musicTarget_ = 1;
}

void Mixer::stopMusic() {
  musicTarget_ = 0;
}

bool Mixer::play(const std::vector<int16_t>* pcm, float level) {
  if (!pcm || pcm->size() < 2) return false;
  for (Voice& v : voices_)
    if (!v.pcm) {
      v = {pcm, 0, level * kEffectLevel};
      return true;
    }
  return false;
}

int Mixer::effectsPlaying() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.pcm; }));
}

void Mixer::setPaused(bool paused) {
  paused_ = paused;
}

void Mixer::setEffectsMuted(bool muted) {
  effectsMuted_ = muted;
}

void Mixer::mixBlock(float* lr, int frames) {
  for (int f = 0; f < frames; ++f) {
    float* s = lr + 2 * f;
    s[0] = s[1] = 0;
    pauseGain_ =
        paused_ ? std::max(0.f, pauseGain_ - kFadeStep) : std::min(1.f, pauseGain_ + kFadeStep);
    if (paused_ && pauseGain_ <= 0) continue;  // held: nothing moves on
    if (musicOn_) {
      musicGain_ = musicGain_ < musicTarget_ ? std::min(musicTarget_, musicGain_ + kFadeStep)
                                             : std::max(musicTarget_, musicGain_ - kFadeStep);
      if (musicGain_ <= 0 && musicTarget_ <= 0) {
        musicOn_ = false;
      } else {
        const std::vector<int16_t>& m = *music_;
        float k = musicGain_ * kMusicLevel * kFromPcm;
        s[0] += m[musicAt_] * k;
        s[1] += m[musicAt_ + 1] * k;
        musicAt_ += 2;
        if (musicAt_ + 1 >= m.size()) musicAt_ = 0;
      }
    }
    effectsGain_ = effectsMuted_ ? std::max(0.f, effectsGain_ - kFadeStep)
                                 : std::min(1.f, effectsGain_ + kFadeStep);
    // Faded out, the effects under way are over: none comes back half-way through.
    if (effectsMuted_ && effectsGain_ <= 0)
      for (Voice& v : voices_) v.pcm = nullptr;
    for (Voice& v : voices_) {
      if (!v.pcm) continue;
      const std::vector<int16_t>& p = *v.pcm;
      float k = v.level * effectsGain_ * kFromPcm;
      s[0] += p[v.at] * k;
      s[1] += p[v.at + 1] * k;
      v.at += 2;
      if (v.at + 1 >= p.size()) v.pcm = nullptr;
    }
    s[0] *= pauseGain_;
    s[1] *= pauseGain_;
  }
}

void Mixer::mix(int16_t* out, int frames) {
  scratch_.resize(2 * static_cast<size_t>(frames));
  mixBlock(scratch_.data(), frames);
  limiter_.process(scratch_.data(), frames);
  mixed_ += static_cast<uint64_t>(frames);
  for (size_t i = 0; i < scratch_.size(); ++i) {
    // The clamp only catches rounding in the limiter's running sum.
    float v = std::clamp(scratch_[i], -kCeiling, kCeiling) * 32767.f;
    int q = static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f);
    // And this only what the limiter's own ramp may add to a step it eased, if anything. Going
    // no further than the sample it heads for, it cannot pass the ceiling either.
    int& last = lastOut_[i % 2];
    if (stepCap_ > 0) q = std::clamp(q, last - stepCap_, last + stepCap_);
    last = q;
    out[i] = static_cast<int16_t>(q);
  }
}

}  // namespace bp
