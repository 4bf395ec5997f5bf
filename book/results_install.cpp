#include "core/mainc.h"

namespace bp {

void installVictoryAndResults(MainC&) {}

}  // namespace bp
