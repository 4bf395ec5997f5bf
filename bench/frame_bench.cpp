// The frame step (physics and its contacts, MainC's frame, the other behaviours, deferred
// destruction; headless, so no rendering) on every screen of the game. Beside each battle a
// bare Box2D world with the same bodies steps alone, interleaved with the game's frames so that
// both see the same machine: frame_us, box2d_us and their ratio. Goals: every frame step below
// 200 us, and a 48-figure battle's frame at most 1.5 times its bare physics step.
//
// A game that leaves the measured screen (a battle won by its flower, a victory that ends) is
// set up afresh between iterations; only the frames on the screen are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "bench/support/bare_world.h"
#include "bench/support/screens.h"

namespace bp::bench {
namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void BM_FrameStep(benchmark::State& state, Screen screen) {
  const bool battle = battleFigures(screen) > 0;
  std::unique_ptr<ScreenGame> game;
  std::optional<BareWorld> bare;
  double frameSeconds = 0, bareSeconds = 0, worst = 0;
  long frames = 0, setups = 0;
  int bodies = 0, sceneBodies = 0;
  for (auto _ : state) {
    if (!game || !game->on(screen)) {
      game = onScreen(screen);
      if (!game) {
        state.SkipWithError("the game could not be brought to the screen");
        return;
      }
      if (battle) {
        bare.emplace(game->game());
        bodies = bare->bodies();
        sceneBodies = bare->sceneBodies();
      }
      ++setups;
    }
    game->keep(screen);
    auto t0 = Clock::now();
    game->frame();
    auto t1 = Clock::now();
    if (bare) bare->step();
    auto t2 = Clock::now();
    const double f = seconds(t0, t1);
    frameSeconds += f;
    bareSeconds += seconds(t1, t2);
    worst = std::max(worst, f);
    ++frames;
    state.SetIterationTime(f);
  }
  if (frames == 0) return;
  state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
  state.counters["worst_us"] = 1e6 * worst;
  state.counters["setups"] = static_cast<double>(setups);
  if (battle) {
    state.counters["box2d_us"] = 1e6 * bareSeconds / static_cast<double>(frames);
    state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
    state.counters["bodies"] = bodies;
    state.counters["scene_bodies"] = sceneBodies;
  }
}

const bool registered = [] {
  for (Screen s : kScreens) {
    auto* b = benchmark::RegisterBenchmark((std::string("BM_FrameStep/") + screenName(s)).c_str(),
                                           BM_FrameStep, s);
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
    // Each victory is about 300 frames and costs a whole battle to set up again.
    if (s == Screen::Victory) b->Iterations(3000);
  }
  return true;
}();

}  // namespace
}  // namespace bp::bench

BENCHMARK_MAIN();
