// The two talks of the results (codes 5 and 8): entering them, and the taps that skip them or
// start the next act with its speech bubble.
#include <vector>

#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

constexpr float kBubbleRise = 0.7f;
constexpr float kBubbleFade = 25.f / 255.f;

bool insideSkipButton(MainC& m) {
  Obj btp = m.g.scene.find("btp");
  return btp && btp.containsPoint(m.tapPoint());
}

void skip(MainC& m) {
  Scene& scene = m.g.scene;
  scene.destroy("btp");
  scene.destroy("dags");
  m.gg = 0;
  m.overs = true;
  m.acts = -1;
  m.wtalk = 0;
  scene.destroyTag("sps");
  if (m.stage == code::kBossTalk) {
    if (m.s == 48)
      endBigBattleResults(m);
    else
      m.stg();
    return;
  }
  for (int i = 0; i < m.s; ++i) scene.destroy(numbered("boysi", i));
  scene.destroy("boys0");
  scene.destroy("boys1");
  m.sge0 = true;
  m.endresults();
}

bool actHasBubble(int stage, int act) {
  if (stage == code::kBossTalk) return act % 2 == 0 || act == 11 || act == 17;
  return act != 5 && act != 7;
}

// The new bubble appears where its template puts it; the older ones rise and fade.
void showBubble(MainC& m) {
  Scene& scene = m.g.scene;
  const Content& c = m.content();
  const auto& bubbles = m.stage == code::kBossTalk ? c.speecha : c.speechb;
  if (m.gg >= 0 && m.gg < static_cast<int>(bubbles.size()))
    scene.instantiate(bubbles[m.gg], numbered("sp", m.gg));
  for (int k = 0; k < m.gg; ++k) {
    Obj old = scene.find(numbered("sp", k));
    Vec3 p = old.pos();
    old.setPos(Vec2{p.x, p.y + kBubbleRise});
    old.setColor(Color{1, 1, 1, old.color().a - kBubbleFade});
  }
  m.gg += 1;
}

}  // namespace

bool firstResults(const MainC& m) {
  return m.amts.size() > 1 && m.amts[0] == 1 && m.amts[1] == 0;
}

void MainC::starttalk(int code) {
  stage = code;
  g.scene.instantiate(content().dagall[3], "dags");
  if (!firstResults(*this)) g.scene.instantiate(content().btp, "btp");
}

void resultsTap(MainC& m) {
  if (!firstResults(m) && insideSkipButton(m)) {
    m.click();
    skip(m);
    return;
  }
  if (!m.overs) return;  // an act is still playing
  m.click();
  m.acts += 1;
  m.overs = false;
  if (actHasBubble(m.stage, m.acts)) showBubble(m);
}

}  // namespace bp
