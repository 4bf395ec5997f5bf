// Audio: one looping music and short sound effects, mixed by the game's own master (see
// audio_mix.h) on the device's thread. Failure is never fatal: without a device (or headless)
// every call only keeps its state, and nothing is heard.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio_mix.h"

namespace bp {

// Click: a button answering a tap; soft, under the others.
enum class Sfx { PotHit, LevelUp, Catch, Loss, Click, Count };

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device and synthesizes the music and effects. False when there is no device.
  bool open();
  bool isOpen() const { return open_; }

  // The music the game wants: on (from the top, fading in, unless it plays already) or off
  // (fading out over a few milliseconds).
  void playMusic();
  void stopMusic();
  bool musicPlaying() const { return musicOn_; }  // what the game asked for, device or not

  // While silenced the music fades out whatever the game wants, and the game's wish is kept:
  // unsilenced, the music comes back (from the top) if the game still wants it. For a video
  // ad, which brings its own sound. Repeating the same value does nothing.
  void silenceMusic(bool silenced);
  bool musicSilenced() const { return silenced_; }

  // The player's sound setting: music and effects each on or off, independent of the game's
  // wish for music, of silenceMusic() and of setPaused(). Music turned off fades out and, turned
  // on again, comes back from its top if the game still wants it; effects turned off fade out
  // and new ones are dropped. Never a click either way. May be called before open().
  void setMuted(bool music, bool effects);
  bool musicMuted() const { return musicMuted_; }
  bool effectsMuted() const { return effectsMuted_; }

  // Starts an effect, dropped when every voice is busy, the sound is paused or effects are
  // muted. Counted in requests() either way.
  void play(Sfx s);
  // How many times the game has asked for `s` since this object was made, device or not.
  int requests(Sfx s) const;

  // Pauses (true) or resumes (false) every sound at once, music and effects, where they stand,
  // with a few milliseconds' fade each way: for when the game itself stops, as when the window
  // is minimised. Music asked for or stopped while paused is heard so on resume; an effect
  // asked for while paused is dropped. Without a device only the flag changes.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // What the device's mix holds now: the music on or still fading out; effects under way.
  // False and 0 without a device.
  bool musicSounding() const;
  int effectsPlaying() const;
  // Frames the device has been given so far: the device's own clock. 0 without a device.
  uint64_t framesMixed() const;

 private:
  static void mixInto(void* self, uint8_t* stream, int bytes);
  void applyMusic();

  bool open_ = false;
  bool musicOn_ = false;
  bool silenced_ = false;
  bool paused_ = false;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  std::array<int, static_cast<size_t>(Sfx::Count)> requests_{};
  std::vector<int16_t> musicPcm_;  // the mixer plays straight from these buffers
  std::vector<std::vector<int16_t>> sfxPcm_;
  mutable std::mutex mixLock_;  // the mixer runs on the device's thread
  Mixer mixer_;
};

// The synthesized sound, 44.1 kHz stereo interleaved. Pure functions, so tests can check them.
std::vector<int16_t> synthMusic();
std::vector<int16_t> synthSfx(Sfx s);

// How loud an effect is mixed, relative to the others (1): the click sits well under them.
float sfxLevel(Sfx s);

}  // namespace bp
