// The game's master mix, apart from any device: one looping music, a few effect voices, the
// fades that keep starts, stops and pauses from clicking, and a look-ahead limiter that keeps
// the sum under its ceiling. 44.1 kHz stereo interleaved int16 in and out. Plain code with no
// SDL, so tests can run it sample by sample; Audio runs it on the device's thread under its lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bp {

// A peak limiter on interleaved stereo: both channels share one gain, so the image does not
// move. The gain for a frame is the least any frame in the next kLookahead frames needs, eased
// in over that window and let back up slowly, so it never exceeds the ceiling and never steps.
// It can hold the frame-to-frame step under a cap the same way: where the sum would jump more
// than that from one frame to the next (an effect's slope on the music's sharpest tick), the
// gain eases down by just what that frame needs and comes back within a few milliseconds.
// The output lags the input by kLookahead − 1 frames.
class Limiter {
 public:
  static constexpr int kLookahead = 64;  // 1.5 ms: the gain's fall takes this long

  explicit Limiter(float ceiling);
  // The largest step one frame may take from the last (1 = full scale); 0: steps are free.
  void setStepCap(float step) { stepCap_ = step; }
  // In place; `lr` holds 2 × frames floats in −∞ … ∞ (1 = full scale).
  void process(float* lr, int frames);
  float ceiling() const { return ceiling_; }

 private:
  // The least of the gains wanted over the window, let back up at `release` per frame and
  // averaged over the window, so it falls in a straight ramp and never steps.
  struct Ease {
    std::array<float, kLookahead> need;  // the gain each of the last frames needs
    std::array<float, kLookahead> held;  // the eased gains being averaged
    double heldSum = kLookahead;
    float lastHeld = 1;
    Ease() {
      need.fill(1);
      held.fill(1);
    }
    float next(int at, float want, double release);
  };

  float ceiling_;
  float stepCap_ = 0;
  double release_;      // share of the way back to unity the held gain takes per frame
  double stepRelease_;  // the same for the step cap: a tick needs it for a frame only
  std::array<float, 2 * kLookahead> delay_{};
  std::array<float, 2> lastIn_{};
  Ease peak_, step_;
  int at_ = 0;
};

class Mixer {
 public:
  static constexpr int kVoices = 7;        // effects at once; one more is dropped
  static constexpr int kFadeFrames = 441;  // 10 ms: music in and out, pause and resume
  // Levels on the master, 1 = the sound's own buffer as made. The sounds are made to their own
  // peaks (music 0.5, effects 0.8 of full scale); these leave headroom for an effect over the
  // music and the limiter takes the rest of a pile-up.
  static constexpr float kMusicLevel = 0.8f;
  static constexpr float kEffectLevel = 0.6f;
  static constexpr float kCeiling = 0.84f;  // −1.5 dBFS
  // No step of the master is above the music's own sharpest one (as it plays on the master):
  // the limiter eases the sum down where an effect's slope adds to a sharp tick of the music,
  // aiming this share under it so that its own ramp stays under too; the last of it is a
  // clamp on the int16 output, which its gain leaves almost nothing to do.
  static constexpr float kStepMargin = 0.05f;

  Mixer();

  // The looping music buffer, from its top; must outlive the mixer (or be replaced). Null or
  // empty: no music (one playing stops at once). Its largest frame-to-frame step at
  // kMusicLevel is the most any step of the master takes from then on; none with no music.
  void setMusic(const std::vector<int16_t>* pcm);
  // Starts the music from its top, fading in. While it is still fading out from a stop it
  // comes back up from where it is instead. Playing already: nothing.
  void startMusic();
  // Fades the music out over kFadeFrames; then it is off and the next start is from the top.
  void stopMusic();
  bool musicSounding() const { return musicOn_; }  // on or still fading out

  // Starts an effect at `level` (times kEffectLevel) in the first free voice. False when every
  // voice is busy: the effect is dropped. The buffer must outlive its playing.
  bool play(const std::vector<int16_t>* pcm, float level);
  int effectsPlaying() const;

  // Paused: everything fades out over kFadeFrames and then holds where it is, the output
  // silent. Resumed: it fades back in from there.
  void setPaused(bool paused);
  bool holding() const { return paused_ && pauseGain_ <= 0; }

  // Effects off (the player's sound setting): the effects under way fade out over kFadeFrames
  // and are then dropped; play() still takes new ones, which sound only once effects are back
  // on (the caller drops them instead). On: the next effects play as usual.
  void setEffectsMuted(bool muted);
  bool effectsMuted() const { return effectsMuted_; }

  // The next `frames` frames of the master into `out` (2 × frames samples).
  void mix(int16_t* out, int frames);
  // Frames mixed so far: where in the output a sound started now begins (plus the limiter's lag).
  uint64_t framesMixed() const { return mixed_; }

 private:
  struct Voice {
    const std::vector<int16_t>* pcm = nullptr;
    size_t at = 0;  // next sample index
    float level = 0;
  };
  void mixBlock(float* lr, int frames);

  const std::vector<int16_t>* music_ = nullptr;
  size_t musicAt_ = 0;
  bool musicOn_ = false;
  float musicGain_ = 0, musicTarget_ = 0;
  std::array<Voice, kVoices> voices_{};
  bool paused_ = false;
  float pauseGain_ = 1;
  bool effectsMuted_ = false;
  float effectsGain_ = 1;
  Limiter limiter_{kCeiling};
  std::vector<float> scratch_;
  uint64_t mixed_ = 0;
  int stepCap_ = 0;  // in int16, from the music; 0: none
  std::array<int, 2> lastOut_{};
};

}  // namespace bp
