#include "app/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace bp {

namespace {

// Far more than the file ever holds; a larger "preferences" is not ours.
constexpr off_t kMaxBytes = 4096;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A yes/no pair of words into *flag; anything else leaves it.
void readFlag(std::string_view v, const char* yes, const char* no, bool* flag) {
  if (v == yes) *flag = true;
  if (v == no) *flag = false;
}

const char* soundWord(Sound s) {
  switch (s) {
    case Sound::MusicOff:
      return "music-off";
    case Sound::Off:
      return "off";
    default:
      return "on";
  }
}

}  // namespace

Sound nextSound(Sound s) {
  switch (s) {
    case Sound::On:
      return Sound::MusicOff;
    case Sound::MusicOff:
      return Sound::Off;
    default:
      return Sound::On;
  }
}

bool musicOn(Sound s) {
  return s == Sound::On;
}

bool effectsOn(Sound s) {
  return s != Sound::Off;
}

Preferences parsePreferences(std::string_view text) {
  Preferences p;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key == "sound") {
      for (Sound s : {Sound::On, Sound::MusicOff, Sound::Off})
        if (value == soundWord(s)) p.sound = s;
    } else if (key == "fullscreen") {
      readFlag(value, "yes", "no", &p.fullScreen);
    } else if (key == "move_hint") {
      readFlag(value, "due", "done", &p.moveHint);
    } else if (key == "catch_hint") {
      readFlag(value, "due", "done", &p.catchHint);
    }
  }
  return p;
}

std::string formatPreferences(const Preferences& p) {
  std::string out = "# Bloompot's settings (the progress is in the store beside this file)\n";
  out += std::string("sound=") + soundWord(p.sound) + "\n";
  out += std::string("fullscreen=") + (p.fullScreen ? "yes" : "no") + "\n";
  out += std::string("move_hint=") + (p.moveHint ? "due" : "done") + "\n";
  out += std::string("catch_hint=") + (p.catchHint ? "due" : "done") + "\n";
  return out;
}

std::string preferencesPath(const std::string& storePath) {
  if (storePath.empty()) return "";
  size_t slash = storePath.rfind('/');
  return (slash == std::string::npos ? std::string() : storePath.substr(0, slash + 1)) +
         "preferences";
}

Preferences loadPreferences(const std::string& path, std::string* message) {
  if (message) message->clear();
  if (path.empty()) return {};
  // Non-blocking, so that a FIFO put there cannot hold the start; then only a regular file of
  // a sane size is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && message)
      *message = "preferences " + path + " cannot be read (" + std::strerror(errno) + ")";
    return {};
  }
  struct stat st {};
  std::string text;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBytes) {
    if (message) *message = "preferences " + path + " is not a small regular file; not read";
  } else {
    text.resize(static_cast<size_t>(st.st_size));
    ssize_t n = ::read(fd, text.data(), text.size());
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  ::close(fd);
  return parsePreferences(text);
}

bool savePreferences(const std::string& path, const Preferences& p, std::string* message) {
  if (message) message->clear();
  if (path.empty()) return true;
  const std::string text = formatPreferences(p);
  const std::string temp = path + ".new";
  auto fail = [&](const char* what) {
    if (message)
      *message =
          "preferences " + path + " cannot be written (" + what + ": " + std::strerror(errno) + ")";
    ::unlink(temp.c_str());
    return false;
  };
  // O_NOFOLLOW and O_TRUNC: whatever sits at the temporary name (a link, an old leftover) is
  // never followed, only replaced.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create");
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ok && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) return fail("write");
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
#ifdef __EMSCRIPTEN__
  // The page copies the saves folder to IndexedDB when asked, as after a store commit.
  EM_ASM({
    if (Module.onStoreCommit) Module.onStoreCommit();
  });
#endif
  return true;
}

}  // namespace bp
