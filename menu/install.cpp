#include "core/mainc.h"
#include "core/screens.h"
#include "menu/lock_animation.h"
#include "menu/menu_taps.h"

namespace bp {

void installMenu(MainC& m) {
  m.slots[code::kMenu].tap = [&m] { menuTap(m); };
  m.slots[code::kMenu].back = [&m] { menuBack(m); };
  // The lock animation only steps: the menu answers taps again once it is over.
  m.slots[code::kLockAnim].step = [&m] { lockAnimationStep(m); };
}

}  // namespace bp
