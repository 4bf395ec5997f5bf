#include "core/mainc.h"

namespace bp {

void installListAndBook(MainC&) {}

}  // namespace bp
