// What the game asks of the application around it.
#pragma once

namespace bp {

class AppServices {
 public:
  virtual ~AppServices() = default;
  // The screen must not dim or sleep while the game runs.
  virtual void keepAwake() {}
  // Ends the application after the current frame.
  virtual void quit() { quitRequested = true; }
  // A good moment to give memory back (before play starts, never during play).
  virtual void memoryCleanup() { ++cleanups; }

  bool quitRequested = false;
  int cleanups = 0;
};

}  // namespace bp
