#include "garden/target.h"

#include "core/game.h"
#include "garden/garden.h"

namespace bp {

void gz00::start(Game&) {
  const std::string& name = self().name();
  nams = name == "gz10" ? 1 : name == "gz11" ? 2 : name == "gz12" ? 3 : 0;
}

void gz00::contact(Game& g, Obj other, Vec2) {
  gob = other;
  if (other.tag() != "keds") return;
  garden::finishFigure(other);
  MainC& m = g.main;
  if (m.isok) return;
  int& target = nams == 1 ? m.trgz0 : nams == 2 ? m.trgz1 : m.trgz2;
  if (target == 0) target = 1;
}

}  // namespace bp
