// Flex00: on the flower book (state 11 when it is made) the object pulses between about 0.6 and
// 0.72 of its size; made anywhere else it fades out and is gone after 50 frames.
#pragma once

#include "engine/scene.h"

namespace bp {

class Flex00 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  float upd = 0;  // scale step while pulsing, fade amount while fading
  int sgv = 0;    // game state code at creation
  Obj spr;        // own sprite
};

}  // namespace bp
