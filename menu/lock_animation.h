// The lock animation (state -1): back on the menu after a win that unlocked a page, the lock
// icon of the new page opens at frame 30, fades from frame 71 and is removed at frame 121,
// after which the menu answers taps (state 1).
#pragma once

namespace bp {

class MainC;

void lockAnimationStep(MainC& m);

}  // namespace bp
