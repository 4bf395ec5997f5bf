// Runner: one game with the platform services it runs on, advanced frame by frame. Shared by
// the window loop, the headless loop, the control protocol, tests and benchmarks.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/preferences.h"
#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/audio.h"
#include "engine/renderer.h"
#include "engine/store.h"

namespace bp {

class Runner {
 public:
  // Opens the store (moving a damaged one aside, with a message on stderr), makes the ad
  // provider and, unless headless, reads the preferences beside the store (a new game makes
  // its hints due) and opens audio with the sound they set; then builds the game and runs its
  // start-up.
  explicit Runner(const Options& options);
  ~Runner();

  // One frame. While an ad covers the game the ad advances instead and the game does not tick,
  // and the game's music is silenced (the game's wish for it kept). Writes the shots asked for
  // this frame.
  void tick(const Input& in);
  // Frames run so far (ad frames included): the N of --shot N.
  uint64_t frames() const { return frames_; }
  bool quitRequested() const { return app_.quitRequested; }

  // Renders the current frame offscreen at the screen size into a PNG. A path that names
  // anything but a regular file is refused (see shotRefusal).
  bool shot(const std::string& path);

  // The app goes to the background and comes back: the game is put away (what the next start
  // would lose is saved) and goes on where it was.
  void background();

  // What the player should be told about the progress store, oldest first and each once: a
  // store refused, moved aside or rebuilt at the start, a save that failed (the store's own
  // messages), values the game repaired on loading. Every one is on stderr already; a window
  // shows them over the game.
  std::vector<std::string> takeNotices();

  Game& game() { return *game_; }
  LocalAds& ads() { return ads_; }
  Store& store() { return store_; }
  // The game's sound: the window loop pauses it while the game is put aside.
  Audio& audio() { return audio_; }
  const Options& options() const { return options_; }

  // The player's settings (defaults when headless: then nothing reads or writes the file).
  Preferences& preferences() { return preferences_; }
  // Writes them to their file; a failure is a line on stderr, once.
  void savePreferences();

 private:
  // The game's application services, collecting what the game reports of the store.
  struct Services : AppServices {
    void report(const std::string& message) override;
    std::deque<std::string> notices;
  };
  void writeDueShots();
  Options options_;
  Store store_;
  LocalAds ads_;
  Audio audio_;
  Services app_;
  Preferences preferences_;
  std::string preferencesPath_;  // "" when headless
  bool preferencesFailed_ = false;
  std::unique_ptr<Game> game_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  uint64_t frames_ = 0;
};

// Why a shot cannot go to path ("" when it can): only a new path or a regular file is written,
// never a folder, a FIFO (whose open would wait for a reader) or a device.
std::string shotRefusal(const std::string& path);

}  // namespace bp
