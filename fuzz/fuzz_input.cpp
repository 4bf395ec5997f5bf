/*
 * Turns fuzzer bytes into stored progress and stops the process when a game breaks a rule.
 * fillStore draws each key with storeKey and its value with storeValue, then writes the pairs
 * together. checkInvariants only reads the game and reports through fault, which does not return,
 * so the first broken rule is the one named.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/store.h"

namespace bp::fuzz {

namespace {

constexpr std::array kPlainKeys = {"lockn", "lockm",  "lockt", "chapter",   "score", "rnc",  "rmc",
                                   "cuesc", "florsc", "showt", "firsttime", "kgtg",  "kgad", "kgbk",
                                   "tres",  "trget",  "trgz0", "trgz1",     "trgz2", "gdj"};
constexpr std::array kListPrefixes = {"amts", "rn", "rm", "cues", "kd", "tres"};
constexpr int kMaxIndex = 64;  // past every list the game keeps, so that ends are crossed
constexpr size_t kMaxLive = 3000;

}  // namespace

std::string storeKey(FuzzedDataProvider& in) {
  // Of the eight draws, one gives free text, one a flors key such as flors7x, three a list key and
  // three a plain key.
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
      return in.ConsumeRandomLengthString(24);
    case 1: {
      std::string k = "flors" + std::to_string(in.ConsumeIntegralInRange(0, kMaxIndex));
      return k + (in.ConsumeBool() ? "x" : "y");
    }
    case 2:
    case 3:
    case 4:
      return std::string(in.PickValueInArray(kListPrefixes)) +
             std::to_string(in.ConsumeIntegralInRange(0, kMaxIndex));
    default:
      return in.PickValueInArray(kPlainKeys);
  }
}

int storeValue(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegral<int>();
    case 1:
      return in.ConsumeIntegralInRange(-2, 2);
    default:
      return in.ConsumeIntegralInRange(-1, 100);
  }
}

void fillStore(FuzzedDataProvider& in, Store& store, size_t maxPairs) {
  std::vector<std::pair<std::string, int>> group;
  size_t n = in.ConsumeIntegralInRange<size_t>(0, maxPairs);
  // Once its bytes run out the provider keeps yielding the lowest values, so the loop ends early
  // instead of repeating one pair.
  for (size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
    // A statement of its own fixes the order: as arguments of one call, key and value could be
    // drawn in either order.
    std::string k = storeKey(in);
    group.emplace_back(std::move(k), storeValue(in));
  }
  if (!group.empty()) store.write(group);
}

void fault(const std::string& what) {
  fprintf(stderr, "fault: %s\n", what.c_str());
  abort();
}

void checkInvariants(const Game& g) {
  const MainC& m = g.main;
  if (std::find(kStateCodes.begin(), kStateCodes.end(), m.stage) == kStateCodes.end())
    fault("state code " + std::to_string(m.stage) + " is none of the game's");
  if (g.scene.liveCount() > kMaxLive)
    fault(std::to_string(g.scene.liveCount()) + " live scene objects");
  if (m.score < 0) fault("score " + std::to_string(m.score));
  if (m.scos < 0) fault("shown score " + std::to_string(m.scos));
}

}  // namespace bp::fuzz
