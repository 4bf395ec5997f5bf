// A window's icon painted by code, the way every picture of the game is.
#pragma once

#include "engine/pictures.h"

struct SDL_Window;

namespace bp {

// Paints `paint` into a size × size square (one unit is one pixel, the origin at its top-left
// corner, a transparent background) and gives it to the window as its icon. False when the
// window is null, size < 1, or the picture cannot be painted or handed over; the window then
// keeps the icon it had.
bool setWindowIcon(SDL_Window* window, const PaintFn& paint, int size);

}  // namespace bp
