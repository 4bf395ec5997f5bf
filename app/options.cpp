#include "app/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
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

// A settings file is a few short lines; anything bigger is not one.
constexpr size_t kSettingsMaxBytes = 64 * 1024;

// The whole of a regular file of at most kSettingsMaxBytes, or false with *error saying why.
// Opened without waiting (a FIFO's open would wait for a writer) and checked on what was
// opened, so that the file cannot be swapped between the check and the read.
bool readSmallFile(const std::string& path, std::string* bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot read settings file " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  if (!ok)
    *error = "cannot read settings file " + path + " (" + std::strerror(errno) + ")";
  else if (S_ISDIR(st.st_mode))
    *error = "settings file " + path + " is a folder";
  else if (!S_ISREG(st.st_mode))
    *error = "settings file " + path + " is not a regular file";
  else if (static_cast<unsigned long long>(st.st_size) > kSettingsMaxBytes)
    *error = "settings file " + path + " is larger than " +
             std::to_string(kSettingsMaxBytes / 1024) + " KiB";
  ok = ok && error->empty();
  if (ok) {
    // Read one byte more than allowed: a file that grew since fstat is caught too.
    bytes->resize(kSettingsMaxBytes + 1);
    size_t got = 0;
    for (ssize_t n; got < bytes->size(); got += static_cast<size_t>(n)) {
      n = ::read(fd, bytes->data() + got, bytes->size() - got);
      if (n < 0 && errno == EINTR) {
        n = 0;
        continue;
      }
      if (n <= 0) {
        if (n < 0) {
          *error = "cannot read settings file " + path + " (" + std::strerror(errno) + ")";
          ok = false;
        }
        break;
      }
    }
    bytes->resize(got);
    if (ok && got > kSettingsMaxBytes) {
      *error = "settings file " + path + " is larger than " +
               std::to_string(kSettingsMaxBytes / 1024) + " KiB";
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}

// The store is only ever a regular file: a folder, a device or a FIFO given as --store is left
// alone, not moved aside as a damaged store would be.
std::string storePathRefusal(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  return "bad value for --store: " + path + " is " +
         (S_ISDIR(st.st_mode) ? "a folder" : "not a regular file") +
         " (the progress store is one file)";
}

// key=value lines: ad_app_key, ad_channel, ad_scene. Unknown keys are an error so that a typo
// is not silently ignored. A byte-order mark and CRLF line ends, as editors on other systems
// write them, are taken as plain text.
bool readSettingsFile(const std::string& path, Settings* s, std::string* error) {
  std::string bytes;
  error->clear();
  if (!readSmallFile(path, &bytes, error)) return false;
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  std::istringstream in(bytes);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) {
      *error = path + ":" + std::to_string(n) + ": expected key=value";
      return false;
    }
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

namespace {

constexpr OptionDoc kOptions[] = {
    {"--headless", "", "run without a window and without an audio device"},
    {"--control", "", "with --headless: read commands on stdin, answer JSON lines on stdout"},
    {"--autoplay", "",
     "the player bot plays: a demo in a window; with --headless as fast as it can, until every "
     "treasure is won (or --frames N)"},
    {"--seed", "N", "the game's random seed (default 1)"},
    {"--store", "PATH", "the progress store file (default: the per-user data folder)"},
    {"--screen", "WxH", "the screen size the game fits itself to (default 1080x1920)"},
    {"--ads", "fill|none", "whether a rewarded video can be shown (default fill)"},
    {"--frames", "N", "with --headless: run N frames, then exit 0"},
    {"--shot", "N:FILE.png", "write frame N as a PNG (repeatable; headless too)"},
    {"--settings", "FILE", "key=value file: ad_app_key, ad_channel, ad_scene"},
    {"--ad-app-key", "KEY", "the ad service's application key"},
    {"--ad-channel", "ID", "the ad service's channel (default 10053)"},
    {"--ad-scene", "ID", "the ad scene identifier"},
    {"--help", "", "the list of options"},
    {"--version", "", "the game's version"},
};

// --help: the option and its argument in a column of 22, the description wrapped so that no
// line is wider than 94.
constexpr size_t kNameColumn = 22, kHelpWidth = 94;

std::string wrapped(const std::string& text, size_t indent, size_t width) {
  std::string out, line;
  std::istringstream words(text);
  std::string w;
  while (words >> w) {
    if (!line.empty() && indent + line.size() + 1 + w.size() > width) {
      out += line + "\n" + std::string(indent, ' ');
      line.clear();
    }
    line += (line.empty() ? "" : " ") + w;
  }
  return out + line + "\n";
}

// Text as roff shows it literally: backslashes and hyphens escaped (so "--seed" is not typeset
// as dashes), and a line never starting with a control character.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::span<const OptionDoc> optionTable() {
  return kOptions;
}

std::string usage() {
  std::string out = "usage: bloompot [options]\n";
  for (const OptionDoc& o : kOptions) {
    std::string head = o.name;
    if (*o.argument) head += std::string(" ") + o.argument;
    out += "  " + head;
    if (head.size() + 1 > kNameColumn)
      out += "\n" + std::string(2 + kNameColumn, ' ');
    else
      out += std::string(kNameColumn - head.size(), ' ');
    out += wrapped(o.description, 2 + kNameColumn, kHelpWidth);
  }
  return out;
}

std::string versionText() {
  return std::string("bloompot ") + BLOOMPOT_VERSION;
}

std::string manPage() {
  std::string out;
  out += ".TH BLOOMPOT 6 \"\" \"bloompot " + roff(BLOOMPOT_VERSION) + "\" \"Games\"\n";
  out += ".SH NAME\nbloompot \\- a casual game of a flower pot and bouncing figures\n";
  out += ".SH SYNOPSIS\n.B bloompot\n[\\fIoptions\\fR]\n";
  out +=
      ".SH DESCRIPTION\n" +
      roff(
          "Figures bounce as balls under real 2D physics; your one control is a tap that "
          "moves a flower pot out of their way while a flower grows on it. When the flower "
          "is full-grown, tap the figures to catch them, win the battle and grow a "
          "collection of 48 figures.") +
      "\n.PP\n" +
      roff(
          "Click or touch to tap. Escape, Backspace, a right click or the mouse's back button is "
          "the back key; on the menu it saves and quits.") +
      "\n.PP\n" +
      roff(
          "The speaker in the menu's top-left corner, or the M key, cycles the sound: on, music "
          "off (effects on), all off. F11 or Alt+Enter toggles full screen, the game in its 9:16 "
          "box with bars. The window can be made no smaller than 270 by 480 pixels, where the "
          "game's lettering stays readable. Sound and full screen are kept for the next start.") +
      "\n";
  out += ".SH OPTIONS\n";
  for (const OptionDoc& o : kOptions) {
    out += ".TP\n\\fB" + roff(o.name) + "\\fR";
    if (*o.argument) out += " \\fI" + roff(o.argument) + "\\fR";
    out += "\n" + roff(o.description) + "\n";
  }
  out += ".SH FILES\n.TP\n.I $XDG_DATA_HOME/bloompot/bloompot/progress.db\n" +
         roff(
             "The progress store, kept between runs (XDG_DATA_HOME is ~/.local/share when it is "
             "not set).") +
         "\n.TP\n.I $XDG_DATA_HOME/bloompot/bloompot/preferences\n" +
         roff(
             "The player's settings, beside the store: key=value lines for the sound, full "
             "screen and the hints of a new game still to show.") +
         "\n";
  out += ".SH EXIT STATUS\n" +
         roff(
             "0 when the game ends; 2 for an unknown option or a bad value, with a message on "
             "standard error; 3 when another copy of the game is running on the same progress "
             "store.") +
         "\n";
  return out;
}

bool parseOptions(int argc, const char* const* argv, Options* o, std::string* error) {
  std::string settingsFile;
  std::optional<std::string> key, channel, adScene;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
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
    else if (a == "--version")
      o->version = true;
    else if (a == "--seed") {
      if (!value(&v)) return false;
      if (!parseU64(v, &o->seed)) {
        *error = "bad value for --seed: '" + v + "' (expected a non-negative integer)";
        return false;
      }
      o->seedGiven = true;
    } else if (a == "--store") {
      if (!value(&v)) return false;
      if (v.empty()) {
        *error = "bad value for --store: empty path";
        return false;
      }
      if (std::string why = storePathRefusal(v); !why.empty()) {
        *error = why;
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
  if (o->frames && !o->headless) {
    *error = "--frames needs --headless";
    return false;
  }
  Settings& s = o->settings;
  if (!settingsFile.empty() && !readSettingsFile(settingsFile, &s, error)) return false;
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
