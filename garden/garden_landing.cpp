// The frame step of the garden while a figure is in flight: has it landed? A landing reveals
// the first target hit during the throw, wins the treasure when all three are revealed, and
// readies the next figure.
#include "core/game.h"
#include "core/mainc.h"
#include "garden/garden.h"
#include "garden/mystery_figure.h"

namespace bp::garden {

namespace {

constexpr float kLandedBelow = -9.1f;

// A figure is down once it is below the garden, in the left half, or in the right half after
// the spring ("gds6") has let it through; the spring catches anything else that falls there.
bool landed(const MainC& m, Obj figure) {
  const Vec3 p = figure.pos();
  return p.y < kLandedBelow && (p.x < 0 || m.g.scene.find("gden/gds6").trigger());
}

void revealFirstHit(MainC& m) {
  int* targets[3] = {&m.trgz0, &m.trgz1, &m.trgz2};
  for (int k = 0; k < 3; ++k)
    if (*targets[k] == 1) {
      *targets[k] = 2;
      makeRevealPiece(m, k);
      return;
    }
}

}  // namespace

void step(MainC& m) {
  if (m.stage != code::kGarden || m.overs) return;
  Scene& scene = m.g.scene;
  Obj figure = scene.find("mys");
  if (!figure || !landed(m, figure)) return;

  revealFirstHit(m);
  if (m.trgz0 >= 2 && m.trgz1 >= 2 && m.trgz2 >= 2) {
    scene.destroyTag("locked");  // the three reveal pieces
    if (!m.tres.empty()) award(m);
    m.trgz0 = m.trgz1 = m.trgz2 = 0;
  }
  figure.remove<myz>();  // the landed figure stays until the next arm, leaving no more marks
  m.overs = true;
  m.igm();
  if (!m.isok) {
    m.score -= kThrowPrice;
    m.scos = m.score;  // no floating label in the garden
  }
  m.sge1();
}

}  // namespace bp::garden
