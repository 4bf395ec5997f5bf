#include "app/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include "app/hints.h"
#include "app/overlay.h"
#include "app/tick_schedule.h"
#include "app/window_fit.h"
#include "bot/bot.h"
#include "content/app_icon.h"
#include "engine/renderer.h"
#include "engine/window_icon.h"

namespace bp {

namespace {

constexpr int kWindowBorder = 4;  // a window manager's frame on the sides and at the bottom
constexpr int kIconSize = 64;     // what task switchers show; title bars scale it down
// The smallest window the game stays readable in: the 9:16 box at half the 540 × 960 the art
// is drawn for, where its smallest lettering (the menu's page names, the book's labels) is
// still about 6 pixels high and a tap target no smaller than a fingertip on a phone.
constexpr int kMinWindowW = 270, kMinWindowH = 480;
constexpr int kSpeakerFlashTicks = 90;
// Frames presented in full after the window comes back: a quarter of a second.
constexpr int kFreshFrames = 15;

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

// Sleeps to just before `t`, then spins out the last millisecond or so: SDL_Delay's whole
// milliseconds (and the scheduler's wake-up) are too coarse to hit a 16.7 ms deadline.
void sleepUntil(double t) {
  for (;;) {
    double left = t - WindowLoop::now();
    if (left <= 0) return;
    // Spinning, not yielding: on a busy machine a yield can give the processor away for a
    // whole time slice.
    if (left >= 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
  }
}

}  // namespace

struct WindowLoop::Impl {
  Runner& runner;
  Bot* autoplay;
  bool videoOpen = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  InputGatherer gather;
  TickSchedule schedule;
  bool paused = false;  // minimised, hidden or in the background: no tick
  bool running = true;
  bool ticking = true;
  bool redraw = true;   // the next frame is drawn whatever it shows
  int freshFrames = 0;  // frames still to be drawn and presented whatever they show
  // The application layer over the game (none headless): speaker, hints, store notices.
  std::unique_ptr<Overlay> overlay;
  Hints hints{false, false};
  OverlayLook drawnLook;  // what the overlay showed in the frame on screen
  bool speakerShown = false;
  int speakerFlash = 0;  // ticks the speaker still shows off the menu, after the M key
  std::deque<std::string> notices;
  int noticeAge = 0;
  bool didPresent = false;  // the last pass presented a frame
  double lastNow = 0;
  // The window's first passes, until the window manager has framed it and it sits within the
  // usable area (see settle()).
  int settlePasses = 60;
  // BLOOMPOT_FRAME_LOG=FILE: a line for every presented frame (stdio's buffer makes it cost
  // the loop next to nothing).
  FILE* frameLog = nullptr;

  Impl(Runner& r, Bot* bot) : runner(r), autoplay(bot) {}
  void handle(const SDL_Event& e);
  bool overlayOn() const { return overlay != nullptr; }
  void cycleSound();
  void takeNotices();
  void toggleFullScreen();
  OverlayLook look() const;
  void pause(bool on);
  void settle();
  void tickOnce();
  bool draw();
  bool pass(double now, double presentAt);
  void openFrameLog(const char* path);
  void logFrame(int ticks, double work, double present, double late);
};

void WindowLoop::Impl::handle(const SDL_Event& e) {
  Game& game = runner.game();
  switch (e.type) {
    case SDL_QUIT:
      game.main.putAway();
      running = false;
      break;
    case SDL_WINDOWEVENT:
      redraw = true;  // shown, exposed, resized: what is on screen may be gone
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        pause(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        pause(false);
        // A frame presented before the window is on screen again (before a compositor shows
        // it) is lost, and a screen that waits for a tap would present no other: the window
        // stayed black until something moved. So the next frames are all presented.
        freshFrames = kFreshFrames;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Android may end a backgrounded app without a word: save while we still can.
      game.main.putAway();
      pause(true);
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      pause(true);
      break;
    case SDL_APP_TERMINATING:
      game.main.putAway();
      running = false;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      pause(false);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // A mouse has no back key on screen: its back button and a right click are one.
      if (e.button.button == SDL_BUTTON_X1 || e.button.button == SDL_BUTTON_RIGHT) {
        gather.backPending = true;
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (!runner.ads().covering()) {
        // Any tap sends a notice away, and still reaches the game: a notice never costs a
        // tap in the middle of a battle (the web page's lets taps through too).
        if (!notices.empty()) noticeAge = std::max(noticeAge, kNoticeTicks - kNoticeFadeTicks);
        if (speakerShown && speakerHit(game.camera, at)) {
          cycleSound();  // its own tap: the game sees neither it nor its release
          break;
        }
      }
      if (autoplay) break;
      gather.screen = at;
      if (runner.ads().covering()) {
        runner.ads().press(at.x / game.camera.screenW, at.y / game.camera.screenH);
      } else {
        gather.down = true;
        gather.pressPending = true;
      }
      break;
    }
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
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const SDL_Keycode key = e.key.keysym.sym;
      if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)
        gather.backPending = true;
      else if (key == SDLK_m && overlayOn()) {
        cycleSound();
        speakerFlash = kSpeakerFlashTicks;  // off the menu too: the player sees what it did
      }
#ifndef __EMSCRIPTEN__  // a browser keeps these keys for itself; the page asks for full screen
      else if (key == SDLK_F11 ||
               ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))
        toggleFullScreen();
#endif
      break;
    }
    default:
      break;
  }
}

// Where a window manager puts a new window's frame, and how thick it is, is its own affair
// (many put the frame, not the inside, where it was asked to be): once the frame is known, the
// window is moved so that frame and all lie within the usable area, and made smaller only when
// that cannot be done at its size.
void WindowLoop::Impl::settle() {
  if (settlePasses <= 0) return;
  --settlePasses;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_Rect usable{};
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top <= 0) return;
  settlePasses = 0;
  // Once the window manager has framed the window (it may set its own size hints on mapping).
  SDL_SetWindowMinimumSize(window, kMinWindowW, kMinWindowH);
  int index = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayUsableBounds(index < 0 ? 0 : index, &usable) != 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  if (x - left >= usable.x && y - top >= usable.y && x + w + right <= usable.x + usable.w &&
      y + h + bottom <= usable.y + usable.h)
    return;
  int side = std::max({left, right, bottom});
  WindowBox box = fitWindow({usable.x, usable.y, usable.w, usable.h}, top, side, 9, 16);
  if (box.w < w || box.h < h) {
    SDL_SetWindowSize(window, box.w, box.h);
  } else {  // it fits as it is: only move it, centred in the room there is
    box.x = usable.x + (usable.w - w) / 2;
    box.y = usable.y + top + std::max(0, (usable.h - top - bottom - h) / 2);
  }
  SDL_SetWindowPosition(window, box.x, box.y);
}

void WindowLoop::Impl::cycleSound() {
  Preferences& p = runner.preferences();
  p.sound = nextSound(p.sound);
  runner.audio().setMuted(!musicOn(p.sound), !effectsOn(p.sound));
  runner.savePreferences();
}

void WindowLoop::Impl::toggleFullScreen() {
  const bool on = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  runner.preferences().fullScreen = on;
  runner.savePreferences();
  redraw = true;
}

void WindowLoop::Impl::takeNotices() {
  std::vector<std::string> told = runner.takeNotices();
#ifndef __EMSCRIPTEN__  // the page shows the store's messages itself, over the canvas
  for (const std::string& n : told) notices.push_back(noticeText(n, runner.store().path()));
#endif
}

OverlayLook WindowLoop::Impl::look() const {
  OverlayLook l;
  if (!overlayOn()) return l;
  l.speaker = speakerShown || speakerFlash > 0;
  l.sound = runner.preferences().sound;
  l.hint = hints.showing();
  l.hintPhase = hintPhase(l.hint, hints.age());
  if (!notices.empty()) {
    l.notice = notices.front();
    l.noticeAlpha = noticeAlpha(noticeAge);
  }
  return l;
}

// The game stops with the window, and its sound with it.
void WindowLoop::Impl::pause(bool on) {
  paused = on;
  runner.audio().setPaused(on);
}

void WindowLoop::Impl::tickOnce() {
  Input in = gather.take();
  if (autoplay) {
    // The bot's finger on the ad card: the close button, once the countdown allows.
    if (runner.ads().covering() && runner.ads().secondsLeft() <= 0)
      runner.ads().press(0.91f, 0.05f);
    bool back = in.back;
    in = autoplay->next(runner.game());
    in.back = in.back || back;
  }
  runner.tick(in);
  if (!overlayOn()) return;
  const MainC& m = runner.game().main;
  hints.tick(in, viewOf(m));
  Preferences& p = runner.preferences();
  if (hints.moveDue() != p.moveHint || hints.catchDue() != p.catchHint) {
    p.moveHint = hints.moveDue();
    p.catchHint = hints.catchDue();
    runner.savePreferences();
  }
  // The lock animation plays on the menu: the speaker stays through it.
  speakerShown = m.stage == code::kMenu || m.stage == code::kLockAnim;
  if (speakerFlash > 0) --speakerFlash;
  takeNotices();
  if (!notices.empty() && ++noticeAge >= kNoticeTicks) {
    notices.pop_front();
    noticeAge = 0;
  }
}

// True when there is a frame to present.
bool WindowLoop::Impl::draw() {
  Game& game = runner.game();
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(sdl, &outW, &outH);
  // The drawn area is the 9:16 part of the output; its height sets the picture density.
  int areaH = outH;
  if (outW * game.camera.screenH < outH * game.camera.screenW)
    areaH = outW * game.camera.screenH / game.camera.screenW;
  // Pictures are painted in whole pixels: at a density that leaves the screen's width a
  // fraction of a pixel, a backdrop's last column is only partly painted and shows as a dark
  // line down the right edge. The density goes up to the next whole step of the screen's shape
  // (a height in sixteens for 9:16), which makes the width whole too.
  if (game.camera.screenW > 0 && game.camera.screenH > 0) {
    const int step = game.camera.screenH / std::gcd(game.camera.screenW, game.camera.screenH);
    if (step <= 64) areaH = (areaH + step - 1) / step * step;
  }
  renderer->setOutputHeight(areaH);
  // A frame the same as the one on screen is neither drawn nor presented: a screen waiting
  // for a tap costs next to nothing. The ad card and window changes draw afresh.
  // The overlay is drawn over each frame drawn; when it changes, so does the frame.
  const OverlayLook now = look();
  if (!(now == drawnLook)) redraw = true;
  if (freshFrames > 0) {
    --freshFrames;
    redraw = true;
  }
  bool present = true;
  if (runner.ads().covering()) {
    drawAdCard(sdl, runner.ads(), game.camera.screenW, game.camera.screenH);
    redraw = true;
    return true;
  } else if (redraw) {
    renderer->draw(game.scene, game.camera);
    redraw = false;
  } else {
    present = renderer->drawIfChanged(game.scene, game.camera);
  }
  if (present && overlay) {
    overlay->draw(now, game.camera, areaH);
    drawnLook = now;
  }
  return present;
}

void WindowLoop::Impl::openFrameLog(const char* path) {
  frameLog = fopen(path, "w");
  if (!frameLog) {
    fprintf(stderr, "bloompot: cannot write the frame log %s\n", path);
    return;
  }
  fputs("# presented_at_s ticks pass_ms stage present_ms late_ms\n", frameLog);
}

// When the frame was presented, how many ticks it shows, how long the pass worked (events,
// ticks, drawing and presenting, not the wait for the present's time), the game's state code,
// how long the present took, how late it began.
void WindowLoop::Impl::logFrame(int ticks, double work, double present, double late) {
  fprintf(frameLog, "%.6f %d %.3f %d %.3f %.3f\n", WindowLoop::now(), ticks, work * 1000,
          runner.game().main.stage, present * 1000, late * 1000);
}

WindowLoop::WindowLoop(Runner& runner, Bot* autoplay)
    : impl_(std::make_unique<Impl>(runner, autoplay)) {
  Impl& m = *impl_;
  if (const char* log = std::getenv("BLOOMPOT_FRAME_LOG")) m.openFrameLog(log);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "bloompot: cannot open a window: %s\n", SDL_GetError());
    return;
  }
  m.videoOpen = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // As large as the display's usable area takes with the title bar on screen (a fixed size is
  // cut off on a small laptop and a postage stamp on a large display).
  WindowBox box{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    box = fitWindow({usable.x, usable.y, usable.w, usable.h}, titleBarAllowance(usable.h),
                    kWindowBorder, 9, 16);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifndef __EMSCRIPTEN__
  // Full screen as the player left it: the game in its 9:16 box, with bars.
  if (runner.preferences().fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
  m.window = SDL_CreateWindow("Bloompot", box.x, box.y, box.w, box.h, flags);
  if (!m.window) {
    fprintf(stderr, "bloompot: cannot open a window: %s\n", SDL_GetError());
    return;
  }
#ifndef __EMSCRIPTEN__  // the page sizes the canvas
  SDL_SetWindowMinimumSize(m.window, kMinWindowW, kMinWindowH);
#endif
  setWindowIcon(
      m.window, [](cairo_t* cr, double w, double) { paintAppIcon(cr, static_cast<int>(w)); },
      kIconSize);
  m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!m.sdl) m.sdl = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.sdl) {
    fprintf(stderr, "bloompot: cannot draw: %s\n", SDL_GetError());
    return;
  }
  m.renderer = std::make_unique<Renderer>(m.sdl, runner.game().content->pictures);
  if (!runner.options().headless) {
    m.overlay = std::make_unique<Overlay>(m.sdl);
    const Preferences& p = runner.preferences();
    m.hints = Hints(p.moveHint, p.catchHint);
    const int stage = runner.game().main.stage;
    m.speakerShown = stage == code::kMenu || stage == code::kLockAnim;
    m.takeNotices();
  }
}

WindowLoop::~WindowLoop() {
  Impl& m = *impl_;
  if (m.frameLog) fclose(m.frameLog);
  m.overlay.reset();
  m.renderer.reset();
  if (m.sdl) SDL_DestroyRenderer(m.sdl);
  if (m.window) SDL_DestroyWindow(m.window);
  if (m.videoOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowLoop::ok() const {
  return impl_->renderer != nullptr;
}

Runner& WindowLoop::runner() {
  return impl_->runner;
}

SDL_Renderer* WindowLoop::sdlRenderer() const {
  return impl_->renderer ? impl_->sdl : nullptr;
}

bool WindowLoop::presented() const {
  return impl_->didPresent;
}

void WindowLoop::redraw() {
  impl_->redraw = true;
}

double WindowLoop::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowLoop::setTicking(bool on) {
  Impl& m = *impl_;
  if (on && !m.ticking) m.schedule.restart();
  m.ticking = on;
}

double WindowLoop::nextTickAt() const {
  const Impl& m = *impl_;
  if (m.paused) return m.lastNow + 0.05;  // nothing to draw or tick; look at events now and then
  if (!m.ticking) return m.lastNow + TickSchedule::kPeriod;
  return m.schedule.nextAt();
}

bool WindowLoop::frame(double now) {
  return impl_->pass(now, now);
}

// One pass; the frame is presented at presentAt (not before), and shows the ticks due by then.
bool WindowLoop::Impl::pass(double now, double presentAt) {
  lastNow = now;
  didPresent = false;
  SDL_Event e;
  while (running && SDL_PollEvent(&e)) handle(e);
  if (!running || runner.quitRequested()) return false;
  settle();
  if (paused) {
    schedule.restart();  // no catch-up for the time away
    return true;
  }
  int ticks = ticking ? schedule.due(std::max(now, presentAt)) : 0;
  for (int i = 0; i < ticks && !runner.quitRequested(); ++i) tickOnce();
  if (draw()) {
    // The renderer batches its drawing until asked: do it now, in the time made ahead, so that
    // the present at the frame's time has little left to do.
    SDL_RenderFlush(sdl);
    double drawn = WindowLoop::now();
    sleepUntil(presentAt);
    double presenting = WindowLoop::now();
    SDL_RenderPresent(sdl);
    didPresent = true;
    if (frameLog) {
      double presented = WindowLoop::now();
      logFrame(ticks, (drawn - now) + (presented - presenting), presented - presenting,
               presenting - std::max(now, presentAt));
    }
  }
  return !runner.quitRequested();
}

int runWindow(Runner& runner, Bot* autoplay) {
  WindowLoop loop(runner, autoplay);
  if (!loop.ok()) return 1;
  // Each frame is made a little ahead of its tick's time and presented on it, so that the time
  // a frame takes to make (which varies, most of all on a busy machine) does not move it on
  // screen. With vsync the present also waits for the display; where the display does not
  // pace it (a virtual one, a driver that ignores the swap interval) the sleep to the deadline
  // does.
  constexpr double kMakeAhead = 0.006;
  for (;;) {
    double at = loop.nextTickAt();
    // Coarsely: the frame is made well within the time made ahead, and a menu that waits for
    // a tap spins for nothing.
    double left = at - kMakeAhead - WindowLoop::now();
    if (left > 0 && loop.impl_->paused)
      SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000));  // a restore wakes it at once
    else if (left > 0)
      SDL_Delay(static_cast<Uint32>(left * 1000));
    double now = WindowLoop::now();
    if (!loop.impl_->pass(now, at)) break;
  }
  return 0;
}

}  // namespace bp
