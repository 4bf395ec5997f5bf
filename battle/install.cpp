// The battle's handlers in the frame loop: the versus intro's frame step, the taps of play and
// of catching, and the back key during play.
#include "battle/battle.h"
#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installBattle(MainC& m) {
  m.slots[code::kVersus].step = [&m] { versusStep(m); };
  m.slots[code::kBattle].tap = [&m] { battleTap(m); };
  m.slots[code::kBattle].back = [&m] { battleBack(m); };
  m.slots[code::kCatching].tap = [&m] { catchingTap(m); };
}

}  // namespace bp
