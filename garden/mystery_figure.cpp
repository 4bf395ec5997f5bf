#include "garden/mystery_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "garden/garden.h"

namespace bp {

namespace {

constexpr int kMarkPause = 21;
constexpr int kMarks = 13;
constexpr float kRestBelow = 4.8f;  // the start place is above this: a waiting figure never rests
constexpr float kStill = 0.002f;

// Unsigned angle between two directions in degrees, 0 … 180; 0 when either has no length.
float angleBetween(Vec2 a, Vec2 b) {
  const double la = length(a), lb = length(b);
  if (la == 0 || lb == 0) return 0;
  double c = std::clamp(
      (a.x * static_cast<double>(b.x) + a.y * static_cast<double>(b.y)) / (la * lb), -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / std::numbers::pi);
}

}  // namespace

float myz::markAngle(Vec2 figure, Vec2 mark, int r) {
  const Vec2 d = figure - mark;
  float a = angleBetween(Vec2{0, 1}, d);
  if (d.x > 0) a = -a;
  if (r == 12) a -= 180;
  return a;
}

void myz::start(Game&) {
  sdz = Vec2{0, 1};
  tms = kMarkPause;
  rg2d = self();
}

void myz::update(Game&) {
  if (tms <= kMarkPause - 1) tms += 1;
  Obj me = self();
  const Vec2 v = rg2d.velocity();
  if (me.pos().y < kRestBelow && -kStill < v.x && v.x < kStill && -kStill < v.y && v.y < kStill)
    garden::finishFigure(me);
}

void myz::contact(Game& g, Obj other, Vec2 point) {
  if (other.tag() == "walls" || tms < kMarkPause) return;
  const int r = g.rng.range(0, kMarks);
  const auto& flrs = g.content->flrs;
  ggs = r < static_cast<int>(flrs.size()) ? g.scene.instantiate(flrs[r]) : Obj{};
  ggs.setPos(Vec3{point.x, point.y, 0});
  mdz = xy(self().pos()) - point;
  ggs.setRot(markAngle(xy(self().pos()), point, r));
  tms = 0;
}

}  // namespace bp
