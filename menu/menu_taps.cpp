#include "menu/menu_taps.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

bool hit(const Scene& scene, const std::string& path, Vec2 p) {
  return scene.find(path).containsPoint(p);
}

void showAdOrNotice(MainC& m) {
  const std::string& adScene = m.g.settings.adScene;
  if (m.g.ads.canShow(adScene))
    m.g.ads.show(adScene);
  else
    m.g.scene.instantiate(m.content().xgs);
}

// Opens or closes the treasure chest; its state lives in memory only.
void toggleChest(MainC& m) {
  Scene& scene = m.g.scene;
  Obj lid = scene.find("tr60/tr62");
  Vec3 p = lid.pos();
  if (m.islag) {
    m.islag = false;
    lid.setPos(Vec3{p.x, p.y + 0.3f, p.z});
    scene.destroy("tr70");
  } else {
    m.islag = true;
    lid.setPos(Vec3{p.x, p.y - 0.3f, p.z});
    scene.instantiate(m.content().trs[7], "tr70");
  }
  m.pointerPhaseEnded = true;
}

void startBattle(MainC& m, int p) {
  const Content& c = m.content();
  Scene& scene = m.g.scene;
  m.menudown();
  scene.instantiate(c.vsb, "vsbol");
  scene.find("vsbol/s" + std::to_string(p)).setOrder(4);
  scene.instantiate(c.vsa, "vs00");
  m.wars(p);
  m.levels = 0;
  m.lockm = m.lockn;  // a higher lockn at the end of the results means a page was unlocked
  scene.destroyTag("number");
  if (m.score != 0) {
    m.sge = true;  // the score moves to the battle's place this frame
  } else {
    // Drawn by hand: the change display would find no score and go broke.
    Obj zero = scene.instantiate(c.scores[0]);
    zero.setPos(Vec2{0, 8.8f});
  }
}

}  // namespace

void menuTap(MainC& m) {
  Scene& scene = m.g.scene;
  const Vec2 p = m.tapPoint();

  if (hit(scene, "menu/b0", p)) {
    m.click();
    m.menudown();
    m.openlist();
    return;
  }
  if (hit(scene, "menu/b1", p)) {
    m.click();
    m.menudown();
    m.openBookOverview();
    return;
  }
  if (hit(scene, "menu/b2", p)) {
    m.click();
    showAdOrNotice(m);
    return;
  }
  if (m.chapter == 2 && hit(scene, "gate", p)) {
    m.click();
    m.menudown();
    m.enterGarden();
    return;
  }
  if (m.tres.empty() && hit(scene, "tr60", p)) {
    m.click();
    toggleChest(m);
    return;
  }
  // There are twelve buttons; a larger lockn from a damaged store opens no more.
  const int open = std::min(m.lockn, 12);
  for (int page = 1; page <= open; ++page)
    if (hit(scene, "menu/f" + std::to_string(page), p)) {
      m.click();
      startBattle(m, page);
      return;
    }
}

void menuBack(MainC& m) {
  m.savebook();
  m.g.app.quit();
}

}  // namespace bp
