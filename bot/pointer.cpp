/*
 * Steps a touch through its phases as next is called each frame; idle calls count down the rest
 * before another touch can start.
 */
#include "bot/pointer.h"

namespace bp::bot {

void Pointer::touch(Vec2 world, int heldFrames) {
  // A touch asked for while busy is dropped, not queued.
  if (busy()) return;
  at_ = world;
  held_ = heldFrames;
  phase_ = Phase::Press;
}

Input Pointer::next(const View& v) {
  Input in;
  in.back = back_;
  back_ = false;
  in.screen = v.toScreen(at_);
  switch (phase_) {
    case Phase::Idle:
      if (rest_ > 0) --rest_;
      break;
    case Phase::Press:
      in.pressed = true;
      phase_ = held_ > 0 ? Phase::Hold : Phase::Release;
      // With tapGap_ 8, rest_ becomes 6, so plain taps start at least 8 frames apart.
      rest_ = tapGap_ - 2;  // the press and the release frames count towards the gap
      break;
    case Phase::Hold:
      in.held = true;
      if (--held_ <= 0) phase_ = Phase::Release;
      break;
    case Phase::Release:
      in.released = true;
      phase_ = Phase::Idle;
      break;
  }
  return in;
}

}  // namespace bp::bot
