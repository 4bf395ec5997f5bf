// The lock grid of the main menu: lock icon k covers battle button 12 - k. Four columns from
// right to left, three rows from the bottom up, so page 1 is top left and page 12 bottom right.
#pragma once

#include <string>

#include "engine/math.h"

namespace bp {

inline Vec2 lockGridPos(int k) {
  return {3.25f - 2.24f * static_cast<float>(k % 4), 2.62f + 2.12f * static_cast<float>(k / 4)};
}

// "lock0"+k: the index is appended after "lock0", so icon 10 is "lock010".
inline std::string lockName(int k) {
  return "lock0" + std::to_string(k);
}

}  // namespace bp
