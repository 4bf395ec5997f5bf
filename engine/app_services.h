// What the game asks of the application around it.
#pragma once

#include <cstdio>
#include <string>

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

  // Something about the progress store the player should know (a save that failed, a store
  // that was damaged, repaired or refused): a line on stderr here; a window shows it too.
  virtual void report(const std::string& message) {
    bool ends = !message.empty() && message.back() == '\n';
    fprintf(stderr, "bloompot: %s%s", message.c_str(), ends ? "" : "\n");
  }

  bool quitRequested = false;
  int cleanups = 0;
};

}  // namespace bp
