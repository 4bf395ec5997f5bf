#include "app/window_fit.h"

#include <algorithm>

namespace bp {

WindowBox fitWindow(WindowBox usable, int titleBar, int border, int aspectW, int aspectH) {
  if (aspectW < 1 || aspectH < 1) aspectW = aspectH = 1;
  int roomW = usable.w - 2 * border;
  int roomH = usable.h - titleBar - border;
  // Whole multiples of the aspect's unit would waste up to a unit; scale by the height instead
  // and round the width, which keeps the shape to within a pixel.
  long h = std::min<long>(roomH, static_cast<long>(roomW) * aspectH / aspectW);
  h = std::max<long>(h, 20L * aspectH);
  WindowBox box;
  box.h = static_cast<int>(h);
  box.w = static_cast<int>((h * aspectW + aspectH / 2) / aspectH);
  box.x = usable.x + (usable.w - box.w) / 2;
  box.y = usable.y + titleBar + std::max(0, (roomH - box.h) / 2);
  return box;
}

int titleBarAllowance(int usableH) {
  return std::max(32, usableH / 20);
}

}  // namespace bp
