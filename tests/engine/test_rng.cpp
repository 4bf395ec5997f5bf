// The game's generator: PCG32 outputs and our own range mappings, which must not depend on
// the platform or the standard library.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/rng.h"

namespace bp {
namespace {

// Checks the random generator first as a raw stream of 32-bit outputs, then through its integer
// and real ranges. Some tests run a second generator on the same seed, to tell which draw produced
// a value or whether one was used up at all. Seeds are fixed, so a failure repeats on the next
// run.
TEST(EngineRng, MatchesThePcgReferenceStream) {
  // pcg32-demo's published first outputs for seed 42 on stream 54.
  Rng r(42);
  const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t e : expected) EXPECT_EQ(r.next(), e);
}

TEST(EngineRng, OneSeedOneRunAndReseedRestarts) {
  Rng a(1234), b(1234), c(1235);
  std::vector<uint32_t> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t v = a.next();
    first.push_back(v);
    EXPECT_EQ(v, b.next());
    differs |= v != c.next();
  }
  EXPECT_TRUE(differs);
  a.reseed(1234);
  for (uint32_t v : first) EXPECT_EQ(a.next(), v);
}

TEST(EngineRng, IntegerRangeExcludesTheUpperBound) {
  struct Case {
    int lo, hi;
  };
  const Case cases[] = {{0, 2}, {-3, 2}, {5, 6}, {-10, -7}, {0, 7}};
  Rng r(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
      ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
      seen.insert(v);
    }
    // For {-3, 2} the set must hold the 5 values -3 to 1; with 2000 draws, missing one of at most
    // 7 values is practically impossible.
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
  }
}

TEST(EngineRng, EmptyIntegerRangeGivesLoAndDrawsNothing) {
  Rng r(3), twin(3);
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, -2), 4);
  EXPECT_EQ(r.next(), twin.next());
}

TEST(EngineRng, FullIntegerRangeDoesNotOverflow) {
  Rng r(11);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The width here is 2^32 - 1, which an int cannot hold.
    int v = r.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(EngineRng, IntegerRangeIsEven) {
  Rng r(99);
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[r.range(0, 3)];
  // 500 is about six standard deviations of a fair count, sqrt(30000 · 1/3 · 2/3) ≈ 82.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(EngineRng, RealRangeIsTheFixedMappingOfOneDraw) {
  // Both ends are included: 0 maps to lo and 2^32 - 1 to hi, whatever the library.
  Rng r(5), twin(5);
  for (int i = 0; i < 1000; ++i) {
    float v = r.range(-2.5f, 4.f);
    // Worked in double and rounded to float once, so exact equality can be asked.
    float want = static_cast<float>(-2.5 + 6.5 * (twin.next() / 4294967295.0));
    ASSERT_EQ(v, want);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.f);
  }
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace bp
