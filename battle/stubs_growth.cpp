// Battle phases of the frame loop; filled by the battle screen.
#include "core/mainc.h"

namespace bp {

void MainC::battleGrowth() {}
void MainC::catchFlights() {}

}  // namespace bp
