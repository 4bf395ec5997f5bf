// A figure taken out of play, by a target or by coming to rest: it stops, goes below the
// garden (where the landing test finds it at once) and is hidden, face and overlay included.
#include "core/figure_parts.h"
#include "garden/garden.h"

namespace bp::garden {

void finishFigure(Obj figure) {
  figure.setVelocity(Vec2{0, 0});
  figure.setPos(kFinishPlace);
  figure.setOrder(-1);
  figure.find("mou0").setOrder(-1);
  figure.find("eye0").setOrder(-1);
  if (wearsMask(figure)) figure.find("mask").setOrder(-1);
}

}  // namespace bp::garden
