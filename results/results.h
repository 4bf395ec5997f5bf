// What the victory sequence and the results share among their files: the frame steps and taps
// the frame loop calls, the reward draw and a few small rules both halves read.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene.h"

namespace bp {

class MainC;

// A numbered scene name: "boys" + 3 is "boys3".
inline std::string numbered(std::string_view prefix, int i) {
  return std::string(prefix) + std::to_string(i);
}

// Victory sequence.
void victoryFadeStep(MainC& m);  // code 15: the fade, the win count, the coin shower
void startCoinShower(MainC& m);  // the 150 coins of the 24-figure page
void rebuildStep(MainC& m);      // code 1115: the pause and the standing figures
void bossWalkStep(MainC& m);     // code 115: the results boss walks in

// Results.
bool firstResults(const MainC& m);  // only the two-figure battle has been won, once
void resultsTap(MainC& m);          // codes 5 and 8
void fallStep(MainC& m);            // code 6
void slideInStep(MainC& m);         // code 7
void leaveStep(MainC& m);           // code 9
// Every shown speech bubble loses 0.1 of its alpha (the walk-offs of codes 6 and 9).
void fadeBubbles(MainC& m);
// The shortened end of the 48-figure battle's results: straight back to the menu.
void endBigBattleResults(MainC& m);

// y of row `row` of the results grid for a battle of s figures (rows count upwards).
float gridRowY(int s, int row);

// Chooses the figure id of one reward figure by the reward rules, updating the collection.
int drawReward(MainC& m);
// A random owned figure that did not take part in the battle (see results_reward.cpp).
int randomOwnedFigure(MainC& m);

}  // namespace bp
