// HitN: on the flower pot. Every contact costs 50 points of score.
#pragma once

#include "engine/scene.h"

namespace bp {

class HitN : public Behaviour {
 public:
  void contact(Game& g, Obj other, Vec2 point) override;
};

}  // namespace bp
