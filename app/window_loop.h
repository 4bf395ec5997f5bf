// The game in a window: a resizable window that keeps the 9:16 world with bars, with a fixed
// 60 Hz game tick on absolute deadlines. The desktop drives it with runWindow(); a browser calls
// frame() from its animation-frame callback.
#pragma once

#include <memory>

#include "app/runner.h"

struct SDL_Renderer;

namespace bp {

class Bot;

class WindowLoop {
 public:
  // Opens the window and its renderer. With a bot, the bot plays (taps, holds, closes the ad
  // card once it may); the user's back key and closing the window still work.
  explicit WindowLoop(Runner& runner, Bot* autoplay = nullptr);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // False when the window or renderer could not be made (a message was printed); then nothing
  // else may be called but the destructor.
  bool ok() const;
  // Handles pending events, runs the ticks due by `now` (seconds on SDL's performance counter:
  // now()) and draws. False once the game quit or the window was closed (the game was put
  // away); call it no more then. Never sleeps. While the window is minimised or hidden no tick
  // runs and nothing is drawn.
  bool frame(double now);
  // When the next tick is due, on the same clock. While the window is minimised: when it is
  // worth looking at events again.
  double nextTickAt() const;
  // Off: no real-time ticks (events are still gathered, frames still drawn); for test control
  // of a page. Turned back on, ticks start again from the next frame, without catch-up.
  void setTicking(bool on);
  Runner& runner();
  // What the window draws with (null unless ok()), for a caller that reads back what was drawn.
  SDL_Renderer* sdlRenderer() const;
  // The last frame() presented a frame: what the renderer's output holds is that frame.
  bool presented() const;
  // The next frame() draws and presents its frame even when it shows what is on screen.
  void redraw();

  // Seconds on SDL's performance counter.
  static double now();

 private:
  friend int runWindow(Runner& runner, Bot* autoplay);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The desktop loop: frame(), then sleep until just before nextTickAt() and finish precisely.
// Runs until the game quits or the window is closed. Returns the process exit code.
int runWindow(Runner& runner, Bot* autoplay = nullptr);

}  // namespace bp
