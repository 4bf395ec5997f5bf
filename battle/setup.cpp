// Setting a battle up: the boss, the dressing, the figures on their grid spots (wars), the
// flower pot (newpot) and the figures' start velocities (launch).
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

Template battleDressing(const MainC& m) {
  const auto& d = m.content().dagall;
  if (m.chapter == 0 && m.lockt == 12) {
    // Every page of the first chapter won: the meadow grows richer with the battle's size.
    if (m.s <= 9) return d[6];
    if (m.s <= 15) return d[7];
    return d[8];
  }
  return d[5];
}

namespace {

// Draws a figure id for a battle figure from the pool rn, removing it. A pool that has run
// dry (callers keep it at least s long, so this is a slip elsewhere) lends an id from rf
// rather than reading past its end.
int drawFromPool(MainC& m, int first) {
  const int n = static_cast<int>(m.rn.size());
  if (n > first) {
    int id = m.rn[m.g.rng.range(first, n)];
    m.rn.erase(std::find(m.rn.begin(), m.rn.end(), id));
    return id;
  }
  if (m.rf.empty()) return 0;
  return m.rf[m.g.rng.range(0, static_cast<int>(m.rf.size()))];
}

}  // namespace

void MainC::wars(int pg) {
  Scene& scene = g.scene;
  const Content& c = content();
  scene.instantiate(c.buy, "boss0");
  stage = code::kVersus;
  s = pg * 2;
  if (pg >= 1 && pg <= static_cast<int>(spml.size())) spm = spml[pg - 1];
  scene.instantiate(battleDressing(*this), "dags");
  rgo.clear();

  for (int i = 0; i < s; ++i) {
    ka = scene.instantiate(c.bal1, figureName(i));
    int id;
    if (showt >= 1 && i <= 1) {
      // The two newest figures fight first, on the spots of indices 0 and 1.
      id = i < static_cast<int>(rn.size()) ? rn[i] : drawFromPool(*this, 0);
      ka.setPos(Vec3{static_cast<float>(i - 1) * 1.38f + 0.69f, s < 19 ? 4.01f : 2.58f, 0});
    } else {
      id = drawFromPool(*this, showt >= 1 ? 2 : 0);
      waytogo(i, ka);
    }
    ka.setPicture(figurePicture(id));
    rgo.push_back(id);
    if (id >= 35) {
      kb = scene.instantiate(c.bey);
      kb.setPos(ka.pos());
      kb.setPicture(maskPicture(id));
      kb.setName("mask");
      kb.setParent(ka);
    } else if (drawnInFront(id)) {
      ka.setOrder(6);
    }
  }
  showt = 0;
  rn = rf;
}

void MainC::newpot() {
  Scene& scene = g.scene;
  const Content& c = content();
  ka = scene.instantiate(c.florx[0], "flor");
  kb = scene.instantiate(c.florx[1], "flor00");
  kb.setPicture(s < 25 ? flowerPicture(s / 2 - 1, 0) : flowerPicture(12, 0));
  kb.setParent(ka);
  objs = scene.find("flor/flor00");
  Vec3 pot = ka.pos();
  kb.setPos(Vec3{pot.x, pot.y + 0.28f, 10});
}

void MainC::launch(int i, Obj figure) {
  Vec3 p = figure.pos();
  if (i >= 1) {
    float vx = g.rng.range(-spm, spm);
    figure.setVelocity({vx, std::sqrt(std::max(0.f, spm * spm - vx * vx))});
    return;
  }
  // Figure 0 opens the battle straight at the pot's start place, at 80 % of the speed.
  Vec2 d{-p.x, -5 - p.y};
  float len = length(d);
  if (len <= 0) d = {0, 1}, len = 1;  // standing on the aim point: up, like the others
  figure.setVelocity(d * (0.8f * spm / len));
}

}  // namespace bp
