// The main menu screen: building and removing it, and laying the lock icons over the battle
// buttons still locked. The numbers on it come from the score text refresh.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "menu/lock_grid.h"

namespace bp {

void MainC::menuup() {
  const Content& c = content();
  Scene& scene = g.scene;
  scene.instantiate(c.menus, "menu");

  // Names of pages not won yet stay behind their hidden faces.
  if (lockt <= 11)
    for (int a = 11; a >= lockt; --a) {
      scene.find("menu/wen" + std::to_string(a)).setOrder(9);
      scene.find("menu/ming" + std::to_string(a)).setOrder(-1);
    }

  if (chapter < 2) {
    scene.find("menu/md").setOrder(6);
    if (chapter == 1) scene.instantiate(c.ptn0, "ptn0");
  }

  if (chapter == 2) {
    scene.instantiate(c.gate, "gate");
    scene.find("menu/mf").setOrder(-1);
    if (tres.size() > 6) return;  // no treasure found yet
    for (int i = 0; i <= 6; ++i) {
      if (std::find(tres.begin(), tres.end(), i) != tres.end()) continue;
      scene.instantiate(c.trs[i], "tr" + std::to_string(i) + "0");
      if (i == 6 && islag) {
        // The chest was left open: lid down and its content out.
        Obj lid = scene.find("tr60/tr62");
        Vec3 p = lid.pos();
        lid.setPos(Vec3{p.x, p.y - 0.3f, p.z});
        scene.instantiate(c.trs[7], "tr70");
      }
    }
  }
}

void MainC::menudown() {
  Scene& scene = g.scene;
  scene.destroy("menu");
  if (chapter == 2)
    scene.destroy("gate");
  else if (chapter == 1)
    scene.destroy("ptn0");
  scene.destroyTag("locked");
}

void MainC::putlocks(int n) {
  if (n > 11) return;
  for (int k = 0; k <= 11 - n; ++k) {
    Obj icon = g.scene.instantiate(content().locks, lockName(k));
    icon.setPos(lockGridPos(k));
  }
}

}  // namespace bp
