// Heap allocations per frame once a screen runs, counted by replacing the global operator new
// for this program. Goal: none per frame in a running battle (objects are made at set-up, names
// are looked up without building strings). Every screen is listed, the battles first; frames
// that make objects on purpose (a level-up's new flower stage, a score label) count too, so a
// figure here is the average over a long stretch of play, and allocs_max the worst frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/screens.h"

namespace {

// The one piece of process-wide state a counting allocator cannot do without: operator new
// has no context to count into.
std::atomic<long>& allocations() {
  static std::atomic<long> n{0};
  return n;
}

void* counted(std::size_t size) {
  allocations().fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return counted(size);
}
void* operator new[](std::size_t size) {
  return counted(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations().fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  allocations().fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace bp::bench {
namespace {

// Counts over `frames` frames on the screen (the game set up afresh, uncounted, when it
// leaves it).
void BM_AllocationsPerFrame(benchmark::State& state, Screen screen) {
  constexpr int kFrames = 3000;
  std::unique_ptr<ScreenGame> game = onScreen(screen);
  if (!game) {
    state.SkipWithError("the game could not be brought to the screen");
    return;
  }
  long total = 0, worst = 0, framesWithAny = 0, frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      if (!game->on(screen)) game = onScreen(screen);
      game->keep(screen);
      const long before = allocations().load(std::memory_order_relaxed);
      game->frame();
      const long n = allocations().load(std::memory_order_relaxed) - before;
      total += n;
      worst = std::max(worst, n);
      framesWithAny += n > 0 ? 1 : 0;
      ++frames;
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(frames);
  state.counters["allocs_max"] = static_cast<double>(worst);
  state.counters["frames_allocating"] =
      static_cast<double>(framesWithAny) / static_cast<double>(frames);
}

const bool registered = [] {
  for (Screen s : kScreens)
    benchmark::RegisterBenchmark((std::string("BM_AllocationsPerFrame/") + screenName(s)).c_str(),
                                 BM_AllocationsPerFrame, s)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bp::bench

BENCHMARK_MAIN();
