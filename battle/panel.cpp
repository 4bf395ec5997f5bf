// The panel of a lost battle: retry the same battle at once, leave for the flower book, or
// watch an ad for score.
#include "battle/ball_speed.h"
#include "battle/battle.h"
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

void panelTap(MainC& m, Vec2 p) {
  Scene& scene = m.g.scene;
  if (scene.find("bt0").containsPoint(p)) {
    m.click();
    m.battleRetry();
    return;
  }
  if (Obj book = scene.find("bt0/bt1"); book && book.order() >= 0 && book.containsPoint(p)) {
    m.click();
    m.battleToBook();
    return;
  }
  if (Obj ad = scene.find("bt0/bt4"); ad && ad.order() >= 0 && ad.containsPoint(p)) {
    m.click();
    const std::string& id = m.g.settings.adScene;
    if (m.g.ads.canShow(id)) {
      m.g.ads.show(id);  // the reward arrives through OnAdClose
    } else {
      scene.instantiate(m.content().xgs).setPos(Vec2{0, -5});
    }
  }
}

void MainC::battleRetry() {
  Scene& scene = g.scene;
  const Content& c = content();
  playMusic();
  scene.destroy("cracks");
  scene.destroy("bt0");
  scene.instantiate(battleDressing(*this), "dags");

  for (int i = 0; i < s; ++i) {
    Obj still = scene.find(figureName(i));
    if (!still) continue;
    kb = scene.instantiate(c.bal1);
    kb.setPicture(still.picture());
    if (wearsMask(still)) {
      kc = scene.instantiate(c.bal2);
      kc.setPos(kb.pos());
      kc.setPicture(still.find("mask").picture());
      kc.setName("mask");
      kc.setParent(kb);
    } else if (Picture pic = kb.picture();
               pic != kNoPicture && (pic == figurePicture(33) || pic == figurePicture(34))) {
      kb.setOrder(6);
    }
    still.destroy();
    kb.setName(figureName(i));
    kb.add<Test>();
    waytogo(i, kb);
    // Aimed from the new figure's grid spot, not from where the still one stood.
    launch(i, kb);
  }

  ops = 0;
  sc = 0;
  levels = 0;
  scalea = 0.64f;
  upd = -ul[0];
  upj = 49;
  newpot();
  scene.find("boss0/eye00").setOrder(5);
  scene.find("boss0/mou00").setOrder(5);
  scene.find("boss0/face04").setOrder(0);
  g.app.memoryCleanup();
}

void MainC::battleToBook() {
  Scene& scene = g.scene;
  playMusic();
  scene.destroy("cracks");
  scene.destroy("bt0");
  scene.destroyTag("keds");
  scene.destroy("boss0");
  sge0 = true;
  ops = 0;
  scene.instantiate(content().dagall[2], "dags");
  openBookFromLoss();
}

}  // namespace bp
