// The sound effects: short, soft-edged and each in its own register, so they read over the
// music. Every one starts and ends on silence.
#include "engine/audio.h"
#include "engine/synth_kit.h"

namespace bp {

namespace {

using namespace synth;

// A soft bonk: a low sine falling in pitch, with a short noise knock at the start.
void potHit(StereoBuffer& out) {
  Envelope env(out.frames(), frames(0.002), frames(0.02), 26.0);
  Noise noise;
  LowPass knock(1000);
  double ph = 0, t = 0;
  out.add(0, env.length(), 0.5f, [&] {
    ph += (95 + 150 * std::exp(-t * 30)) / kRate;
    float click = knock(noise.next()) * static_cast<float>(std::exp(-t * 350));
    t += 1.0 / kRate;
    return env.next() * (sine(ph) + 0.3f * sine(2 * ph) + 1.5f * click);
  });
}

// A bell-like note: a sine with a quieter inharmonic partial, as small chimes have.
void bell(StereoBuffer& out, double hz, int start, int length) {
  Envelope env(length, frames(0.003), frames(0.02), 9.0);
  SineOsc a(hz), b(2.76 * hz), c(2 * hz);
  out.add(start, length, 0.5f,
          [&] { return env.next() * (a.next() + 0.15f * b.next() + 0.15f * c.next()); });
}

// Two chimes a fifth apart, the second overlapping the first's tail. Pitched where the
// tune's own top notes are: higher, the chime would be all edge and no ring.
void levelUp(StereoBuffer& out) {
  bell(out, midiHz(77), 0, frames(0.14));
  bell(out, midiHz(84), frames(0.1), out.frames() - frames(0.1));
}

// A pop: a quick upward sweep that dies fast.
void catchPop(StereoBuffer& out) {
  Envelope env(out.frames(), frames(0.002), frames(0.02), 22.0);
  double ph = 0, t = 0;
  out.add(0, env.length(), 0.5f, [&] {
    ph += (320 + 900 * (1 - std::exp(-t * 45))) / kRate;
    t += 1.0 / kRate;
    double p = ph - std::floor(ph);
    return env.next() * (sine(p) + 0.2f * triangle(p));
  });
}

// A sad trombone: a saw gliding down an octave through a resonant filter that opens and closes.
void loss(StereoBuffer& out) {
  Envelope env(out.frames(), frames(0.015), frames(0.12), 1.2);
  double ph = 0, t = 0;
  float low = 0, band = 0;  // Chamberlin state-variable filter
  out.add(0, env.length(), 0.5f, [&] {
    ph += 330 * std::pow(0.5, t / 0.6) / kRate;
    double cutoff = 400 + 1000 * (0.5 + 0.5 * std::sin(kTau * 4.5 * t - kTau / 4));
    t += 1.0 / kRate;
    float f = static_cast<float>(2 * std::sin(kTau / 2 * cutoff / kRate));
    float high = saw(ph - std::floor(ph)) - low - 0.35f * band;
    band += f * high;
    low += f * band;
    return env.next() * low;
  });
}

// A soft tick for a button: a short high sine, dying within a few milliseconds, over a
// breath of muffled noise. Short and round rather than sharp, so many in a row do not tire.
void click(StereoBuffer& out) {
  Envelope env(out.frames(), frames(0.001), frames(0.006), 160.0);
  SineOsc tone(1500), under(750);
  Noise noise;
  LowPass muffle(2500);
  out.add(0, env.length(), 0.5f, [&] {
    return env.next() * (tone.next() + 0.4f * under.next() + 0.25f * muffle(noise.next()));
  });
}

}  // namespace

std::vector<int16_t> synthSfx(Sfx s) {
  struct Recipe {
    double seconds;
    void (*paint)(StereoBuffer&);
  };
  Recipe r{};
  switch (s) {
    case Sfx::PotHit:
      r = {0.12, potHit};
      break;
    case Sfx::LevelUp:
      r = {0.30, levelUp};
      break;
    case Sfx::Catch:
      r = {0.15, catchPop};
      break;
    case Sfx::Loss:
      r = {0.60, loss};
      break;
    case Sfx::Click:
      r = {0.035, click};
      break;
    case Sfx::Count:
      return {};
  }
  StereoBuffer out(frames(r.seconds), false);
  r.paint(out);
  return out.toPcm(0.8f);
}

}  // namespace bp
