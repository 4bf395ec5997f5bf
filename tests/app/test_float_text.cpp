#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "app/float_text.h"

namespace bp {
namespace {

std::string standard(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "?";
}
std::string portable(float v) {
  char buf[64];
  return std::string(buf, detail::writeFloatPortable(buf, buf + sizeof buf, v));
}
float fromBits(uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

TEST(FloatText, WritesWhatToCharsWrites) {
  const float table[] = {0.f,
                         -0.f,
                         1.f,
                         -1.f,
                         0.5f,
                         0.1f,
                         1.f / 3,
                         2.5e-5f,
                         1e-4f,
                         123.456f,
                         1e6f,
                         1e7f,
                         16777216.f,
                         123456792.f,
                         1e10f,
                         3.4028235e38f,
                         1.17549435e-38f,
                         1e-45f,
                         -7.25f,
                         100.f,
                         0.001f,
                         4.2e-7f,
                         9.999999e-5f,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
  for (float v : table) EXPECT_EQ(portable(v), standard(v)) << standard(v);
}

TEST(FloatText, WritesWhatToCharsWritesAcrossTheRange) {
  // Every float class: a stride through all the bit patterns, both signs.
  int mismatches = 0;
  for (uint64_t bits = 0; bits < (1ull << 32); bits += 31337) {
    const float v = fromBits(static_cast<uint32_t>(bits));
    if (std::isnan(v)) continue;
    if (portable(v) != standard(v) && ++mismatches <= 5)
      ADD_FAILURE() << standard(v) << " written as " << portable(v);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatText, DoesNotWritePastTheEnd) {
  char buf[4];
  EXPECT_EQ(detail::writeFloatPortable(buf, buf + sizeof buf, 123.456f), buf);
}

TEST(FloatText, ReadsWhatFromCharsReads) {
  const char* table[] = {"0",      "-0",    "1.5", "-2.25", ".5",    "5.",  "1e3",  "1E-3",
                         "3.4e38", "12abc", "+1",  " 1",    "1 ",    "",    "-",    "0x10",
                         "e5",     "1e",    "inf", "-nan",  "1.2.3", "--1", "7e+2", "1e40"};
  for (const char* s : table) {
    float a = -99, b = -99;
    auto [p, ec] = std::from_chars(s, s + std::strlen(s), a);
    const bool want = ec == std::errc() && p == s + std::strlen(s);
    const bool got = detail::readFloatPortable(s, &b);
    EXPECT_EQ(got, want) << '"' << s << '"';
    if (want && got && !std::isnan(a)) {
      EXPECT_EQ(b, a) << '"' << s << '"';
    }
  }
}

}  // namespace
}  // namespace bp
