#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installBattle(MainC&) {}

}  // namespace bp
