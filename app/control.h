// The control protocol: one command per line in, exactly one JSON line out per command.
// It drives the game headless for end-to-end tests, benchmarks and bots.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "app/runner.h"
#include "engine/input.h"

namespace bp {

class Control {
 public:
  explicit Control(Runner& runner) : runner_(runner) {}

  // Handles one command line and returns its answer (one line of JSON, no newline).
  // Sets *quit when the process should exit afterwards.
  std::string handle(std::string_view line, bool* quit);

  // The state object and the objects listing, as the protocol answers them.
  std::string stateJson() const;
  std::string objectsJson(std::string_view prefix) const;

 private:
  struct PointerEvent {
    bool press;  // else release
    Vec2 world;
  };
  Input nextInput();
  std::string step(long long n, bool* quit);

  Runner& runner_;
  std::deque<PointerEvent> events_;
  bool pointerDown_ = false;
  bool backPending_ = false;
  Vec2 screen_;
};

}  // namespace bp
