// Peak memory (the process's high-water mark of resident memory, VmHWM) of two long runs:
//   bench_memory_run battle          a headless 10-minute battle of 48 figures (36 000 frames:
//                                    play until the flower is full-grown, then catching), won
//                                    at the end and played through its results
//   bench_memory_run window [WxH]    a window (offscreen, hidden, accelerated renderer; default
//                                    1080x1920, a phone's screen) with the sound synthesized,
//                                    through every screen: the opening, the menu, the list, the
//                                    book, battles of 2, 12, 24 and 48 figures each won and
//                                    played through the results, and the garden with throws
// Prints one line: "peak_mb=… floor_mb=… texture_mb=… frames=… seconds=…"; texture_mb is what
// the renderer holds at the end of the window run, floor_mb the window run's
// peak before its first frame is drawn (the game made, the sound synthesized, the GL context
// open: on Mesa's llvmpipe the context alone is most of it). Goal: under 96 MB.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/peak_memory.h"
#include "bench/support/screens.h"
#include "engine/audio.h"
#include "engine/renderer.h"

namespace bp::bench {
namespace {

bool check(bool ok, const char* what) {
  if (!ok) fprintf(stderr, "memory_run: could not %s\n", what);
  return ok;
}

long battle(ScreenGame& g) {
  constexpr long kTenMinutes = 36000;
  long frames = 0;
  g.afterFrame = [&frames] { ++frames; };
  if (!check(g.toBattle(48, 0), "start the 48-figure battle")) return -1;
  frames = 0;
  while (frames < kTenMinutes && g.m().stage != code::kMenu) g.frame();
  if (!check(g.m().stage == code::kCatching, "play the battle to its full-grown flower") ||
      !check(g.toResults() && g.throughResults(), "win the battle and play out its results"))
    return -1;
  return frames;
}

// Plays battle `figures` to its end: the flower grows (drawn only now and then, or this run
// would take as long as the play), the figures are caught, the results are tapped through.
bool winBattle(ScreenGame& g, int figures, int& skip) {
  if (!g.toBattle(figures, 60)) return false;
  skip = 30;
  bool grown = g.toCatching(figures);
  skip = 1;
  return grown && g.toResults() && g.throughResults();
}

long window(ScreenGame& g, int w, int h, double& floorMb, double& textureMb) {
  if (!check(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0, "open the video")) return -1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* win = SDL_CreateWindow("Bloompot", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* sdl = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!check(sdl != nullptr, "make an accelerated renderer")) return -1;
  Audio audio;  // the sound is synthesized and kept, as in the window mode
  audio.open();
  long frames = 0;
  int skip = 1;  // draw every skip-th frame
  {
    Renderer renderer(sdl, g.game().content->pictures);
    renderer.setOutputHeight(h);
    floorMb = peakMb();
    g.afterFrame = [&] {
      if (++frames % skip != 0) return;
      renderer.draw(g.scene(), g.game().camera);
      // A window's swap waits for the display; offscreen nothing does, and Mesa would queue
      // frame after frame (hundreds of MB). Waiting for the pixels is what vsync does.
      Uint32 pixel = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      SDL_RenderPresent(sdl);
    };
    bool ok = check(g.toMenu(), "reach the menu") && check(g.toList(), "open the list");
    for (int i = 0; ok && i < 60; ++i) g.frame();
    g.back();
    ok = ok && check(g.toBook(), "open the book");
    for (int i = 0; ok && i < 60; ++i) g.frame();
    g.back();
    for (int figures : {2, 12, 24, 48})
      ok = ok && check(winBattle(g, figures, skip), "win a battle");
    ok = ok && check(g.toGarden(), "enter the garden");
    for (int throws = 0; ok && throws < 5; ++throws) {
      g.throwFigure();
      g.runUntil([&] { return g.m().overs; }, 3000);
    }
    if (!ok) frames = -1;
    g.afterFrame = nullptr;
    textureMb = static_cast<double>(renderer.textureBytes()) / (1024 * 1024);
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(win);
  return frames;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  using namespace bp::bench;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string mode = argc > 1 ? argv[1] : "battle";
  int w = 1080, h = 1920;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 2;
  const auto t0 = std::chrono::steady_clock::now();
  long frames = -1;
  double floorMb = 0;    // window: the peak before the first frame is drawn
  double textureMb = 0;  // window: the textures held at the end
  {
    ScreenGame game;
    if (mode == "battle")
      frames = battle(game);
    else if (mode == "window")
      frames = window(game, w, h, floorMb, textureMb);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (frames < 0) return 1;
  printf("peak_mb=%.1f floor_mb=%.1f texture_mb=%.1f frames=%ld seconds=%.1f\n", peakMb(), floorMb,
         textureMb, frames, seconds);
  SDL_Quit();
  return 0;
}
