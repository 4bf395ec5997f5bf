// Command-line options of the bloompot executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/ads.h"

namespace bp {

struct Shot {
  uint64_t frame;
  std::string path;
};

struct Options {
  bool headless = false;
  bool control = false;
  bool help = false;
  bool autoplay = false;  // the player bot plays (bot/bot.h)
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string storePath;  // empty: the per-user data folder
  int screenW = 1080, screenH = 1920;
  AdFill ads = AdFill::Fill;
  std::optional<uint64_t> frames;
  std::vector<Shot> shots;
  std::string settingsFile;  // optional key=value file with the ad settings
  Settings settings;         // filled from the above by parseOptions
};

// Parses argv. On a bad option or value returns false with a message in *error.
bool parseOptions(int argc, const char* const* argv, Options* out, std::string* error);
std::string usage();

}  // namespace bp
