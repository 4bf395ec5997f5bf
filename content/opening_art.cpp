#include "content/content.h"

namespace bp {

void addOpeningContent(Content&) {}

}  // namespace bp
