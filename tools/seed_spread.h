// What several seeds of the same measurement came to: the median and the range. One seed's
// figure is partly luck; a change tells itself apart from chance when it moves the median
// outside the range the seeds spread over.
#pragma once

#include <algorithm>
#include <vector>

namespace bp::balance {

struct Spread {
  double median = 0, lo = 0, hi = 0;
};

// The median of an even count is the mean of the middle two. No values: all zero.
inline Spread spreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {median, v.front(), v.back()};
}

}  // namespace bp::balance
