// Entry points of the garden not built yet; each moves to its own file when it is built.
#include "core/mainc.h"

namespace bp {}  // namespace bp
