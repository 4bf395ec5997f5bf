#include "content/content.h"

namespace bp {

void addBookContent(Content&) {}

}  // namespace bp
