// savebook on a real progress file with the store's full durability (every group of writes is
// one synced transaction), for a player far into the game (every figure, two book flowers).
// The file lives in BLOOMPOT_BENCH_DIR, or else beside the benchmark: on the disk the game
// would use, not in a memory file system where a sync costs nothing. Goal: under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/screens.h"

namespace bp::bench {
namespace {

namespace fs = std::filesystem;

fs::path benchFolder() {
  if (const char* d = std::getenv("BLOOMPOT_BENCH_DIR"); d && *d) return d;
  return fs::current_path() / "bench-store";
}

void BM_Savebook(benchmark::State& state) {
  const fs::path dir = benchFolder() / ("store-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "progress.db").string();
  {
    Store seed;
    seed.open(path);
    seed.write(farStore());
  }
  {
    Store store;
    LocalAds ads{AdFill::Fill, true};
    AppServices app;
    std::string message;
    store.open(path, &message);
    Game game(Settings{}, Platform{&store, &ads, nullptr, &app});
    game.start();
    for (auto _ : state) {
      game.main.score += 1;  // a real change every time, as after a battle
      game.main.savebook();
    }
    state.counters["keys"] = static_cast<double>(store.values().size());
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_Savebook)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace bp::bench

BENCHMARK_MAIN();
