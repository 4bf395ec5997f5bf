// One frame rendered at 1080×1920 on every screen, offscreen, with the accelerated renderer
// (OpenGL through EGL: SDL_VIDEODRIVER=offscreen, a hidden window) and with the software
// renderer on a surface (the one the shots use). A frame is timed until its pixels are done: a
// one-pixel read-back makes the GL pipeline finish. The pictures a screen shows are painted
// before timing; first_ms is that first frame, painting included. Goal: under 4 ms accelerated.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/support/screens.h"
#include "engine/renderer.h"

namespace bp::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kW = 1080, kH = 1920;

enum class Kind { Accelerated, Software };

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// An SDL renderer of 1080×1920 pixels that needs no display.
struct Target {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;

  explicit Target(Kind kind) {
    if (kind == Kind::Accelerated) {
      window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
      if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    }
  }
  ~Target() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
  // Waits until every pixel of the frame is drawn.
  void finish() {
    SDL_RenderFlush(sdl);
    Uint32 pixel = 0;
    SDL_Rect one{kW / 2, kH / 2, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  std::string name() const {
    SDL_RendererInfo info{};
    if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0) return "none";
    return info.name;
  }
};

void BM_Render(benchmark::State& state, Kind kind, Screen screen) {
  std::unique_ptr<ScreenGame> game = onScreen(screen);
  if (!game) {
    state.SkipWithError("the game could not be brought to the screen");
    return;
  }
  Target target(kind);
  if (!target.sdl) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  Game& g = game->game();
  g.camera.screenW = kW;
  g.camera.screenH = kH;
  Renderer renderer(target.sdl, g.content->pictures, Painting::OnUse);
  renderer.setOutputHeight(kH);

  auto t0 = Clock::now();
  renderer.draw(g.scene, g.camera);
  target.finish();
  const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

  std::vector<SpriteDraw> sprites;
  double cpuSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    if (!game->on(screen)) game = onScreen(screen);  // new objects paint once, outside timing
    game->keep(screen);
    game->frame();
    const double cpu0 = processCpuSeconds();
    auto a = Clock::now();
    renderer.draw(game->game().scene, game->game().camera);
    target.finish();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - a).count());
    cpuSeconds += processCpuSeconds() - cpu0;
    ++frames;
  }
  game->game().scene.collectSprites(sprites);
  state.counters["first_ms"] = firstMs;
  // Every thread's CPU time: llvmpipe rasterizes on all cores, so on a busy machine the wall
  // time grows while this stays.
  if (frames > 0) state.counters["cpu_ms"] = 1000 * cpuSeconds / static_cast<double>(frames);
  state.counters["sprites"] = static_cast<double>(sprites.size());
  state.SetLabel(target.name());
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  using namespace bp::bench;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "render_bench: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window loop draws
  for (Kind kind : {Kind::Accelerated, Kind::Software})
    for (Screen s : kScreens) {
      std::string name = std::string("BM_Render/") +
                         (kind == Kind::Accelerated ? "accelerated/" : "software/") + screenName(s);
      auto* b = benchmark::RegisterBenchmark(name.c_str(), BM_Render, kind, s);
      b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
