// The bot's finger: turns "tap here" and "hold there for n frames" into the frames of input a
// touch gives (a press, held frames, a release), never faster than a person can tap again.
#pragma once

#include "bot/view.h"
#include "engine/input.h"

namespace bp::bot {

class Pointer {
 public:
  explicit Pointer(int tapGap) : tapGap_(tapGap < 2 ? 2 : tapGap) {}

  // Busy while a touch is on the glass or the finger has not had time to come back.
  bool busy() const { return phase_ != Phase::Idle || rest_ > 0; }
  bool touching() const { return phase_ != Phase::Idle; }
  // Starts a touch at a world point; heldFrames = 0 is a plain tap (press, then release).
  void touch(Vec2 world, int heldFrames = 0);
  void tap(Vec2 world) { touch(world, 0); }
  // The back key goes down with the next frame.
  void back() { back_ = true; }

  // The input of the next frame.
  Input next(const View& v);

 private:
  enum class Phase { Idle, Press, Hold, Release };
  int tapGap_;
  Phase phase_ = Phase::Idle;
  Vec2 at_;
  int held_ = 0;
  int rest_ = 0;
  bool back_ = false;
};

}  // namespace bp::bot
