// Cashs0: a coin that falls straight down, spinning clockwise, and goes once it is below the
// bottom edge (y < -11). A coin resting exactly at -11 stays: whoever made the shower removes
// its coins.
#pragma once

#include "engine/scene.h"

namespace bp {

class Cashs0 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  float vd = 0;  // spin per frame, degrees (negative: clockwise)
  float zd = 0;  // current angle, degrees

  static constexpr float kFloor = -11.f;
  static constexpr float kFallStep = 0.19f;
};

}  // namespace bp
