// The dialogue animation; filled with the results talks.
#include "core/mainc.h"

namespace bp {

void MainC::talkStep() {}

}  // namespace bp
