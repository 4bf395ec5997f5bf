#include "core/mainc.h"
#include "core/screens.h"
#include "opening/opening.h"

namespace bp {

// The opening only steps: it answers neither taps nor the back key.
void installOpening(MainC& m) {
  m.slots[code::kOpening].step = [&m] { openingStep(m); };
}

}  // namespace bp
