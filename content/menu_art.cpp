#include "content/content.h"

namespace bp {

void addMenuContent(Content&) {}

}  // namespace bp
