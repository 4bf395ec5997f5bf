// Wall0: on each of the four walls. Kicks a ball that meets the top or bottom wall moving
// almost vertically (or a side wall moving almost horizontally) so it cannot bounce on one
// line forever, and in two-figure battles now and then sends the ball straight at the pot.
#pragma once

#include <string>

#include "engine/scene.h"

namespace bp {

class Wall0 : public Behaviour {
 public:
  void start(Game& g) override;
  void contact(Game& g, Obj other, Vec2 point) override;

  std::string nm;        // this wall's name
  Obj rd;                // the ball of the current contact
  Obj tf;                // the flower pot, found at a re-aim
  float xk = 0, yk = 0;  // ball to pot
  float kk = 0;          // 12 / |(xk, yk)|
  int jrd = 0;           // re-aim threshold on the two-figure frame counter
};

}  // namespace bp
