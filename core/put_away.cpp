// Putting the game away: the app goes to the background or its window is closed. What the next
// start would otherwise lose is written now; the screens that save on their own way out (the
// opening has nothing yet, a battle and the results save when they end) write nothing, so the
// last save stands.
#include "core/game.h"
#include "core/mainc.h"
#include "garden/garden.h"

namespace bp {

void MainC::putAway() {
  switch (stage) {
    case code::kMenu:
    case code::kList:
    case code::kBook:
      savebook();
      break;
    case code::kGarden: {
      // In the garden rm lists the mystery figures already shown, which the way out clears:
      // what it stands for in the store is the empty list of figures not yet owned.
      std::vector<int> shown;
      shown.swap(rm);
      savebook();
      rm.swap(shown);
      garden::saveHunt(*this);
      break;
    }
    default:
      break;
  }
}

}  // namespace bp
