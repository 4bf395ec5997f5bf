// gds00: a garden piece. The first touch of the figure after an arm sends it off in the
// piece's own direction; then the piece lets everything through and fades out.
#pragma once

#include <string>

#include "engine/scene.h"

namespace bp {

class gds00 : public Behaviour {
 public:
  void start(Game& g) override;
  void update(Game& g) override;
  void contact(Game& g, Obj other, Vec2 point) override;

  std::string nm;  // own name: "gds4", "gds5" or "gds6"
  int pu = 0;      // fade frame, 0 = not fading
};

}  // namespace bp
