// tr1: the bubble maker. Every 20 … 39 frames it lets a bubble of its template go, of a random
// size and with a random push, from its own place.
#pragma once

#include <utility>

#include "engine/scene.h"

namespace bp {

class tr1 : public Behaviour {
 public:
  explicit tr1(Template bubble = {}) : trz(std::move(bubble)) {}
  void start(Game& g) override;
  void update(Game& g) override;

  Template trz;  // what it lets go
  int tim = 0;   // frames until the next bubble
  int ts = 0;    // frame counter
  Obj bb;        // the last bubble
  float zf = 0;  // its scale
};

}  // namespace bp
