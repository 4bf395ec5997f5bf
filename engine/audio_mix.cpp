#include "engine/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace bp {

namespace {

constexpr int kRate = 44100;
constexpr float kFromPcm = 1.f / 32768.f;
constexpr float kFadeStep = 1.f / Mixer::kFadeFrames;

}  // namespace

Limiter::Limiter(float ceiling) : ceiling_(ceiling), release_(1 - std::exp(-1.0 / (0.06 * kRate))) {
  need_.fill(1);
  held_.fill(1);
}

void Limiter::process(float* lr, int frames) {
  constexpr int n = kLookahead;
  for (int f = 0; f < frames; ++f) {
    float* s = lr + 2 * f;
    float peak = std::max(std::fabs(s[0]), std::fabs(s[1]));
    need_[at_] = peak > ceiling_ ? ceiling_ / peak : 1.f;
    delay_[2 * at_] = s[0];
    delay_[2 * at_ + 1] = s[1];
    // Every frame still in the window shares the least gain among them, so the frame leaving
    // the window now (the oldest) is covered by each of the n gains averaged for it.
    float least = *std::min_element(need_.begin(), need_.end());
    float held = std::min(least, static_cast<float>(lastHeld_ + (1 - lastHeld_) * release_));
    heldSum_ += held - held_[at_];
    held_[at_] = held;
    lastHeld_ = held;
    float gain = std::min(1.f, static_cast<float>(heldSum_ / n));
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
    for (Voice& v : voices_) {
      if (!v.pcm) continue;
      const std::vector<int16_t>& p = *v.pcm;
      float k = v.level * kFromPcm;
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
    out[i] = static_cast<int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
  }
}

}  // namespace bp
