// The game's one random generator. Our own generator and our own mapping to ranges, so that one
// seed and one input script give the same run on every platform and standard library.
#pragma once

#include <cstdint>

namespace bp {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  // Next raw 32 random bits (PCG32).
  uint32_t next();

  // Integer uniform in [lo, hi): the upper bound is excluded. Returns lo when hi <= lo.
  int range(int lo, int hi);
  // Real uniform in [lo, hi]: both ends included.
  float range(float lo, float hi);

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace bp
