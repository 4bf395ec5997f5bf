#include "menu/lock_animation.h"

#include <string>

#include "core/game.h"
#include "core/mainc.h"

namespace bp {

void lockAnimationStep(MainC& m) {
  Scene& scene = m.g.scene;
  m.wtalk += 1;
  const int n = m.wtalk;
  const std::string icon = "lock0" + std::to_string(12 - m.lockn);
  if (n == 30) {
    scene.find(icon + "/lock1").setOrder(-1);
    scene.find(icon + "/lock2").setOrder(11);
    m.upd = 1;
    return;
  }
  if (n < 71) return;
  if (m.upd > 0.02f) {
    m.upd -= 0.02f;
  } else {
    scene.find(icon).destroy();
    m.stage = code::kMenu;
    m.wtalk = 0;
  }
  const Color faded{1, 1, 1, m.upd};
  scene.find(icon).setColor(faded);
  scene.find(icon + "/lock2").setColor(faded);
}

}  // namespace bp
