// Command-line options of the bloompot executable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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
  bool version = false;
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

// One command-line option as --help and the manual page describe it. A new option gets a row in
// optionTable() and its case in parseOptions; both texts follow from the row.
struct OptionDoc {
  const char* name;         // "--seed"
  const char* argument;     // "N"; empty for a switch
  const char* description;  // plain text, one paragraph; --help wraps it
};

// Every option, in the order --help lists them.
std::span<const OptionDoc> optionTable();

std::string usage();        // the --help text
std::string versionText();  // the --version line: "bloompot " and the version the build carries
std::string manPage();      // the manual page, bloompot(6), in roff

}  // namespace bp
