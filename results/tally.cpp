// stg, the tally: copies of the battle's figures form the results grid off screen to the right,
// and the two reward figures are drawn and stand on the left.
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

constexpr float kGridStartX = 6.5f;

bool inFront(const MainC& m, Picture p) {
  return p != kNoPicture && (p == m.figurePicture(33) || p == m.figurePicture(34));
}

// Copy of standing figure i in the grid, named "byos"+i until every copy is made.
void copyToGrid(MainC& m, int i) {
  Scene& scene = m.g.scene;
  const Content& c = m.content();
  Obj standing = scene.find(numbered("boys", i));
  if (!standing) return;
  Obj copy = scene.instantiate(c.bdy, numbered("byos", i));
  copy.setPicture(standing.picture());
  copy.setPos(Vec2{kGridStartX + i % 4, gridRowY(m.s, i / 4)});
  if (wearsMask(standing)) {
    Obj mask = scene.instantiate(c.bal2, "mask");
    mask.setPos(copy.pos());
    mask.setPicture(standing.find("mask").picture());
    mask.setParent(copy);
  } else if (inFront(m, copy.picture())) {
    copy.setOrder(10);
  }
  standing.destroy();
}

void placeRewardFigure(MainC& m, int k) {
  Scene& scene = m.g.scene;
  const Content& c = m.content();
  Obj fig = scene.instantiate(c.bcy);
  fig.setPos(Vec2{-2.f - k, -2});
  int id = drawReward(m);
  fig.setPicture(m.figurePicture(id));
  if (id > 34) {
    Obj mask = scene.instantiate(c.bal2, "mask");
    mask.setPos(fig.pos());
    mask.setPicture(m.maskPicture(id));
    mask.setParent(fig);
  } else if (id > 32) {
    fig.setOrder(10);
  }
  fig.setName(numbered("boys", k));
}

}  // namespace

float gridRowY(int s, int row) {
  // The grid's top row is always at y 0; bigger battles reach further down.
  const float bottom = s <= 12 ? -2.f : s <= 16 ? -3.f : s <= 20 ? -4.f : -5.f;
  return bottom + row;
}

void MainC::stg() {
  stage = code::kTally;
  g.scene.destroy("boss0");
  g.scene.destroy("flor");
  for (int i = 0; i < s; ++i) copyToGrid(*this, i);
  for (int i = 0; i < s; ++i) g.scene.find(numbered("byos", i)).setName(numbered("boysi", i));
  placeRewardFigure(*this, 0);
  placeRewardFigure(*this, 1);
}

}  // namespace bp
