// The music: eight bars of I–V–vi–IV in C major at 120 beats a minute (16 s), a plucky lead
// over soft pad chords, a round bass, a soft kick and a light tick. It loops seamlessly: the
// loop is a whole number of bars and the buffer wraps note tails onto its start.
#include <array>

#include "engine/audio.h"
#include "engine/synth_kit.h"

namespace bp {

namespace {

using namespace synth;

constexpr int kEighth = kRate * 60 / 120 / 2;  // 11025 frames: the loop is exact
constexpr int kBars = 8;
constexpr int kEighthsPerBar = 8;
constexpr int kRest = -1;

// Chord roots per bar (C G Am F, twice) and their triads for the pad.
constexpr std::array<int, 4> kRoots = {48, 43, 45, 41};
constexpr std::array<std::array<int, 3>, 4> kTriads = {
    {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}}};

// The lead in eighth notes, MIDI numbers; a rest lets the note before it ring on.
constexpr std::array<int, kBars* kEighthsPerBar> kMelody = {
    76, 79,    84, 79,    76, kRest, 74, 76,     // C
    74, 79,    83, 79,    74, kRest, 71, 74,     // G
    72, 76,    81, 76,    72, kRest, 71, 72,     // Am
    69, 72,    77, 81,    79, 77,    76, 74,     // F
    76, kRest, 79, kRest, 84, 83,    81, 79,     // C
    74, kRest, 79, kRest, 83, 81,    79, 74,     // G
    76, kRest, 81, kRest, 84, 83,    81, 76,     // Am
    77, 76,    74, 72,    74, kRest, 79, kRest,  // F, back to the top
};

void lead(StereoBuffer& out, int note, int start, int eighths) {
  Envelope env(eighths * kEighth, frames(0.004), frames(0.02), 4.5);
  Phase ph(midiHz(note));
  LowPass soften(3200);
  out.add(start, env.length(), 0.6f, [&] {
    double p = ph.next();
    return 0.30f * env.next() * soften(0.6f * triangle(p) + 0.3f * pulse(p, 0.25));
  });
}

void pad(StereoBuffer& out, const std::array<int, 3>& triad, int start) {
  Envelope env(kEighthsPerBar * kEighth, frames(0.08), frames(0.12), 0.9);
  Phase a(midiHz(triad[0])), b(midiHz(triad[1])), c(midiHz(triad[2]));
  out.add(start, env.length(), 0.4f, [&] {
    return 0.05f * env.next() * (triangle(a.next()) + triangle(b.next()) + triangle(c.next()));
  });
}

void bass(StereoBuffer& out, int note, int start) {
  double hz = midiHz(note);
  Envelope env(2 * kEighth, frames(0.006), frames(0.03), 3.0);
  SineOsc fundamental(hz), octave(2 * hz);
  out.add(start, env.length(), 0.5f,
          [&] { return 0.30f * env.next() * (fundamental.next() + 0.3f * octave.next()); });
}

void kick(StereoBuffer& out, int start) {
  Envelope env(frames(0.16), frames(0.002), frames(0.02), 16.0);
  double ph = 0, t = 0;
  out.add(start, env.length(), 0.5f, [&] {
    ph += (48 + 110 * std::exp(-t * 28)) / kRate;  // a falling pitch reads as a soft thump
    t += 1.0 / kRate;
    return 0.45f * env.next() * sine(ph);
  });
}

void tick(StereoBuffer& out, Noise& noise, int start, float level) {
  Envelope env(frames(0.045), frames(0.001), frames(0.01), 80.0);
  LowPass body(6000);
  out.add(start, env.length(), 0.35f, [&] {
    float n = noise.next();
    return level * env.next() * (n - body(n));  // high-passed noise
  });
}

}  // namespace

std::vector<int16_t> synthMusic() {
  StereoBuffer out(kBars * kEighthsPerBar * kEighth, true);
  Noise noise;
  for (int bar = 0; bar < kBars; ++bar) {
    int at = bar * kEighthsPerBar * kEighth;
    int chord = bar % 4;
    pad(out, kTriads[chord], at);
    // Root, root, fifth, octave: a walking pulse under the lead.
    const std::array<int, 4> line = {kRoots[chord], kRoots[chord], kRoots[chord] + 7,
                                     kRoots[chord] + 12};
    for (int beat = 0; beat < 4; ++beat) bass(out, line[beat], at + beat * 2 * kEighth);
    kick(out, at);
    kick(out, at + 4 * kEighth);
    for (int e = 0; e < kEighthsPerBar; ++e)
      tick(out, noise, at + e * kEighth, e % 2 ? 0.16f : 0.07f);
  }
  for (size_t i = 0; i < kMelody.size(); ++i) {
    if (kMelody[i] == kRest) continue;
    int eighths = 1;
    while (i + eighths < kMelody.size() && kMelody[i + eighths] == kRest) ++eighths;
    lead(out, kMelody[i], static_cast<int>(i) * kEighth, eighths);
  }
  return out.toPcm(0.5f);
}

}  // namespace bp
