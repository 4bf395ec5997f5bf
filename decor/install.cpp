#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installDecor(MainC&) {}

}  // namespace bp
