/*
 * Drives a headless game frame by frame with generated input and gathers the figures and the first
 * failure in one SoakResult. Each tick runs the game, checks it and folds its state into a digest;
 * when the game asks to quit, restart either compares the reloaded progress with the copy taken
 * before the quit or loads another profile. The loop ends at the frame limit or the first failure,
 * and only a run without failure goes on to settle and to the last save and reload. Runner,
 * Control and store must be released in that order of dependence before the next game starts.
 */
#include "soak/soak.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

#include "app/control.h"
#include "app/runner.h"
#include "core/game.h"
#include "engine/store.h"
#include "soak/progress.h"

namespace bp::soak {

namespace {

constexpr uint64_t kFnvBasis = 1469598103934665603ull;

// Mixes text into h, byte by byte, so the result of one call can be passed on to the next. The
// unsigned char matters: a signed one would spread the sign of bytes from 0x80 up over the high
// bits.
uint64_t fnv(uint64_t h, std::string_view text) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

bool isStateCode(int code) {
  return std::find(kStateCodes.begin(), kStateCodes.end(), code) != kStateCodes.end();
}

// Codes whose back key leads towards the menu.
bool backLeadsHome(int code) {
  return code == code::kBattle || code == code::kList || code == code::kBook ||
         code == code::kGarden;
}

// At 60 frames a second this is 1000 seconds of play, and the gap below is half a second.
constexpr uint64_t kMaxSettleFrames = 60'000;
constexpr int kSettleBackGap = 30;
constexpr int kAdSwitchOdds = 1500;  // the ad fill changes about every 25 seconds of play

class SoakRun {
 public:
  // The driver draws from its own generator, seeded apart from the monkey's, so both repeat for
  // the same seed.
  explicit SoakRun(const SoakConfig& c) : c_(c), monkey_(c.seed), rng_(c.seed ^ 0x5eedf00dull) {}

  SoakResult run() {
    // Must come before startGame, since the game reads its progress from the store when it starts.
    if (c_.startProfile) loadProfile(*c_.startProfile);
    startGame();
    while (r_.frames < c_.frames && r_.ok()) {
      Input in = monkey_.next(game());
      // The back key on the menu saves and quits; what it saved is the progress before the
      // frame (a tap in the same frame may still start something the quit then ends).
      if (in.back && game().main.stage == code::kMenu) quitting_ = Progress::of(game().main);
      tick(in);
      if (!r_.ok()) break;
      if (runner_->quitRequested())
        restart();
      else
        quitting_.reset();
      // Comes after the restart, so a switch drawn on the frame of a quit applies to the new game.
      if (rng_.range(0, kAdSwitchOdds) == 0) switchAds();
    }
    if (r_.ok()) finish();
    r_.input = monkey_.counts();
    return r_;
  }

 private:
  Game& game() { return runner_->game(); }

  void startGame() {
    Options o;
    o.headless = true;
    o.storePath = c_.storePath;
    // Each life draws differently, and the same way on every run of one seed.
    o.seed = o.settings.seed = c_.seed + 7919 * r_.restarts;
    // Most lives on the 9:16 screen; some on a taller and a wider one, which the game masks.
    static constexpr int kScreens[][2] = {{1080, 1920}, {1080, 1920}, {1080, 2340}, {1536, 2048}};
    const auto& screen = kScreens[rng_.range(0, static_cast<int>(std::size(kScreens)))];
    o.screenW = o.settings.screenW = screen[0];
    o.screenH = o.settings.screenH = screen[1];
    // Control was built on the runner, so it goes first. The old runner is already gone on every
    // path to here, so two games are never open on one store.
    control_.reset();
    runner_ = std::make_unique<Runner>(o);
    control_ = std::make_unique<Control>(*runner_);
    monkey_.lift();
  }

  void loadProfile(Profile p) {
    Store store;
    store.open(c_.storePath);
    writeProfile(store, rng_, p);
    ++r_.profilesLoaded[nameOf(p)];
  }

  // Keeps the first failure and ignores later ones. It reads the game's state code, so it must be
  // called while a runner exists.
  void fail(const std::string& what) {
    if (r_.failure.empty())
      r_.failure = "frame " + std::to_string(r_.frames) + " (state code " +
                   std::to_string(game().main.stage) + "): " + what;
  }

  void tick(const Input& in) {
    // Asked before the tick, so it counts frames that begin under an ad.
    if (runner_->ads().covering()) ++r_.adFrames;
    runner_->tick(in);
    // Counted before check, so a failure in the very first tick is reported as frame 1.
    ++r_.frames;
    check();
    hash();
  }

  void check() {
    const MainC& m = game().main;
    ++r_.framesPerStage[m.stage];
    if (m.stage == code::kBattle && m.ops == 1) ++r_.panelFrames;
    // Counts the change into catching, not its frames, so a long catching phase is still one win.
    if (m.stage == code::kCatching && lastStage_ != code::kCatching) ++r_.wins;
    lastStage_ = m.stage;
    if (!isStateCode(m.stage)) fail("the state code " + std::to_string(m.stage) + " is none");
    size_t live = game().scene.liveCount();
    // The strict comparison keeps the state code that reached the peak first.
    if (live > r_.peakLive) {
      r_.peakLive = live;
      r_.peakStage = m.stage;
    }
    if (live > c_.maxLive)
      fail(std::to_string(live) + " live scene objects, more than " + std::to_string(c_.maxLive));
    if (m.score < 0) fail("the score is " + std::to_string(m.score));
    if (m.scos < 0) fail("the shown score is " + std::to_string(m.scos));
  }

  // Hashes the state each frame and, when the frame count is a multiple of 60, the objects too.
  // The digest chains these hashes, so it depends on their order, while frameHashes holds the
  // unchained ones: the first index where two runs differ is the frame where they parted.
  void hash() {
    uint64_t h = fnv(kFnvBasis, control_->stateJson());
    if (game().frameCount % 60 == 0) h = fnv(h, control_->objectsJson({}));
    r_.digest = fnv(r_.digest ? r_.digest : kFnvBasis, std::to_string(h));
    if (c_.keepFrameHashes) r_.frameHashes.push_back(h);
  }

  void switchAds() {
    static constexpr AdFill kFills[] = {AdFill::Fill, AdFill::None, AdFill::Skip};
    runner_->ads().setFill(kFills[rng_.range(0, 3)]);
  }

  // The store must give back what the game had when it saved.
  void reload(const Progress& saved, const char* when) {
    // Compared before the driver ticks the new game, so no play can alter what was loaded.
    startGame();
    ++r_.reloadChecks;
    std::string diff = differences(saved, Progress::of(game().main));
    if (!diff.empty())
      fail(std::string("the store gave back other progress ") + when + ":\n" + diff);
  }

  void restart() {
    // Has to precede the resets below, because fail looks at the running game.
    if (!quitting_) fail("the game quit without the back key on the menu");
    Progress saved = quitting_.value_or(Progress{});
    quitting_.reset();
    control_.reset();
    runner_.reset();
    ++r_.restarts;
    // keepOdds 1 always reloads and 2 does so about half the time; the max keeps the range from
    // being empty for 0 or less.
    if (rng_.range(0, std::max(1, c_.keepOdds)) == 0) {
      reload(saved, "after a quit");
    } else {
      // In turn, the garden first: it is the one screen no other profile opens.
      static constexpr Profile kTurns[] = {Profile::Garden, Profile::Midway, Profile::Complete,
                                           Profile::Fresh};
      // The turn moves on only when a profile is loaded, not on restarts that keep their progress.
      loadProfile(kTurns[profileTurn_++ % std::size(kTurns)]);
      startGame();
    }
  }

  // Back to the menu the way a player gets there: the back key where it leads home, taps
  // through talks and catching, waiting elsewhere.
  void settle() {
    uint64_t start = r_.frames;
    while (game().main.stage != code::kMenu && r_.ok()) {
      if (r_.frames - start >= kMaxSettleFrames) {
        fail("the game did not come back to the menu");
        break;
      }
      Input in = monkey_.next(game());
      // Replaces the monkey's own back key. In the book it is pressed on settle frames 0, 30, 60
      // and so on, and never on the menu, where the loop has ended.
      in.back = backLeadsHome(game().main.stage) && (r_.frames - start) % kSettleBackGap == 0;
      tick(in);
      if (runner_->quitRequested()) break;
    }
    r_.settleFrames = r_.frames - start;
  }

  void finish() {
    settle();
    if (!r_.ok()) return;
    r_.finalScore = game().main.score;
    // As the back key on the menu does, without quitting.
    game().main.savebook();
    Progress saved = Progress::of(game().main);
    control_.reset();
    runner_.reset();
    reload(saved, "at the end");
  }

  SoakConfig c_;
  Monkey monkey_;
  Rng rng_;  // the driver's own draws: ad fill and profiles
  std::unique_ptr<Runner> runner_;
  std::unique_ptr<Control> control_;
  SoakResult r_;
  int lastStage_ = 0;
  std::optional<Progress> quitting_;
  size_t profileTurn_ = 0;
};

}  // namespace

SoakResult runSoak(const SoakConfig& config) {
  return SoakRun(config).run();
}

std::string SoakResult::report() const {
  std::string s;
  auto line = [&s](const std::string& name, const std::string& value) {
    s += name + ": " + value + "\n";
  };
  line("frames", std::to_string(frames) + " (" + std::to_string(settleFrames) +
                     " of them bringing the game back to the menu at the end; " +
                     std::to_string(adFrames) + " under an ad)");
  line("inputs", std::to_string(input.presses) + " presses, " + std::to_string(input.releases) +
                     " releases, " + std::to_string(input.heldFrames) + " held frames, " +
                     std::to_string(input.backs) + " back keys");
  std::string stages;
  for (auto [code, n] : framesPerStage)
    stages += (stages.empty() ? "" : ", ") + std::to_string(code) + " (" + std::to_string(n) + ")";
  line("state codes visited (frames)", stages);
  line("battles", std::to_string(wins) + " won; " + std::to_string(panelFrames) +
                      " frames of state code 3 showed the panel of a lost battle");
  std::string missing;
  for (int code : kStateCodes)
    if (!framesPerStage.count(code))
      missing += (missing.empty() ? "" : ", ") + std::to_string(code);
  line("state codes not visited", missing.empty() ? "none" : missing);
  line("peak live objects",
       std::to_string(peakLive) + " (in state code " + std::to_string(peakStage) + ")");
  std::string profiles;
  for (auto [name, n] : profilesLoaded)
    profiles += (profiles.empty() ? "" : ", ") + name + " " + std::to_string(n);
  line("restarts", std::to_string(restarts) + "; progress reloaded and compared " +
                       std::to_string(reloadChecks) +
                       " times; profiles loaded: " + (profiles.empty() ? "none" : profiles));
  line("final score", std::to_string(finalScore));
  // Sixteen hex digits and the terminating zero.
  char hex[17];
  snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  line("digest", hex);
  line("result", ok() ? "clean" : "FAILED: " + failure);
  return s;
}

}  // namespace bp::soak
