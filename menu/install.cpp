#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installMenu(MainC&) {}

}  // namespace bp
