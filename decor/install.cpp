#include "core/mainc.h"
#include "core/screens.h"
#include "decor/lock_animation.h"
#include "decor/opening.h"

namespace bp {

// The opening and the lock animation only step: neither answers taps or the back key.
void installDecor(MainC& m) {
  m.slots[code::kOpening].step = [&m] { openingStep(m); };
  m.slots[code::kLockAnim].step = [&m] { lockAnimationStep(m); };
}

}  // namespace bp
