#include "garden/piece.h"

#include "core/game.h"

namespace bp {

namespace {

constexpr int kFadeEnd = 60;
constexpr float kFadePerFrame = 0.02f;
// gds4 sends the figure down only once the spring has been faded for six frames: the figure
// comes back from the spring, not on its way in.
constexpr float kSpringFaded = 0.9f;

}  // namespace

void gds00::start(Game&) {
  nm = self().name();
}

void gds00::contact(Game& g, Obj other, Vec2) {
  if (other.tag() != "keds") return;
  if (nm == "gds5") {
    other.setVelocity(Vec2{3.6f, 8});
  } else if (nm == "gds4") {
    if (g.scene.find("gden/gds6").color().a < kSpringFaded) other.setVelocity(Vec2{-7, -8});
  } else {
    other.setVelocity(Vec2{0, 20});
  }
  self().setTrigger(true);
  pu = 1;
}

void gds00::update(Game&) {
  if (pu < 1) return;
  self().setColor(Color{1, 1, 1, 1 - kFadePerFrame * static_cast<float>(pu)});
  pu += 1;
  if (pu == kFadeEnd) pu = 0;
}

}  // namespace bp
