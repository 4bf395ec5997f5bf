// igm: the next mystery figure, waiting at its start place as "mys0". Every owned figure is
// shown once before any comes back.
#include <algorithm>
#include <vector>

#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

constexpr int kFigures = 48;

bool shown(const std::vector<int>& rm, int id) {
  return std::find(rm.begin(), rm.end(), id) != rm.end();
}

// Owned figures not shown yet, each once.
std::vector<int> unshown(const MainC& m) {
  std::vector<int> out;
  for (int id : m.rn)
    if (id >= 0 && id < kFigures && !shown(m.rm, id) && !shown(out, id)) out.push_back(id);
  return out;
}

// With all 48 figures owned, a figure is drawn from the whole collection until one not shown
// yet comes up. A smaller or repeating collection would make that draw read past the list or
// never end, so it draws among the owned figures not shown yet, starting a new round once
// every owned figure has been shown. Returns -1 when no figure is owned at all.
int drawFigure(MainC& m) {
  std::vector<int> left = unshown(m);
  if (left.empty() && !m.rm.empty()) {
    m.rm.clear();
    left = unshown(m);
  }
  if (left.empty()) return -1;
  const bool fullCollection =
      m.rn.size() >= kFigures && std::any_of(m.rn.begin(), m.rn.begin() + kFigures, [&](int id) {
        return id >= 0 && id < kFigures && !shown(m.rm, id);
      });
  if (!fullCollection) return left[m.g.rng.range(0, static_cast<int>(left.size()))];
  int id;
  do {
    id = m.rn[m.g.rng.range(0, kFigures)];
  } while (id < 0 || id >= kFigures || shown(m.rm, id));
  return id;
}

}  // namespace

void MainC::igm() {
  const Content& c = content();
  ka = g.scene.instantiate(c.mys, "mys0");
  const int id = drawFigure(*this);
  if (id < 0) return;  // nothing owned: the figure keeps the template's look
  ka.setPicture(figurePicture(id));
  rm.push_back(id);
  if (rm.size() >= kFigures) rm.clear();
  if (id >= 35) {
    kb = g.scene.instantiate(c.bey, "mask");
    kb.setPos(ka.pos());
    kb.setPicture(maskPicture(id));
    kb.setParent(ka);
  } else if (drawnInFront(id)) {
    ka.setOrder(6);
  }
}

}  // namespace bp
