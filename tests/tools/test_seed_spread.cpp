// The median and range that the balance and playthrough reports give over seeds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/seed_spread.h"

namespace bp::balance {
namespace {

struct SpreadCase {
  std::string name;
  std::vector<double> values;
  Spread want;
};

void PrintTo(const SpreadCase& c, std::ostream* os) {
  *os << c.name;
}

class SeedSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SeedSpread, GivesTheMedianAndTheRange) {
  Spread s = spreadOf(GetParam().values);
  EXPECT_DOUBLE_EQ(s.median, GetParam().want.median);
  EXPECT_DOUBLE_EQ(s.lo, GetParam().want.lo);
  EXPECT_DOUBLE_EQ(s.hi, GetParam().want.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeedSpread,
    ::testing::Values(SpreadCase{"None", {}, {0, 0, 0}}, SpreadCase{"One", {0.4}, {0.4, 0.4, 0.4}},
                      SpreadCase{"OddUnsorted", {0.9, 0.1, 0.5, 0.3, 1.0}, {0.5, 0.1, 1.0}},
                      SpreadCase{"EvenTakesTheMiddleTwo", {4, 1, 3, 2}, {2.5, 1, 4}},
                      SpreadCase{"Repeated", {7, 7, 2, 7}, {7, 2, 7}}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bp::balance
