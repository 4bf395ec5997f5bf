// The frame step (physics and its contacts, MainC's frame, the other behaviours, deferred
// destruction; headless, no rendering) on every screen, timed with nothing but the standard
// library, so that the very same program runs natively and compiled to WebAssembly under node.
// scripts/web/bench-step.sh runs both builds and sets them side by side.
//
//   frame_step_compare [--frames N] [SCREEN…]     (every screen by default)
//
// Prints one line per screen: its name, the frames timed and the median of the per-batch mean
// frame times in microseconds (batches of 60 frames; the median keeps one slow batch on a
// shared machine out of the figure). A game that leaves the screen (a won battle, a victory
// that ends) is set up afresh between batches, untimed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/screens.h"

namespace bp::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 60;

struct Result {
  int frames = 0;
  double medianUs = 0;
};

bool measure(Screen screen, int frames, Result* out) {
  std::unique_ptr<ScreenGame> game;
  std::vector<double> batches;
  // A second of play before timing, so that the first batch is not the one that warms up.
  int warm = kBatch;
  while (out->frames < frames) {
    if (!game || !game->on(screen)) {
      game = onScreen(screen);
      if (!game) return false;
    }
    // One clock reading a batch: on the web each one is a call out to JavaScript, as dear as
    // a whole frame of the menu. What keep() does between frames is the player's part of it.
    int n = 0;
    const auto t0 = Clock::now();
    for (; n < kBatch && game->on(screen); ++n) {
      game->keep(screen);
      game->frame();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    if (warm > 0) {
      warm -= n;
      continue;
    }
    if (n == 0) continue;
    batches.push_back(1e6 * seconds / n);
    out->frames += n;
  }
  std::sort(batches.begin(), batches.end());
  const size_t k = batches.size();
  out->medianUs = k % 2 ? batches[k / 2] : (batches[k / 2 - 1] + batches[k / 2]) / 2;
  return true;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  using namespace bp::bench;
  int frames = 1200;
  std::vector<Screen> screens;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = std::max(kBatch, std::atoi(argv[++i]));
      continue;
    }
    bool known = false;
    for (Screen s : kScreens) {
      if (screenName(s) == std::string(argv[i])) {
        screens.push_back(s);
        known = true;
      }
    }
    if (!known) {
      std::fprintf(stderr, "unknown screen '%s'\n", argv[i]);
      return 2;
    }
  }
  if (screens.empty()) screens.assign(kScreens.begin(), kScreens.end());
  int failed = 0;
  for (Screen s : screens) {
    Result r;
    if (!measure(s, frames, &r)) {
      std::fprintf(stderr, "%s: the game could not be brought to the screen\n", screenName(s));
      ++failed;
      continue;
    }
    std::printf("%s %d %.2f\n", screenName(s), r.frames, r.medianUs);
    std::fflush(stdout);
  }
  return failed ? 1 : 0;
}
