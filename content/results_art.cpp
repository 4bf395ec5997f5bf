#include "content/content.h"

namespace bp {

void addResultsContent(Content&) {}

}  // namespace bp
