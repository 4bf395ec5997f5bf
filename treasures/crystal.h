// tr3: the crystal breathes (grows for 140 frames, shrinks for 140) and, while it shrinks, its
// three sparkles "tr30/tr320" … "tr30/tr322" come out one after another; they vanish at once
// when it starts growing again.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr3 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  float sd = 0.945f;   // scale
  float pj = 0.0004f;  // scale step
  int fg = 0;          // frames since the shrink began
  Obj tra, trb, trc;   // the three sparkles
};

}  // namespace bp
