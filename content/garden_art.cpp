#include "content/content.h"

namespace bp {

void addGardenContent(Content&) {}

}  // namespace bp
