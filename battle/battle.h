// What the battle's files share among themselves: the state handlers the frame loop calls and
// the small pieces of set-up that the retry repeats.
//
// The battle's contacts, in the order the scene hands them out (the moving ball first, then
// what it met; Scene::stepPhysics):
// - ball, wall: the ball's speed rule (Test), then the wall's kick and re-aim (Wall0), which
//   stand until the ball's next touch;
// - ball, pot: the ball's speed rule, then the pot's cost (HitN);
// - ball, ball: each corrects only its own speed, in Box2D's fixture order.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace bp {

class MainC;

// Grid spot of figure index k in a battle of s figures (the place waytogo gives it).
Vec2 gridSpot(int k, int s);

// The dressing template a battle of the current size starts with.
Template battleDressing(const MainC& m);

// Name of figure i of a battle: "boys" + i.
inline std::string figureName(int i) {
  return "boys" + std::to_string(i);
}

// State handlers of the frame loop.
void versusStep(MainC& m);        // state 2
void battleTap(MainC& m);         // state 3
void battleBack(MainC& m);        // state 3
void catchingTap(MainC& m);       // state 4
void panelTap(MainC& m, Vec2 p);  // state 3 after a loss

// A battle left before it was won: a flower that grew goes to the book as a free page.
void keepLeftFlower(MainC& m);

// The flower is full-grown: the catching phase begins.
void winBattle(MainC& m);

}  // namespace bp
