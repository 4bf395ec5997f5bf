#include "core/mainc.h"
#include "core/screens.h"
#include "garden/garden.h"

namespace bp {

void installGarden(MainC& m) {
  StateSlots& s = m.slots[code::kGarden];
  // Presses count only while the figure is ready; a figure in flight ignores them.
  s.tap = [&m] {
    if (m.overs) garden::tap(m);
  };
  s.hold = [&m] { garden::hold(m); };
  s.release = [&m] { garden::release(m); };
  s.back = [&m] { garden::back(m); };
  // Every code without a step of its own lands here; the garden acts only in its own.
  m.otherStep = [&m] { garden::step(m); };
}

}  // namespace bp
