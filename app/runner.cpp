#include "app/runner.h"

#include <sys/stat.h>

#include <cstdio>

namespace bp {

Runner::Runner(const Options& options) : options_(options), ads_(options.ads, options.headless) {
  std::string path = options.storePath.empty() ? defaultStorePath() : options.storePath;
  std::string message;
  store_.open(path, &message);
  if (!message.empty()) fprintf(stderr, "bloompot: %s\n", message.c_str());
  if (!options.headless) {
    preferencesPath_ = preferencesPath(path);
    preferences_ = loadPreferences(preferencesPath_, &message);
    if (!message.empty()) fprintf(stderr, "bloompot: %s\n", message.c_str());
    // Nothing saved yet: a new game, whose first battle and first catch get their hints.
    if (store_.get("firsttime") == 0 && !(preferences_.moveHint && preferences_.catchHint)) {
      preferences_.moveHint = preferences_.catchHint = true;
      savePreferences();
    }
    audio_.setMuted(!musicOn(preferences_.sound), !effectsOn(preferences_.sound));
  }
  if (!options.headless && !audio_.open())
    fprintf(stderr, "bloompot: no audio device; playing silently\n");
  Platform p{&store_, &ads_, &audio_, &app_};
  game_ = std::make_unique<Game>(options.settings, p);
  game_->start();
  writeDueShots();
}

Runner::~Runner() = default;

void Runner::tick(const Input& in) {
  if (ads_.covering()) {
    ads_.tick();
  } else {
    game_->frame(in);
  }
  // A video ad brings its own sound: the game's music gives way while the card is up and,
  // if the game still wants it, comes back after.
  audio_.silenceMusic(ads_.covering());
  ++frames_;
  writeDueShots();
}

void Runner::Services::report(const std::string& message) {
  AppServices::report(message);
  // Repairs are told once, at the start; a few are all a player reads anyway.
  constexpr size_t kKept = 8;
  if (notices.size() < kKept) notices.push_back(message);
}

std::vector<std::string> Runner::takeNotices() {
  std::vector<std::string> out = store_.takeNotices();
  out.insert(out.end(), app_.notices.begin(), app_.notices.end());
  app_.notices.clear();
  return out;
}

void Runner::savePreferences() {
  std::string message;
  if (preferencesPath_.empty() || bp::savePreferences(preferencesPath_, preferences_, &message))
    return;
  if (!preferencesFailed_) fprintf(stderr, "bloompot: %s\n", message.c_str());
  preferencesFailed_ = true;
}

void Runner::writeDueShots() {
  for (const Shot& s : options_.shots)
    if (s.frame == frames_ && !shot(s.path))
      fprintf(stderr, "bloompot: cannot write shot %s\n", s.path.c_str());
}

void Runner::background() {
  game_->main.putAway();
}

std::string shotRefusal(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "";  // a new file
  if (stat(path.c_str(), &st) != 0) return "cannot write " + path + ": a link to nowhere";
  if (S_ISREG(st.st_mode)) return "";
  return "cannot write " + path + ": " + (S_ISDIR(st.st_mode) ? "a folder" : "not a regular file");
}

bool Runner::shot(const std::string& path) {
  if (!shotRefusal(path).empty()) return false;
  if (!offscreen_)
    offscreen_ = std::make_unique<OffscreenRenderer>(game_->content->pictures,
                                                     game_->camera.screenW, game_->camera.screenH);
  return offscreen_->writePng(game_->scene, game_->camera, path);
}

}  // namespace bp
