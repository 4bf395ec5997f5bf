#include "treasures/rising_bubble.h"

namespace bp {

void tr10::update(Game&) {
  Obj me = self();
  const float y = me.pos().y;
  if (!ger && y > 7) {
    ger = true;
    me.setTrigger(true);
  }
  if (y > 10) me.destroy();
}

}  // namespace bp
