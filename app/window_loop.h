// The desktop window: a 540×960 resizable window that keeps the 9:16 world with bars, paced on
// vsync, with a fixed 60 Hz game tick.
#pragma once

#include "app/runner.h"

namespace bp {

// Runs until the game quits or the window is closed. Returns the process exit code.
int runWindow(Runner& runner);

}  // namespace bp
