// Entry points of the menu screen and the score display not built yet; each moves to its own
// file when it is built.
#include "core/mainc.h"

namespace bp {

void MainC::menuup() {}
void MainC::menudown() {}
void MainC::putlocks(int) {}
void MainC::drawNumber(int, const std::array<Template, 10>&, const std::function<Vec2(int, int)>&,
                       Vec2) {}

}  // namespace bp
