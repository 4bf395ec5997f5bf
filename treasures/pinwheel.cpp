#include "treasures/pinwheel.h"

namespace bp {

void tr0::update(Game&) {
  ro -= 6;
  self().setRot(static_cast<float>(ro));
}

}  // namespace bp
