#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installBook(MainC&) {}

}  // namespace bp
