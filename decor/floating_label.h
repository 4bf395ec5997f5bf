// Selfs: a label that floats away on its own. What it does depends on the object's tag at
// creation: a "plus" label (score change digits) rises 5 units in 100 frames, a "locked" piece
// rises 18 units in 180 frames, anything else stands still for 150 frames. Then it removes its
// object.
#pragma once

#include "engine/scene.h"

namespace bp {

class Selfs : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  int t = 0;
  int isplus = 0;  // 0 untagged, 1 "plus", 2 "locked"
};

}  // namespace bp
