// Stores as the game writes them, for tests and benchmarks that start far into the game.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bp::testing {

using StoredKeys = std::vector<std::pair<std::string, int>>;

// Chapter 2: every figure owned, every page won eight times, all seven treasures still hidden.
inline StoredKeys chapterTwoStore(int score = 2000) {
  StoredKeys s = {{"firsttime", 1}, {"chapter", 2}, {"lockn", 12},    {"lockm", 12},
                  {"lockt", 12},    {"rnc", 48},    {"score", score}, {"tres", 7}};
  for (int i = 0; i < 48; ++i) s.emplace_back("rn" + std::to_string(i), i);
  for (int i = 0; i < 7; ++i) s.emplace_back("tres" + std::to_string(i), i);
  for (int i = 0; i < 13; ++i) s.emplace_back("amts" + std::to_string(i), 8);
  for (int i = 0; i < 8; ++i) s.emplace_back("kd" + std::to_string(i), i < 4 ? 80 : 40);
  return s;
}

}  // namespace bp::testing
