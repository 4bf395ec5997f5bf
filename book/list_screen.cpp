// The character list: the 48 cells of the collection with a copy of every owned figure, and the
// final-battle emblem that opens the 48-figure battle once every figure is owned.
#include "book/list_screen.h"

#include <string>

#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

constexpr int kAllFigures = 48;

bool collectionComplete(const MainC& m) {
  return static_cast<int>(m.rn.size()) == kAllFigures;
}

// Everything the list made: its root, the cells and the figure copies.
void clearList(MainC& m) {
  m.g.scene.destroy("listboy");
  m.g.scene.destroyTag("lists");
  m.g.scene.destroyTag("keds");
}

}  // namespace

Vec2 listCell(int n) {
  return {static_cast<float>(n % 5) * 1.83f - 3.66f, 7.03f - 1.5f * static_cast<float>(n / 5)};
}

void MainC::openlist() {
  const Content& c = content();
  Scene& sc = g.scene;
  stage = code::kList;
  sge0 = true;

  sc.instantiate(c.listboy, "listboy");
  bool bigWon = amts.size() > 12 && amts[12] >= 1;
  sc.find(bigWon ? "listboy/ming12" : "listboy/wen12").setOrder(4);

  if (!collectionComplete(*this)) {
    sc.instantiate(c.dagall[4], "dags");
    sc.instantiate(c.locks, "lock13").setPos(Vec2{2.6f, -6.7f});
  }

  for (int i = 0; i < kAllFigures; ++i) sc.instantiate(c.lists).setPos(listCell(i));

  // Names follow the collection's order (the newest is "mby0"); places follow the id.
  for (int k = 0; k < static_cast<int>(rn.size()); ++k) {
    int n = rn[k];
    Obj copy = sc.instantiate(c.bvy, "mby" + std::to_string(k));
    copy.setPos(listCell(n));
    copy.setPicture(figurePicture(n));
    if (n > 34) {
      Obj mask = sc.instantiate(c.bal2, "mask");
      mask.setPos(copy.pos());
      mask.setPicture(maskPicture(n));
      mask.setParent(copy);
    } else if (drawnInFront(n)) {
      copy.setOrder(10);
    }
  }
}

void listTap(MainC& m) {
  if (!collectionComplete(m)) return;
  Scene& sc = m.g.scene;
  if (!sc.find("listboy").containsPoint(m.tapPoint())) return;
  m.click();
  const Content& c = m.content();

  clearList(m);
  sc.instantiate(c.vsb, "vsbol");
  sc.find("vsbol/s13").setOrder(4);
  sc.instantiate(c.vsa, "vs00");
  m.levels = 0;
  m.bigbattle();

  sc.destroyTag("number");
  if (m.score == 0)
    sc.instantiate(c.scores[0]).setPos(Vec2{0, 8.8f});
  else
    m.sge = true;
}

void listBack(MainC& m) {
  Scene& sc = m.g.scene;
  clearList(m);
  if (!collectionComplete(m)) {
    sc.destroy("dags");
    sc.destroy("lock13");
  }
  m.stage = code::kMenu;
  m.menuup();
  m.sge0 = true;
  m.putlocks(m.lockn);
}

}  // namespace bp
