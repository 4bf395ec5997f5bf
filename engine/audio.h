// Audio: one looping music source and short sound effects. Failure is never fatal: without a
// device (or headless) every call does nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace bp {

enum class Sfx { PotHit, LevelUp, Catch, Loss, Count };

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device and synthesizes the music and effects. False when there is no device.
  bool open();
  bool isOpen() const { return open_; }

  void playMusic();
  void stopMusic();
  bool musicPlaying() const { return musicOn_; }  // what the game asked for, device or not
  void play(Sfx s);

  // Pauses (true) or resumes (false) every sound at once, music and effects, where they stand:
  // for when the game itself stops, as when the window is minimised. Music asked for while
  // paused starts on resume; an effect asked for while paused is dropped. Without a device only
  // the flag changes.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  bool open_ = false;
  bool musicOn_ = false;
  bool paused_ = false;
  std::vector<int16_t> musicPcm_;  // kept alive while it plays
  std::vector<std::vector<int16_t>> sfxPcm_;
  void* musicChunk_ = nullptr;
  std::vector<void*> sfxChunks_;
};

// The synthesized sound, 44.1 kHz stereo interleaved. Pure functions, so tests can check them.
std::vector<int16_t> synthMusic();
std::vector<int16_t> synthSfx(Sfx s);

}  // namespace bp
