// Start-up to the first drawn frame, as the window mode does it: the store opened from a file
// (a player far into the game), the audio device opened and its sound synthesized, the content
// built, the game started, the video opened (offscreen, a hidden window, the accelerated
// renderer), one tick, and the first frame drawn with every picture it shows painted, until
// its pixels are done. Each run is a fresh child process, so nothing is warm but the disk
// cache. Goal: under 300 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/runner.h"
#include "bench/support/screens.h"
#include "engine/renderer.h"

namespace bp::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The parts of a start-up, in milliseconds, in the order they happen.
enum Part { kRunner, kVideo, kTick, kDraw, kTotal, kParts };
constexpr std::array<const char*, kParts> kPartNames = {"runner_ms", "video_ms", "tick_ms",
                                                        "draw_ms", "total_ms"};

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// In the child: one start-up into `times`; false when something could not be opened.
bool startUp(const std::string& store, int w, int h, std::array<double, kParts>& times) {
  const auto t0 = Clock::now();
  Options options;
  options.storePath = store;  // the game's screen stays 1080 × 1920; the window is w × h
  Runner runner(options);
  times[kRunner] = msSince(t0);

  auto t = Clock::now();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window =
      SDL_CreateWindow("Bloompot", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!window) return false;
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!sdl) return false;
  Game& game = runner.game();
  Renderer renderer(sdl, game.content->pictures);
  renderer.setOutputHeight(h);
  times[kVideo] = msSince(t);

  t = Clock::now();
  runner.tick(Input{});
  times[kTick] = msSince(t);

  t = Clock::now();
  renderer.draw(game.scene, game.camera);
  SDL_RenderFlush(sdl);
  Uint32 pixel = 0;
  SDL_Rect one{w / 2, h / 2, 1, 1};
  SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the pixels
  SDL_RenderPresent(sdl);
  times[kDraw] = msSince(t);
  times[kTotal] = msSince(t0);
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  return true;
}

// A fresh process per start-up: the parent never touches SDL, fonts or the content.
bool startUpInChild(const std::string& store, int w, int h, std::array<double, kParts>& times) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::array<double, kParts> mine{};
    bool ok = startUp(store, w, h, mine);
    if (ok && write(fds[1], mine.data(), sizeof mine) != static_cast<ssize_t>(sizeof mine))
      ok = false;
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  bool ok =
      pid > 0 && read(fds[0], times.data(), sizeof times) == static_cast<ssize_t>(sizeof times);
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUp(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("bloompot-startup-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string store = (dir / "progress.db").string();
  {
    Store s;
    s.open(store);
    s.write(farStore());
  }
  std::array<double, kParts> sum{};
  long runs = 0;
  for (auto _ : state) {
    std::array<double, kParts> times{};
    if (!startUpInChild(store, w, h, times)) {
      state.SkipWithError("the start-up failed (no video or no accelerated renderer?)");
      break;
    }
    for (int i = 0; i < kParts; ++i) sum[i] += times[i];
    ++runs;
    state.SetIterationTime(times[kTotal] / 1000);
  }
  if (runs > 0)
    for (int i = 0; i < kParts; ++i) state.counters[kPartNames[i]] = sum[i] / runs;
  std::error_code ec;
  fs::remove_all(dir, ec);
}
// A phone's screen, and the desktop's default window (pictures painted at half the density).
BENCHMARK(BM_StartUp)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
