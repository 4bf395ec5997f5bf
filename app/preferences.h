// The player's own settings, kept apart from the progress: the sound, full screen, and which
// first-game hints are still to come. A small text file beside the progress store
// ("preferences", key=value lines), so that the store's keys stay the game's alone. It is
// written whole to a temporary file that is then renamed over the old one: a crash leaves the
// old file or the new one, never half of either.
#pragma once

#include <string>
#include <string_view>

namespace bp {

// What the speaker on the menu (and the M key) cycles through, in this order.
enum class Sound { On, MusicOff, Off };
Sound nextSound(Sound s);
bool musicOn(Sound s);
bool effectsOn(Sound s);

struct Preferences {
  Sound sound = Sound::On;
  bool fullScreen = false;  // the desktop window fills the screen (the game in its box, with bars)
  // The hints of a new game still to show: set when a new game begins, cleared once the
  // player has done what the hint says.
  bool moveHint = false;   // first battle: tap to move the pot
  bool catchHint = false;  // first catching phase: tap the figures
  bool operator==(const Preferences&) const = default;
};

// key=value lines (sound=on|music-off|off, fullscreen=yes|no, move_hint=due|done,
// catch_hint=due|done). Unknown keys, bad values, blank lines and '#' comments are skipped:
// the default stands. A CRLF line end and a UTF-8 byte-order mark are accepted.
Preferences parsePreferences(std::string_view text);
std::string formatPreferences(const Preferences& p);

// "preferences" in the folder of the store file; "" for a store with no file.
std::string preferencesPath(const std::string& storePath);

// Reads the file: a missing one gives the defaults quietly; anything but a regular file of a
// few kilobytes is not read (the defaults, and *message says why).
Preferences loadPreferences(const std::string& path, std::string* message = nullptr);
// Writes the file (temporary file, flushed to disk, renamed over the old one). False with
// *message when it cannot be written; the old file is then left as it was.
bool savePreferences(const std::string& path, const Preferences& p, std::string* message = nullptr);

}  // namespace bp
