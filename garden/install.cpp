#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installGarden(MainC&) {}

}  // namespace bp
