// The soak: a long headless run of the game under monkey input (soak/monkey.h), with the
// game's invariants checked after every frame. A quit from the menu starts a new game on the
// same store, first checking that the store gives back the progress the game had; now and then
// the new game starts from another player's progress (soak/profiles.h) so that every screen
// comes up. At the end the game is brought back to the menu, saved and reloaded once more.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "soak/monkey.h"
#include "soak/profiles.h"

namespace bp::soak {

struct SoakConfig {
  uint64_t frames = 1'000'000;
  uint64_t seed = 1;
  std::string storePath;                // the progress store file (created when missing)
  std::optional<Profile> startProfile;  // written into the store before the first start
  // One restart in this many keeps the progress it saved; the others load a profile.
  int keepOdds = 2;
  // The most live scene objects any screen may have. The busiest screen, the 48-figure
  // battle, has about 48 × 22 figure parts, a boss and a flower, digits and labels: some 1,200
  // objects. Twice that and more means objects are made and never destroyed.
  size_t maxLive = 3000;
  bool keepFrameHashes = false;  // record each frame's hash (the determinism check compares them)
};

struct SoakResult {
  std::string failure;  // the first broken invariant; empty when the run was clean
  uint64_t frames = 0;  // frames run, the settling at the end included
  uint64_t settleFrames = 0;
  uint64_t adFrames = 0;  // frames an ad covered the game
  MonkeyCounts input;
  uint64_t restarts = 0;
  uint64_t reloadChecks = 0;
  std::map<std::string, int> profilesLoaded;
  std::map<int, uint64_t> framesPerStage;  // every state code seen, with its frames
  uint64_t panelFrames = 0;                // frames of state code 3 after a loss (the panel)
  uint64_t wins = 0;                       // battles won (the catching phase entered)
  size_t peakLive = 0;
  int peakStage = 0;
  int finalScore = 0;
  uint64_t digest = 0;  // hash of every frame's state and, each second, of every object
  std::vector<uint64_t> frameHashes;

  bool ok() const { return failure.empty(); }
  // The figures as lines of text, for the console and docs/tools.md.
  std::string report() const;
};

SoakResult runSoak(const SoakConfig& config);

}  // namespace bp::soak
