// Faults the fuzzers found in loading and saving progress: each case is a store the game must
// load, save and load again without losing or changing anything it kept.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "soak/progress.h"
#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;
using Stored = std::vector<std::pair<std::string, int>>;

Stored contents(const Store& s) {
  return Stored(s.values().begin(), s.values().end());
}

// Loads the store, saves from the menu, and loads what was saved in a fresh game.
void expectSaveAndLoadKeepProgress(const Stored& stored) {
  TestGame first(stored);
  first.start();
  first.frames(520);
  ASSERT_EQ(first.m().stage, code::kMenu);
  first.m().savebook();
  soak::Progress saved = soak::Progress::of(first.m());

  TestGame second(contents(first.store));
  second.start();
  EXPECT_EQ(soak::differences(saved, soak::Progress::of(second.m())), "");
}

TEST(ReloadFaults, ANegativeFirstRunMarkIsKeptAsMadeSoTheNextStartKeepsTheProgress) {
  Stored stored{{"firsttime", -2147483647 - 1}, {"score", 900}, {"rnc", 2}, {"rn0", 3}, {"rn1", 4}};
  TestGame t(stored);
  t.start();
  EXPECT_EQ(t.m().firsttime, 1);
  EXPECT_EQ(t.m().score, 900);
  expectSaveAndLoadKeepProgress(stored);
}

}  // namespace
}  // namespace bp
