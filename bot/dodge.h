// Where the flower pot is safe: the balls' paths a few frames ahead (straight lines bouncing off
// the walls, with the push a wall gives a ball that meets it almost head-on, as a player learns
// to expect), and the spot a tap can put the pot that keeps the widest gap. Pure geometry on
// what the screen shows; no game state.
#pragma once

#include <vector>

#include "engine/math.h"

namespace bp::bot {

struct Ball {
  Vec2 pos;
  Vec2 step;  // movement per frame, as seen over the last frames
};

struct DodgeRules {
  int lookAhead = 40;         // frames of the balls' paths foreseen
  float ballRadius = 0.6f;    // half the figure picture's width
  Vec2 potHalf{0.95f, 0.8f};  // half the pot picture's size
  // Where the balls' centres can go: the walls' inner faces less a ball's radius.
  float wallX = 4.9f, wallY = 8.11f;
  // Where a tap can stand the pot (a tap at (x, y) puts it at (x, y - 0.2)).
  float potMaxX = 4.45f, potMinY = -7.8f, potMaxY = 7.6f;
  float grid = 0.5f;         // spacing of the spots tried
  float leadCredit = 0.03f;  // a near miss far ahead worries less than one right now
  // A ball that meets the top or bottom wall moving sideways slower than kickBelow a frame is
  // pushed on sideways by about kick a frame (to the left when it had no sideways speed), until
  // its next touch gives it back its speed; a side wall pushes up or down the same way. A
  // two-figure battle pushes below 3 units a second, the others below 1; a push is 2 to 4.
  float kickBelow = 1.f / 60;
  float kick = 3.f / 60;
};

// A ball's centre t frames on.
Vec2 ahead(const Ball& b, float t, const DodgeRules& r);

// How safe a pot at `pot` is from frame `from` to the look-ahead: the smallest gap between a
// ball and the pot's picture, each gap credited with how far ahead it comes. Negative: a hit.
// Stops counting once the value is below `floor` (the caller has a better spot already).
float safety(const std::vector<Ball>& balls, Vec2 pot, int from, const DodgeRules& r,
             float floor = -1e9f);

// The safest spot among the grid of places a tap can stand the pot; *value gets its safety.
Vec2 safestSpot(const std::vector<Ball>& balls, int from, const DodgeRules& r, float* value);

}  // namespace bp::bot
