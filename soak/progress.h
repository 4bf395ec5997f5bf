// The progress a store carries from one run to the next, taken from a running game, so that a
// save followed by a fresh start can be checked to give the same progress back.
#pragma once

#include <string>
#include <vector>

namespace bp {

class MainC;

namespace soak {

struct Progress {
  int lockn = 0, lockm = 0, lockt = 0, chapter = 0, score = 0, showt = 0, firsttime = 0;
  int kgtg = 0, kgad = 0, kgbk = 0;
  bool isok = false;
  std::vector<int> amts, rn, rf, rm, cues, kidy, tres;
  std::vector<std::vector<int>> flors;

  static Progress of(const MainC& m);
  bool operator==(const Progress&) const = default;
};

// The fields that differ, one "name: a vs b" line each; empty when equal.
std::string differences(const Progress& a, const Progress& b);

}  // namespace soak
}  // namespace bp
