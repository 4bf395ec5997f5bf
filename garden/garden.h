// The garden's pieces of MainC's frame loop and the helpers its files share. The garden is the
// screen of state code 22: a mystery figure is thrown at three targets to reveal, piece by
// piece, the treasure being hunted.
//
// The thrown figure's contacts, in the order the scene hands them out (the moving figure
// first; Scene::stepPhysics): the figure's flower mark (myz, made where the figure is at the
// touch), then what it met: a wall's kick (Wall0), a piece's bounce (gds00) or a target's
// catch (gz00).
#pragma once

#include "engine/math.h"
#include "engine/scene.h"

namespace bp {

class MainC;

namespace garden {

// Where a finished figure is put: below the garden, in its left half, so that the landing test
// of the next frame step passes at once.
constexpr Vec2 kFinishPlace{-4.f, -9.12f};
// The reveal row above the three targets; its height is the hunted treasure's own (trys).
constexpr float kSlotX[3] = {-1.56f, 0.f, 1.56f};
// A landed throw costs this much, unless every treasure has been won.
constexpr int kThrowPrice = 50;
constexpr int kTreasurePrice = 1000;

// Input branches (state 22) and the frame step (acts only while a figure is in flight).
void tap(MainC& m);
void hold(MainC& m);
void release(MainC& m);
void back(MainC& m);
void step(MainC& m);
// Writes the hunt to the progress store (the keys the entry reads back).
void saveHunt(MainC& m);

// The hunted treasure's id, tres[trget], or -1 when there is none to hunt (every treasure won,
// or a store whose trget points past the list).
int huntedTreasure(const MainC& m);
// A reveal piece of the hunted treasure above target slot 0, 1 or 2; none when there is none.
Obj makeRevealPiece(MainC& m, int slot);
// Wins the hunted treasure: the award object floats away, the next treasure is drawn.
void award(MainC& m);
// Spends 1000 on the hunted treasure.
void buy(MainC& m);

// Takes a figure out of play: stopped, moved below the garden, body and face parts hidden.
void finishFigure(Obj figure);

}  // namespace garden
}  // namespace bp
