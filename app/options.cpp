/*
 * Turns the command line into an Options value, stopping at the first error with a message and
 * false. The loop in parseOptions stores most options as it meets them, but holds back the
 * settings file's name and the ad values. Once the arguments are read it checks combinations, so
 * their order does not matter, then reads the file and lays the command-line ad values over it.
 * The seed and screen size are copied into Settings last. On failure the output may be partly
 * filled, so callers must not use it.
 */
#include "app/options.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace bp {

namespace {

// The whole string must be digits that fit 64 bits; a minus sign is refused because the type is
// unsigned.
bool parseU64(const std::string& s, uint64_t* v) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int* w, int* h) {
  // Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
  // is not a number.
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  uint64_t a, b;
  if (!parseU64(s.substr(0, x), &a) || !parseU64(s.substr(x + 1), &b)) return false;
  // The limits are checked before narrowing to int, and *w and *h change only if both numbers
  // pass.
  if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

bool parseAds(const std::string& s, AdFill* f) {
  if (s == "fill")
    *f = AdFill::Fill;
  else if (s == "none")
    *f = AdFill::None;
  else
    return false;
  return true;
}

// key=value lines: ad_app_key, ad_channel, ad_scene. Unknown keys are an error so that a typo
// is not silently ignored.
bool readSettingsFile(const std::string& path, Settings* s, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read settings file " + path;
    return false;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error message matches the file.
    ++n;
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) {
      *error = path + ":" + std::to_string(n) + ": expected key=value";
      return false;
    }
    // Splitting at the first = lets a value contain more of them. Spaces are not trimmed, so
    // "ad_scene = x" fails as an unknown setting.
    std::string k = line.substr(0, eq), v = line.substr(eq + 1);
    if (k == "ad_app_key")
      s->adAppKey = v;
    else if (k == "ad_channel")
      s->adChannel = v;
    else if (k == "ad_scene")
      s->adScene = v;
    else {
      *error = path + ":" + std::to_string(n) + ": unknown setting '" + k + "'";
      return false;
    }
  }
  return true;
}

}  // namespace

// The defaults quoted here are plain text: when a default in Options changes, this text must
// change with it.
std::string usage() {
  return R"(usage: bloompot [options]
  --headless            run without a window and without an audio device
  --control             with --headless: read commands on stdin, answer JSON lines on stdout
  --autoplay            the player bot plays: a demo in a window; with --headless as fast as
                        it can, until every treasure is won (or --frames N)
  --seed N              the game's random seed (default 1)
  --store PATH          the progress store file (default: the per-user data folder)
  --screen WxH          the screen size the game fits itself to (default 1080x1920)
  --ads fill|none       whether a rewarded video can be shown (default fill)
  --frames N            with --headless: run N frames, then exit 0
  --shot N:FILE.png     write frame N as a PNG (repeatable; headless too)
  --settings FILE       key=value file: ad_app_key, ad_channel, ad_scene
  --ad-app-key KEY      the ad service's application key
  --ad-channel ID       the ad service's channel (default 10053)
  --ad-scene ID         the ad scene identifier
  --help                this text
)";
}

bool parseOptions(int argc, const char* const* argv, Options* o, std::string* error) {
  std::string settingsFile;
  // Optionals tell an option that was not given from one given an empty value; the latter still
  // overrides the file.
  std::optional<std::string> key, channel, adScene;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value it takes, so the loop does not read that value as an option. The next
    // argument is taken even if it starts with dashes.
    auto value = [&](std::string* v) {
      if (i + 1 >= argc) {
        *error = "option " + a + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      o->headless = true;
    else if (a == "--control")
      o->control = true;
    else if (a == "--autoplay")
      o->autoplay = true;
    else if (a == "--help" || a == "-h")
      o->help = true;
    else if (a == "--seed") {
      if (!value(&v)) return false;
      if (!parseU64(v, &o->seed)) {
        *error = "bad value for --seed: '" + v + "' (expected a non-negative integer)";
        return false;
      }
      o->seedGiven = true;
    } else if (a == "--store") {
      if (!value(&v)) return false;
      // Runner reads an empty storePath as a request for the default file, so an explicit empty
      // path is refused.
      if (v.empty()) {
        *error = "bad value for --store: empty path";
        return false;
      }
      o->storePath = v;
    } else if (a == "--screen") {
      if (!value(&v)) return false;
      if (!parseSize(v, &o->screenW, &o->screenH)) {
        *error = "bad value for --screen: '" + v + "' (expected WxH, e.g. 1080x1920)";
        return false;
      }
    } else if (a == "--ads") {
      if (!value(&v)) return false;
      if (!parseAds(v, &o->ads)) {
        *error = "bad value for --ads: '" + v + "' (expected fill or none)";
        return false;
      }
    } else if (a == "--frames") {
      if (!value(&v)) return false;
      uint64_t n;
      if (!parseU64(v, &n)) {
        *error = "bad value for --frames: '" + v + "' (expected a non-negative integer)";
        return false;
      }
      o->frames = n;
    } else if (a == "--shot") {
      if (!value(&v)) return false;
      auto c = v.find(':');
      uint64_t n;
      // Only the first colon separates, so the path may contain others. "5:a.png" gives frame 5
      // and a.png; "5:" is refused for lacking a path.
      if (c == std::string::npos || !parseU64(v.substr(0, c), &n) || c + 1 >= v.size()) {
        *error = "bad value for --shot: '" + v + "' (expected N:FILE.png)";
        return false;
      }
      o->shots.push_back({n, v.substr(c + 1)});
    } else if (a == "--settings") {
      if (!value(&settingsFile)) return false;
    } else if (a == "--ad-app-key") {
      if (!value(&v)) return false;
      key = v;
    } else if (a == "--ad-channel") {
      if (!value(&v)) return false;
      channel = v;
    } else if (a == "--ad-scene") {
      if (!value(&v)) return false;
      adScene = v;
    } else {
      *error = "unknown option '" + a + "' (see --help)";
      return false;
    }
  }
  if (o->control && !o->headless) {
    *error = "--control needs --headless";
    return false;
  }
  if (o->control && o->autoplay) {
    *error = "--control and --autoplay both drive the game; give one";
    return false;
  }
  // frames is an optional, so even --frames 0 counts as given here.
  if (o->frames && !o->headless) {
    *error = "--frames needs --headless";
    return false;
  }
  Settings& s = o->settings;
  if (!settingsFile.empty() && !readSettingsFile(settingsFile, &s, error)) return false;
  // These must follow the file reading, or the file would overwrite what the command line asked
  // for.
  if (key) s.adAppKey = *key;
  if (channel) s.adChannel = *channel;
  if (adScene) s.adScene = *adScene;
  s.seed = o->seed;
  s.screenW = o->screenW;
  s.screenH = o->screenH;
  o->settingsFile = settingsFile;
  return true;
}

}  // namespace bp
