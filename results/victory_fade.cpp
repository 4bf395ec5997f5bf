// Code 15: the won battle fades out, the win is counted, and after the 24-figure page a shower
// of coins falls before the results.
#include <vector>

#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

constexpr float kFadeStep = 0.008f;
constexpr int kShowerFrames = 200;

void countWin(MainC& m, int kind) {
  if (kind >= 0 && kind < static_cast<int>(m.amts.size())) m.amts[kind] += 1;
}

// Everything of the battle that is still on screen takes the fade's alpha.
void fadeBattle(MainC& m) {
  Scene& scene = m.g.scene;
  const Color c{1, 1, 1, m.upd};
  for (const char* path : {"flor", "flor/flor06", "boss0", "boss0/eye01", "boss0/mou02"})
    scene.find(path).setColor(c);
  for (int i = 0; i < m.s; ++i) {
    Obj f = scene.find(numbered("flor/flor06/boys", i));
    f.setColor(c);
    f.find("eye2").setColor(c);
    if (wearsMask(f)) f.find("mask").setColor(c);
  }
  std::vector<Obj> digits;
  scene.findTag("number", digits);
  for (Obj d : digits) d.setColor(c);
}

}  // namespace

void victoryFadeStep(MainC& m) {
  if (m.upd > -0.1f) {
    m.upd -= kFadeStep;
    fadeBattle(m);
    if (m.upd < 0.004f) {  // the 125th frame
      m.kgtg += 1;
      m.g.scene.destroy("dags");
      if (m.s == 24) {
        m.upd = -1;
        countWin(m, 11);
        startCoinShower(m);
      } else {
        m.upd = 0.1f;
        m.stage = code::kRebuild;
        countWin(m, m.s < 24 ? m.s / 2 - 1 : 12);
      }
    }
    return;
  }
  // Only the coin shower of the 24-figure page gets here.
  m.gg += 1;
  if (m.gg >= kShowerFrames) {
    m.stage = code::kRebuild;
    m.upd = 0.1f;
    m.gg = 0;
    m.g.scene.destroyTag("money");
  }
}

void startCoinShower(MainC& m) {
  const auto& cash = m.content().cash;
  Rng& rng = m.g.rng;
  // 150 cells: five columns 2.1 apart, thirty rows from y 11 upwards, each used once.
  std::vector<int> cells;
  for (int n = 0; n < 150; ++n) cells.push_back(n);
  for (int c = 0; c < 6; ++c)
    for (int k = 0; k < 25; ++k) {
      Obj coin = c < static_cast<int>(cash.size()) ? m.g.scene.instantiate(cash[c]) : Obj{};
      coin.setRot(rng.range(-60.f, 60.f));
      int r = rng.range(0, static_cast<int>(cells.size()));
      int n = cells[r];
      cells.erase(cells.begin() + r);
      float x = (n % 5) * 2.1f - 4.2f + rng.range(-0.2f, 0.2f);
      float y = (n / 5) * 2.1f + 11 + rng.range(-0.2f, 0.2f);
      coin.setPos(Vec2{x, y});
    }
}

}  // namespace bp
