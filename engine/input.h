// Input as the game sees it in one frame: one pointer (a touch is the pointer) and the back key.
#pragma once

#include "engine/math.h"

namespace bp {

struct Input {
  bool pressed = false;   // the pointer went down this frame
  bool held = false;      // the pointer is down and did not go down this frame
  bool released = false;  // the pointer went up this frame
  Vec2 screen;            // pointer position in screen pixels (origin top-left, y down)
  bool back = false;      // the back key went down this frame
};

}  // namespace bp
