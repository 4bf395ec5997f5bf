// Building blocks of the synthesized sound: oscillators, an envelope, noise and a stereo mix
// buffer. Everything steps sample by sample (no sin or exp per sample where it can be helped):
// the music has ~6 million voice samples and is made at start-up. Internal to synth_*.cpp.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bp::synth {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

inline double midiHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
inline int frames(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// A phase in cycles, 0 … 1, advanced by hz / rate per sample.
struct Phase {
  double ph = 0, inc;
  explicit Phase(double hz) : inc(hz / kRate) {}
  double next() {
    double p = ph;
    ph += inc;
    if (ph >= 1) ph -= 1;
    return p;
  }
};
inline float triangle(double p) {
  return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}
inline float pulse(double p, double duty) {
  return p < duty ? 1.f : -1.f;
}
inline float saw(double p) {
  return static_cast<float>(2 * p - 1);
}
inline float sine(double p) {
  return static_cast<float>(std::sin(kTau * p));
}

// A steady sine by the two-term recurrence sin(n+1) = 2cos(w)·sin(n) − sin(n−1): exact in
// double for the length of a note, and a multiply-add per sample.
struct SineOsc {
  double k, y1, y2;
  explicit SineOsc(double hz) {
    double w = kTau * hz / kRate;
    k = 2 * std::cos(w);
    y1 = 0;
    y2 = -std::sin(w);
  }
  float next() {
    double y = y1;
    double n = k * y1 - y2;
    y2 = y1;
    y1 = n;
    return static_cast<float>(y);
  }
};

// Linear attack, exponential decay, and a linear release that lands exactly on zero at the
// last frame: every note starts and ends silent, so nothing clicks.
class Envelope {
 public:
  Envelope(int length, int attack, int release, double decayPerSec)
      : length_(length),
        attack_(attack > 0 ? attack : 1),
        release_(release > 0 ? release : 1),
        step_(std::exp(-decayPerSec / kRate)) {}
  int length() const { return length_; }
  float next() {
    double v = decay_;
    decay_ *= step_;
    if (i_ < attack_) v *= static_cast<double>(i_) / attack_;
    int left = length_ - 1 - i_;
    if (left < release_) v *= static_cast<double>(left > 0 ? left : 0) / release_;
    ++i_;
    return static_cast<float>(v);
  }

 private:
  int length_, attack_, release_;
  double step_;
  double decay_ = 1;
  int i_ = 0;
};

// Deterministic white noise in −1 … 1 (a 32-bit xorshift; each sound owns its own).
struct Noise {
  uint32_t state = 0x2545f491u;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
  }
};

// One-pole low-pass: cheap softening of bright oscillators.
struct LowPass {
  float k;  // 0 … 1: share of the new sample
  float y = 0;
  explicit LowPass(double cutoffHz)
      : k(static_cast<float>(1 - std::exp(-kTau * cutoffHz / kRate))) {}
  float operator()(float x) { return y += k * (x - y); }
};

// Interleaved stereo float mix. A looping buffer wraps what is added past its end to its start,
// so the tails of the last notes ring on into the first and the seam is not heard.
class StereoBuffer {
 public:
  StereoBuffer(int frames, bool loop)
      : frames_(frames), loop_(loop), lr_(2 * static_cast<size_t>(frames), 0.f) {}
  int frames() const { return frames_; }

  // Adds `length` samples of voice() from frame `start`; pan 0 left, 0.5 centre, 1 right.
  template <class Voice>
  void add(int start, int length, float pan, Voice&& voice) {
    float gl = std::fmin(1.f, 2 * (1 - pan)), gr = std::fmin(1.f, 2 * pan);
    int f = start;
    for (int i = 0; i < length; ++i, ++f) {
      if (f >= frames_) {
        if (!loop_) return;
        f -= frames_;
      }
      float v = voice();
      lr_[2 * f] += v * gl;
      lr_[2 * f + 1] += v * gr;
    }
  }

  // int16 samples scaled so that the loudest one is `peak` of full scale (0 … 1).
  std::vector<int16_t> toPcm(float peak) const {
    // Plain comparisons and rounding: the libm calls would not inline and cost a third.
    float max = 1e-9f;
    for (float s : lr_) {
      float a = s < 0 ? -s : s;
      max = a > max ? a : max;
    }
    float k = peak * 32767.f / max;
    std::vector<int16_t> out(lr_.size());
    for (size_t i = 0; i < lr_.size(); ++i) {
      float v = lr_[i] * k;
      out[i] = static_cast<int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
    }
    return out;
  }

 private:
  int frames_;
  bool loop_;
  std::vector<float> lr_;
};

}  // namespace bp::synth
