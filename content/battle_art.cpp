#include "content/content.h"

namespace bp {

void addBattleContent(Content&) {}

}  // namespace bp
