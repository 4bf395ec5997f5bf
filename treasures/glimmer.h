// tr2: a glimmer that fades in somewhere on the screen, shines while it drifts, fades out,
// stays away a while and shows up again elsewhere.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr2 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  int tim = 0;           // frames of the current phase (counted by ts)
  int ts = 0;            // frame counter
  float aph = 0;         // alpha
  int sta = 0;           // 0 fading in, 1 shining, 2 fading out, 3 hidden
  Obj spr;               // own sprite
  float ax = 0, ay = 0;  // where it showed up
  float bx = 0, by = 0;  // drift step
  Vec2 xy;               // drift target

 private:
  void place(Game& g);
  void newDrift(Game& g);
};

}  // namespace bp
