// The desktop window: a 540×960 resizable window that keeps the 9:16 world with bars, paced on
// vsync, with a fixed 60 Hz game tick.
#pragma once

#include "app/runner.h"

namespace bp {

class Bot;

// Runs until the game quits or the window is closed. Returns the process exit code. With a
// bot, the bot plays (taps, holds, closes the ad card once it may); the user's back key and
// closing the window still work.
int runWindow(Runner& runner, Bot* autoplay = nullptr);

}  // namespace bp
