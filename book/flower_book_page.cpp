// One page of the flower book: the kept flower drawn as a dark silhouette at the stage and size
// its battle had reached, breathing like a growing flower, and the turn to another page.
#include "book/flower_book.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

// An entry of a per-stage table; a stage no table knows (a damaged record) changes nothing.
float perStage(const std::vector<float>& table, int stage) {
  return stage >= 0 && stage < static_cast<int>(table.size()) ? table[stage] : 0.f;
}

// The stage object of stage k; null for a stage the content has no object for.
Template stageTemplate(const Content& c, int k) {
  return k >= 0 && k + 1 < static_cast<int>(c.florx.size()) ? c.florx[k + 1] : nullptr;
}

}  // namespace

void MainC::flbook(int page) {
  if (page < 0 || page >= static_cast<int>(flors.size()) || flors[page].size() < 2) return;
  const Content& c = content();
  Scene& sc = g.scene;

  upj = 50;
  levels = flors[page][1];
  fl = levels < 24 ? levels / 4 : 6;
  int q = flors[page][0];

  Obj pot = sc.instantiate(c.florx[0], "flored");
  pot.find("nm5").setOrder(-1);

  Obj flower = sc.instantiate(stageTemplate(c, fl));
  flower.setPicture(flowerPicture(q, fl));
  scalea = flower.scale().x;
  flower.setName(flowerStageName(fl));
  flower.setParent(pot);
  Vec3 at = pot.pos();
  flower.setPos(Vec3{at.x, at.y + 0.28f, 10});

  // The 48-figure battle's flower hangs from its pot: from stage 2 on it needs the top of the
  // page.
  if (q == 12 && fl >= 2) pot.setPos(Vec2{0.94f, 7.7f});

  const Color silhouette{0, 0, 0, 0.84f};
  pot.setColor(silhouette);
  flower.setColor(silhouette);

  int k = fl == 6 ? levels - 24 : levels % 4;
  scalea += static_cast<float>(k) * perStage(yl, fl);
  flower.setScale({scalea, scalea});
}

void MainC::showpage() {
  // Renamed first so that the lookups by name below find only the new page's pot.
  Obj old = g.scene.find("flored");
  old.setName("mash");
  old.destroy();
  sge0 = true;
  sge1();
  g.scene.destroy("bt4");
  g.scene.destroy("bt5");
  pricebutton();
  flbook(florpage - 1);
}

void flowerBookStep(MainC& m) {
  if (m.ustage != 1 || m.flors.empty()) return;
  float step = perStage(m.ul, m.fl);
  if (m.upj == 0) {
    m.upd = step;
    m.upj = 1;
  } else if (m.upj <= 49) {
    m.upj += m.upd > 0 ? 1 : -1;
  } else {
    m.upd = -step;
    m.upj = 49;
  }
  Obj flower = m.g.scene.find("flored/" + flowerStageName(m.fl));
  Vec2 sc = flower.scale();
  flower.setScale({sc.x + m.upd, sc.y + m.upd});
}

}  // namespace bp
