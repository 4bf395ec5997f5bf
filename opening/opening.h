// The opening: the state-0 frame step. A frame counter (wtalk) shows and hides the opening's
// panels, brings in the boss and two of the player's figures, which walk in (the counter waits
// at 160 while they walk), changes faces, lays cracks and two small copies, and at 404 clears
// everything and opens the main menu with its lock icons. 471 frames with the places below.
#pragma once

namespace bp {

class MainC;

void openingStep(MainC& m);

}  // namespace bp
