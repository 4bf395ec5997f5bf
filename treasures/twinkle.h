// tr5: a twinkle; its alpha wanders down to 0 and back up to 0.6 at a slightly random pace.
#pragma once

#include "engine/scene.h"

namespace bp {

class tr5 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;

  Obj tra;       // own sprite
  float tg = 0;  // alpha
  float yg = 0;  // alpha step
};

}  // namespace bp
