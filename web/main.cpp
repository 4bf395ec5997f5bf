// bloompot in a browser: the window loop driven by the page's animation frames. The page
// (web/page.js) mounts the saves folder and copies it in from IndexedDB before main runs, and
// calls back in through the bloompot_* functions below with the handle main gives it.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/control.h"
#include "app/runner.h"
#include "app/window_loop.h"
#include "web/query.h"

namespace bp {
namespace {

constexpr const char* kStorePath = "/bloompot/progress.db";  // in the folder page.js mounts

// A mark on the page's performance timeline, for the load's steps.
Runner& marked(Runner& r, const char* name) {
  EM_ASM({ performance.mark(UTF8ToString($0)); }, name);
  return r;
}

// The rows along the top and bottom of the drawn frame, which the page carries on above and below
// the box on a screen taller than the game's, so that the bars read as the scene going on. A
// read waits for the GPU to finish the frame (6 to 15 ms in Chromium's software GL), so it is
// done only after the screen has changed, twice: once the change has played out (until then the
// frame still shows much of the screen before, and so do the bars) and once its pictures have
// all been painted. A screen that stands still presents no frames: then one is drawn for it.
class EdgeRows {
 public:
  void afterFrame(WindowLoop& loop, int screen) {
    if (screen != screen_) {
      screen_ = screen;
      frames_ = 0;
      next_ = 0;
    }
    ++frames_;
    if (next_ >= std::size(kReadAt) || frames_ < kReadAt[next_]) return;
    if (!loop.presented()) {
      loop.redraw();
      return;
    }
    read(loop.sdlRenderer());
    while (next_ < std::size(kReadAt) && frames_ >= kReadAt[next_]) ++next_;
  }

 private:
  static constexpr int kReadAt[] = {40, 120};  // frames after the change of screen

  void read(SDL_Renderer* sdl) {
    int w = 0, h = 0;
    if (!sdl || SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return;
    rows_.assign(static_cast<size_t>(w) * 8, 0);
    const int pitch = w * 4;
    SDL_Rect top{0, 0, w, 1}, bottom{0, h - 1, w, 1};
    if (SDL_RenderReadPixels(sdl, &top, SDL_PIXELFORMAT_ABGR8888, rows_.data(), pitch) != 0 ||
        SDL_RenderReadPixels(sdl, &bottom, SDL_PIXELFORMAT_ABGR8888, rows_.data() + pitch, pitch) !=
            0)
      return;
    // Bytes R, G, B, A on a little-endian machine: an ImageData's order.
    EM_ASM({ Module.bloompotEdges(HEAPU8.subarray($0, $0 + $1 * 8), $1); }, rows_.data(), w);
  }

  int screen_ = -1;  // what was on screen: the stage, and whether the ad card covers it
  int frames_ = 0;   // frames since it changed
  size_t next_ = 0;  // the next read, in kReadAt
  std::vector<uint8_t> rows_;
};

// One page's game. Made once by main and kept for the page's life: the browser calls the frame
// function after main has returned.
struct WebGame {
  explicit WebGame(const WebOptions& o)
      : controlled(o.control),
        runner(o.options),
        loop(marked(runner, "bloompot-runner")),
        control(runner) {
    if (controlled) loop.setTicking(false);
  }
  bool controlled;
  Runner runner;
  WindowLoop loop;
  Control control;
  bool quit = false;   // the control protocol asked to end
  bool ended = false;  // the frame loop has stopped
  bool drawn = false;  // the first frame is on screen
  EdgeRows edges;
  std::string answer;  // the last control answer, read by the page before its next call
};

bool onlyLooks(std::string_view line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return false;
  std::string_view cmd = line.substr(start);
  cmd = cmd.substr(0, cmd.find_first_of(" \t\r"));
  return cmd == "state" || cmd == "objects";
}

void frame(void* arg) {
  WebGame& g = *static_cast<WebGame*>(arg);
  if (g.ended) return;
  const bool going = g.loop.frame(WindowLoop::now()) && !g.quit;
  g.edges.afterFrame(g.loop, g.runner.game().main.stage * 2 + (g.runner.ads().covering() ? 1 : 0));
  if (!g.drawn) {
    g.drawn = true;
    EM_ASM({ Module.bloompotFirstFrame(); });
  }
  if (!going) {
    // Saved and done, as the desktop game quits; the page shows its farewell.
    g.ended = true;
    emscripten_cancel_main_loop();
    EM_ASM({ Module.bloompotEnded(); });
  }
}

}  // namespace
}  // namespace bp

extern "C" {

// One line of the control protocol; the answer stays valid until the next call. A page that
// plays in real time answers only the commands that look.
EMSCRIPTEN_KEEPALIVE const char* bloompot_control(bp::WebGame* g, const char* line) {
  if (!g->controlled && !bp::onlyLooks(line)) {
    g->answer =
        "{\"error\":\"this page plays in real time: it answers state and objects only (open it "
        "with ?control=1 to drive it)\"}";
    return g->answer.c_str();
  }
  bool quit = false;
  g->answer = g->control.handle(line, &quit);
  if (quit) g->quit = true;
  return g->answer.c_str();
}

// The phone's back gesture or button.
EMSCRIPTEN_KEEPALIVE void bloompot_back(bp::WebGame* g) {
  if (g->ended) return;
  if (g->controlled) {
    bool quit = false;
    g->control.handle("back", &quit);
    return;
  }
  // As the key the window loop already knows, so it reaches the game like Escape does.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  e.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&e);
}

// The page was hidden (another app, the home screen, the tab closing) or shown again. Hidden,
// the game is put away as the desktop does when it goes to the background, stops ticking and
// falls silent (a browser plays a hidden page's sound on).
EMSCRIPTEN_KEEPALIVE void bloompot_visible(bp::WebGame* g, int visible) {
  if (g->ended) return;
  if (!visible) g->runner.game().main.putAway();
  g->runner.audio().setPaused(!visible);
  if (!g->controlled) g->loop.setTicking(visible != 0);
}

}  // extern "C"

int main(int argc, char** argv) {
  // The page keeps the box at the game's shape, to within the pixel its rounding leaves: the
  // picture covers the whole drawing buffer (trimming that pixel) rather than leaving a line of
  // its clear colour at the edge.
  SDL_SetHint(SDL_HINT_RENDER_LOGICAL_SIZE_MODE, "overscan");
  bp::WebOptions options;
  std::string error;
  if (!bp::webOptionsFromQuery(argc > 1 ? argv[1] : "", bp::kStorePath, &options, &error))
    fprintf(stderr, "bloompot: %s; playing with the defaults\n", error.c_str());
  auto* game = new bp::WebGame(options);  // lives as long as the page
  if (!game->loop.ok()) {
    fprintf(stderr, "bloompot: this browser cannot show the game (no WebGL)\n");
    return 1;
  }
  // Without WebGL, SDL draws in software into a framebuffer of the canvas's CSS size, whatever
  // the drawing buffer's: the page then keeps the buffer at that size.
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(game->loop.sdlRenderer(), &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  EM_ASM({ Module.bloompotStarted($0, $1); }, reinterpret_cast<std::uintptr_t>(game),
         software ? 1 : 0);
  // 0 frames a second: the browser's animation frames, paced by the display.
  emscripten_set_main_loop_arg(bp::frame, game, 0, 0);
  return 0;
}
