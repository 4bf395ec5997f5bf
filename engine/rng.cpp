// PCG32 (O'Neill, pcg-random.org): 64-bit LCG state, 32-bit xorshift-rotate output. Ranges are
// mapped by our own integer arithmetic, never by std:: distributions, whose results differ
// between standard libraries.
#include "engine/rng.h"

namespace bp {

namespace {
// One stream for the whole game; the seed alone picks the run. 54 is the PCG reference's
// example stream, so the reference's published outputs check this code.
constexpr uint64_t kStream = 54;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

void Rng::reseed(uint64_t seed) {
  state_ = 0;
  inc_ = (kStream << 1u) | 1u;
  next();
  state_ += seed;
  next();
}

uint32_t Rng::next() {
  uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Lemire's multiply-shift with rejection of the few low products that would bias it.
  auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
  uint64_t m = static_cast<uint64_t>(next()) * span;
  auto low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(next()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(m >> 32));
}

float Rng::range(float lo, float hi) {
  // Dividing by 2^32 - 1 makes both ends reachable; double keeps hi - lo exact.
  double u = next() / 4294967295.0;
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace bp
