#include "content/content.h"

namespace bp {

void addFigureContent(Content&) {}

}  // namespace bp
