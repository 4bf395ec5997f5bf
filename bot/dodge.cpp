#include "bot/dodge.h"

#include <algorithm>
#include <cmath>

namespace bp::bot {

namespace {

// Folds a free coordinate back into [-half, half], as a ball bouncing between two walls.
float fold(float x, float half) {
  float w = 2 * half;
  float u = std::fmod(x + half, 2 * w);
  if (u < 0) u += 2 * w;
  return u <= w ? u - half : half - (u - w);
}

float gapToPot(Vec2 ball, Vec2 pot, const DodgeRules& r) {
  float dx = std::max(std::fabs(ball.x - pot.x) - r.potHalf.x, 0.f);
  float dy = std::max(std::fabs(ball.y - pot.y) - r.potHalf.y, 0.f);
  return std::sqrt(dx * dx + dy * dy) - r.ballRadius;
}

}  // namespace

Vec2 ahead(const Ball& b, float t, const DodgeRules& r) {
  // More bounces than this within the look-ahead are folded without pushes.
  constexpr int kMaxBounces = 6;
  constexpr float kNever = 1e9f;
  auto toWall = [](float x, float v, float half) {
    if (v > 0) return std::max((half - x) / v, 0.f);
    if (v < 0) return std::max((-half - x) / v, 0.f);
    return kNever;
  };
  Vec2 p = b.pos, s = b.step;
  float unkicked = 0;  // the speed before a foreseen push; 0: none foreseen
  for (int n = 0; n < kMaxBounces; ++n) {
    const float tx = toWall(p.x, s.x, r.wallX), ty = toWall(p.y, s.y, r.wallY);
    const float tn = std::min(tx, ty);
    if (tn >= t) break;
    p = p + s * tn;
    t -= tn;
    const bool topOrBottom = ty <= tx;
    if (topOrBottom) {
      s.y = -s.y;
      p.y = std::clamp(p.y, -r.wallY, r.wallY);
    } else {
      s.x = -s.x;
      p.x = std::clamp(p.x, -r.wallX, r.wallX);
    }
    // The touch gives a pushed ball its speed back; then this wall may push it.
    if (unkicked > 0) {
      const float len = length(s);
      if (len > 0) s = s * (unkicked / len);
      unkicked = 0;
    }
    float& along = topOrBottom ? s.x : s.y;
    if (std::fabs(along) < r.kickBelow) {
      unkicked = length(s);
      along += along > 0 ? r.kick : -r.kick;
    }
  }
  p = p + s * t;
  return {fold(p.x, r.wallX), fold(p.y, r.wallY)};
}

float safety(const std::vector<Ball>& balls, Vec2 pot, int from, const DodgeRules& r, float floor) {
  // Past this gap every spot is as safe as any other; the room around the pot now decides.
  constexpr float kEnough = 3.f, kRoomShare = 0.02f, kRoomMax = 5.f;
  float worst = kEnough;
  float room = kRoomMax;
  for (const Ball& b : balls) {
    float now = gapToPot(b.pos, pot, r);
    room = std::min(room, now);
    // The gap shrinks by at most the ball's step a frame, and a push adds at most the kick to
    // it: this one cannot come closer.
    if (now - (length(b.step) + r.kick) * r.lookAhead >= worst) continue;
    for (int t = from; t <= r.lookAhead; t += t < 12 ? 1 : 2) {
      float v = gapToPot(ahead(b, static_cast<float>(t), r), pot, r) + r.leadCredit * t;
      if (v < worst) {
        worst = v;
        if (worst + kRoomShare * kRoomMax < floor) return worst;
      }
    }
  }
  return worst + kRoomShare * std::max(room, 0.f);
}

Vec2 safestSpot(const std::vector<Ball>& balls, int from, const DodgeRules& r, float* value) {
  Vec2 best{0, -5};
  float bestValue = -1e9f;
  for (float y = r.potMinY; y <= r.potMaxY + 1e-4f; y += r.grid)
    for (float x = -r.potMaxX; x <= r.potMaxX + 1e-4f; x += r.grid) {
      float v = safety(balls, {x, y}, from, r, bestValue);
      if (v > bestValue) {
        bestValue = v;
        best = {x, y};
      }
    }
  if (value) *value = bestValue;
  return best;
}

}  // namespace bp::bot
