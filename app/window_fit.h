// Where the game's window opens: the largest portrait window that fits the display's usable
// area with its title bar on screen. Pure arithmetic, so that it can be tested.
#pragma once

namespace bp {

struct WindowBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// The window's inside (what the game draws on) of aspect aspectW : aspectH, as large as fits in
// `usable` below `titleBar` pixels kept for the window manager's title bar and `border` pixels
// of frame on every other side, centred there; never smaller than aspect × 20 (a display too
// small for it gets that all the same). Sizes are whole pixels; the aspect is kept within one.
WindowBox fitWindow(WindowBox usable, int titleBar, int border, int aspectW, int aspectH);

// What is kept for the title bar on a display with usable height h: title bars grow with the
// desktop's scale, and so do displays.
int titleBarAllowance(int usableH);

}  // namespace bp
