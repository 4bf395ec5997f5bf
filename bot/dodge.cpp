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
  return {fold(b.pos.x + b.step.x * t, r.wallX), fold(b.pos.y + b.step.y * t, r.wallY)};
}

float safety(const std::vector<Ball>& balls, Vec2 pot, int from, const DodgeRules& r, float floor) {
  // Past this gap every spot is as safe as any other; the room around the pot now decides.
  constexpr float kEnough = 3.f, kRoomShare = 0.02f, kRoomMax = 5.f;
  float worst = kEnough;
  float room = kRoomMax;
  for (const Ball& b : balls) {
    float now = gapToPot(b.pos, pot, r);
    room = std::min(room, now);
    // The gap shrinks by at most the ball's step a frame: this one cannot come closer.
    if (now - length(b.step) * r.lookAhead >= worst) continue;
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
