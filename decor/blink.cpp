#include "decor/blink.h"

#include "core/game.h"

namespace bp {

namespace {

void showEyes(Game& g, const std::string& figure, int closedOrder, int openOrder) {
  g.scene.find(figure + "/eye8").setOrder(closedOrder);
  g.scene.find(figure + "/eye0").setOrder(openOrder);
}

}  // namespace

void Faces0::start(Game& g) {
  // The first blink comes soon, so a screen that just opened looks alive.
  lim = g.rng.range(30, 170);
}

void Faces0::update(Game& g) {
  t += 1;
  const std::string& name = self().name();
  if (t == lim) {
    showEyes(g, name, 11, 0);
  } else if (t == lim + kBlinkFrames) {
    showEyes(g, name, 0, 11);
    t = 0;
    lim = g.rng.range(150, 350);
  }
}

}  // namespace bp
