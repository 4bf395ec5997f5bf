#include "app/window_loop.h"

#include <SDL.h>

#include <cstdio>

#include "bot/bot.h"
#include "engine/renderer.h"

namespace bp {

namespace {

// Pointer and back key gathered from SDL events between two ticks. A press and its release
// between the same two ticks still give a pressed frame followed by a released one.
struct InputGatherer {
  bool down = false;
  bool pressPending = false;
  bool releasePending = false;
  bool backPending = false;
  Vec2 screen;

  Input take() {
    Input in;
    in.screen = screen;
    in.back = backPending;
    backPending = false;
    if (pressPending) {
      in.pressed = true;
      pressPending = false;
    } else if (releasePending) {
      in.released = true;
      releasePending = false;
    } else if (down) {
      in.held = true;
    }
    return in;
  }
};

}  // namespace

int runWindow(Runner& runner, Bot* autoplay) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "bloompot: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Bloompot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    fprintf(stderr, "bloompot: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* sdl =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    fprintf(stderr, "bloompot: cannot draw: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }

  Game& game = runner.game();
  Renderer renderer(sdl, game.content->pictures);
  InputGatherer gather;
  bool paused = false;  // minimised, hidden or in the background: no tick
  bool running = true;
  bool redraw = true;  // the next frame is drawn whatever it shows
  const double tick = 1.0 / 60.0;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double acc = 0;

  while (running && !runner.quitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          game.main.putAway();
          running = false;
          break;
        case SDL_WINDOWEVENT:
          redraw = true;  // shown, exposed, resized: what is on screen may be gone
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
              e.window.event == SDL_WINDOWEVENT_HIDDEN)
            paused = true;
          else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_EXPOSED)
            paused = false;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          // Android may end a backgrounded app without a word: save while we still can.
          game.main.putAway();
          paused = true;
          break;
        case SDL_APP_DIDENTERBACKGROUND:
          paused = true;
          break;
        case SDL_APP_TERMINATING:
          game.main.putAway();
          running = false;
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          paused = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && !autoplay) {
            gather.screen = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (runner.ads().covering()) {
              runner.ads().press(gather.screen.x / game.camera.screenW,
                                 gather.screen.y / game.camera.screenH);
            } else {
              gather.down = true;
              gather.pressPending = true;
            }
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && gather.down) {
            gather.screen = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            gather.down = false;
            gather.releasePending = true;
          }
          break;
        case SDL_MOUSEMOTION:
          if (gather.down)
            gather.screen = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
          break;
        case SDL_KEYDOWN:
          if (!e.key.repeat &&
              (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
               e.key.keysym.sym == SDLK_AC_BACK))
            gather.backPending = true;
          break;
        default:
          break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = (now - last) / freq;
    last = now;
    if (paused) {
      acc = 0;
      SDL_Delay(50);  // nothing to draw or tick; do not spin
      continue;
    }
    acc += elapsed;
    if (acc > 0.25) acc = 0.25;  // after a stall, catch up a little, not for ever
    while (acc >= tick && !runner.quitRequested()) {
      Input in = gather.take();
      if (autoplay) {
        // The bot's finger on the ad card: the close button, once the countdown allows.
        if (runner.ads().covering() && runner.ads().secondsLeft() <= 0)
          runner.ads().press(0.91f, 0.05f);
        bool back = in.back;
        in = autoplay->next(game);
        in.back = in.back || back;
      }
      runner.tick(in);
      acc -= tick;
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    // The drawn area is the 9:16 part of the output; its height sets the picture density.
    int areaH = outH;
    if (outW * game.camera.screenH < outH * game.camera.screenW)
      areaH = outW * game.camera.screenH / game.camera.screenW;
    renderer.setOutputHeight(areaH);
    // A frame the same as the one on screen is neither drawn nor presented: a screen waiting
    // for a tap costs next to nothing. The ad card and window changes draw afresh.
    bool present = true;
    if (runner.ads().covering()) {
      drawAdCard(sdl, runner.ads(), game.camera.screenW, game.camera.screenH);
      redraw = true;
    } else if (redraw) {
      renderer.draw(game.scene, game.camera);
      redraw = false;
    } else {
      present = renderer.drawIfChanged(game.scene, game.camera);
    }
    if (present) SDL_RenderPresent(sdl);
    // With vsync the present has waited for the display. Not every display paces it, though
    // (a virtual one does not, nor does a driver that ignores the swap interval), so a loop
    // that comes back early sleeps out the rest of the tick instead of drawing again at once.
    double spent = (SDL_GetPerformanceCounter() - now) / freq;
    if (spent < tick - 0.001) SDL_Delay(static_cast<Uint32>((tick - spent) * 1000));
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace bp
