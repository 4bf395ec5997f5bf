// How long each pass of a window's main loop takes, through every screen and three resizes:
//   bench_window_passes [WxH]     a window (offscreen, hidden, accelerated renderer; default
//                                 1080x1920, a phone's screen) paced as the window mode paces
//                                 it: a tick every 1/60 s, then the frame drawn (when it
//                                 changed) and presented. The opening into the menu, the menu
//                                 resized twice, the list, the book, battles of 2, 12, 24 and
//                                 48 figures each won and played through the results (their
//                                 flower's growth runs unpaced, drawn every 30th tick, or the run
//                                 would last as long as the play), the battle of 12 resized on
//                                 the way, and the garden with throws.
// Prints one line: "first_ms=… max_ms=… p99_ms=… over33=… passes=… worst=… paint_max_ms=…
// painted_on_frame=… peak_mb=…": first_ms is the first pass (the opening's first frame, painted
// at start-up); the others are over every pass after it. worst names the stage code of the
// slowest pass and what happened in it; paint_max_ms is the most a pass spent painting pictures
// its frame waited for, painted_on_frame how many such pictures there were in all (the rest
// were painted ahead). BLOOMPOT_PASSES=1 lists the slow passes and those that painted on
// stderr. Goal: max_ms under 33.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/peak_memory.h"
#include "bench/support/screens.h"
#include "engine/renderer.h"

namespace bp::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Pass {
  double ms;
  int stage;
  const char* what;
  double paintMs;  // of it, painting pictures the frame waited for
  long painted;
};

// The window: draws after every tick as the window loop does, and keeps the time of each pass.
class PacedWindow {
 public:
  PacedWindow(SDL_Window* win, SDL_Renderer* sdl, ScreenGame& g, int w, int h)
      : win_(win), sdl_(sdl), g_(g), renderer_(sdl, g.game().content->pictures), w_(w), h_(h) {
    renderer_.setOutputHeight(h);
    wake_ = Clock::now();
    deadline_ = wake_;
  }

  // After every tick: the pass ends when its frame is drawn and presented; the next one
  // starts at the next tick's time (at once when this one overran it).
  void afterTick() {
    if (++ticks_ % skip_ == 0) {
      renderer_.setOutputHeight(areaHeight());
      bool present = true;
      if (redraw_)
        renderer_.draw(g_.scene(), g_.game().camera);
      else
        present = renderer_.drawIfChanged(g_.scene(), g_.game().camera);
      redraw_ = false;
      if (present) {
        // Offscreen nothing waits for the display, and Mesa would queue frame after frame:
        // waiting for the pixels stands in for vsync.
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(sdl_);
      }
    }
    const auto end = Clock::now();
    const Renderer::FramePaints paints = renderer_.framePaints();
    passes_.push_back({std::chrono::duration<double, std::milli>(end - wake_).count(), g_.m().stage,
                       what_, 1000 * (paints.seconds - paints_.seconds),
                       paints.pictures - paints_.pictures});
    paints_ = paints;
    what_ = "";
    if (paced_) {
      deadline_ += std::chrono::microseconds(16667);
      if (deadline_ < end) deadline_ = end;
      std::this_thread::sleep_until(deadline_);
    }
    wake_ = Clock::now();
    if (!paced_) deadline_ = wake_;
  }

  // The window takes a new size; the next frame is drawn whatever it shows.
  void resize(int w, int h) {
    SDL_SetWindowSize(win_, w, h);
    w_ = w;
    h_ = h;
    redraw_ = true;
    what_ = "resize";
  }
  // Long stretches of play: unpaced, drawn every `skip`-th tick.
  void fastForward(bool on) {
    paced_ = !on;
    skip_ = on ? 30 : 1;
    deadline_ = Clock::now();
  }

  const std::vector<Pass>& passes() const { return passes_; }

 private:
  // The 9:16 part of the output, as the window loop finds it.
  int areaHeight() const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    if (outW <= 0 || outH <= 0) outW = w_, outH = h_;
    const Camera& cam = g_.game().camera;
    return outW * cam.screenH < outH * cam.screenW ? outW * cam.screenH / cam.screenW : outH;
  }

  SDL_Window* win_;
  SDL_Renderer* sdl_;
  ScreenGame& g_;
  Renderer renderer_;
  int w_, h_;
  bool redraw_ = true;
  bool paced_ = true;
  int skip_ = 1;
  long ticks_ = 0;
  const char* what_ = "";
  Renderer::FramePaints paints_;
  Clock::time_point wake_, deadline_;
  std::vector<Pass> passes_;
};

bool check(bool ok, const char* what) {
  if (!ok) fprintf(stderr, "window_passes: could not %s\n", what);
  return ok;
}

// A battle played to its end: the versus intro and the first seconds paced, the flower's growth
// fast, the catching, victory and results paced again.
bool winBattle(ScreenGame& g, PacedWindow& win, int figures, bool resizeOnTheWay, int w, int h) {
  if (!g.toBattle(figures, 120)) return false;
  if (resizeOnTheWay) {
    win.resize(w * 5 / 6, h * 5 / 6);
    for (int i = 0; i < 120; ++i) g.frame();
  }
  win.fastForward(true);
  bool grown = g.toCatching(figures);
  win.fastForward(false);
  return grown && g.toResults() && g.throughResults();
}

int run(int w, int h) {
  if (!check(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0, "open the video")) return 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* win = SDL_CreateWindow("Bloompot", 0, 0, w, h,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* sdl = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!check(sdl != nullptr, "make an accelerated renderer")) return 1;
  std::vector<Pass> passes;
  bool ok = true;
  {
    ScreenGame g;
    PacedWindow window(win, sdl, g, w, h);
    g.afterFrame = [&] { window.afterTick(); };
    auto hold = [&](int passesOnScreen) {
      for (int i = 0; ok && i < passesOnScreen; ++i) g.frame();
    };
    ok = check(g.toMenu(), "reach the menu");
    hold(120);
    window.resize(w * 2 / 3, h * 2 / 3);
    hold(120);
    window.resize(w, h);
    hold(120);
    ok = ok && check(g.toList(), "open the list");
    hold(120);
    g.back();
    hold(60);
    ok = ok && check(g.toBook(), "open the book");
    hold(120);
    g.back();
    hold(60);
    for (int figures : {2, 12, 24, 48})
      ok = ok && check(winBattle(g, window, figures, figures == 12, w, h), "win a battle");
    hold(60);
    ok = ok && check(g.toGarden(), "enter the garden");
    for (int throws = 0; ok && throws < 5; ++throws) {
      g.throwFigure();
      g.runUntil([&] { return g.m().overs; }, 3000);
    }
    g.afterFrame = nullptr;
    passes = window.passes();
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(win);
  if (!ok || passes.size() < 2) return 1;

  const Pass first = passes.front();
  std::vector<Pass> after(passes.begin() + 1, passes.end());
  const Pass worst =
      *std::max_element(after.begin(), after.end(), [](auto& a, auto& b) { return a.ms < b.ms; });
  std::vector<double> ms;
  for (const Pass& p : after) ms.push_back(p.ms);
  std::sort(ms.begin(), ms.end());
  const double p99 = ms[ms.size() * 99 / 100];
  const long over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 33; });
  double paintMax = 0;
  long painted = 0;
  for (const Pass& p : after) {
    paintMax = std::max(paintMax, p.paintMs);
    painted += p.painted;
  }
  printf(
      "first_ms=%.1f max_ms=%.1f p99_ms=%.2f over33=%ld passes=%zu worst=%d%s%s "
      "paint_max_ms=%.1f painted_on_frame=%ld peak_mb=%.1f\n",
      first.ms, worst.ms, p99, over, after.size(), worst.stage, *worst.what ? "/" : "", worst.what,
      paintMax, painted, peakMb());
  // The slow passes, in order, for whoever wants to know where the time goes.
  if (getenv("BLOOMPOT_PASSES")) {
    for (size_t i = 0; i < passes.size(); ++i)
      if (passes[i].ms > 20 || passes[i].painted > 0)
        fprintf(stderr, "pass %zu stage %d %s %.1f ms (painting %ld: %.1f ms)\n", i,
                passes[i].stage, passes[i].what, passes[i].ms, passes[i].painted,
                passes[i].paintMs);
  }
  return 0;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int w = 1080, h = 1920;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) return 2;
  const int rc = bp::bench::run(w, h);
  SDL_Quit();
  return rc;
}
