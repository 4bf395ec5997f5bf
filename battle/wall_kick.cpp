#include "battle/wall_kick.h"

#include <cmath>

#include "core/game.h"

namespace bp {

void Wall0::start(Game& g) {
  nm = self().name();
  jrd = g.rng.range(500, 1000);
}

void Wall0::contact(Game& g, Obj other, Vec2) {
  if (other.tag() != "keds") return;
  MainC& m = g.main;
  rd = other;
  const float a = m.s == 2 ? 3.f : 1.f;

  // Only the sign of the drift picks the side; no drift at all goes to the negative side.
  auto kick = [&](float along) {
    return along > 0 ? g.rng.range(2.f, 4.f) : g.rng.range(-4.f, -2.f);
  };
  if (nm == "wall02" || nm == "wall03") {
    Vec2 v = rd.velocity();
    if (-a < v.x && v.x < a) rd.addImpulse({kick(v.x), 0});
  }
  if (nm == "wall00" || nm == "wall01") {
    Vec2 v = rd.velocity();
    if (-a < v.y && v.y < a) rd.addImpulse({0, kick(v.y)});
  }

  if (m.s != 2 || m.stage != code::kBattle || m.sts <= jrd) return;
  m.sts = 0;
  jrd = g.rng.range(500, 1000);
  tf = g.scene.find("flor");
  if (!tf) return;
  Vec3 pot = tf.pos(), ball = rd.pos();
  xk = pot.x - ball.x;
  yk = pot.y - ball.y;
  float len = std::sqrt(xk * xk + yk * yk);
  if (len <= 0) return;  // already on the pot: no direction to send it
  kk = 12 / len;
  rd.setVelocity({kk * xk * 0.8f, kk * yk * 0.8f});
}

}  // namespace bp
