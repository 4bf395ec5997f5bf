/*
 * Routes the menu's tap and back slots to free functions; the handlers hold m by reference, so it
 * must outlive them.
 */
#include "core/mainc.h"
#include "core/screens.h"
#include "menu/menu_taps.h"

namespace bp {

void installMenu(MainC& m) {
  m.slots[code::kMenu].tap = [&m] { menuTap(m); };
  m.slots[code::kMenu].back = [&m] { menuBack(m); };
}

}  // namespace bp
