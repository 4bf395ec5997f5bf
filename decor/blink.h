// Faces0: makes a figure blink. The figure must be a root object with a unique name and the
// children "eye0" (open eyes) and "eye8" (closed eyes); the parts are found by path from that
// name, so a copy under another name blinks on its own.
#pragma once

#include "engine/scene.h"

namespace bp {

class Faces0 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  int t = 0;
  int lim = 0;  // frame of the next blink

  static constexpr int kBlinkFrames = 14;
};

}  // namespace bp
