#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;

// The game is put away in each state code: the menu, the list, the book and the garden save,
// every other code leaves the last save standing.
TEST(PutAway, SavesWhatTheNextStartWouldLoseOnlyWhereNoOtherSaveComes) {
  for (int code : kStateCodes) {
    TestGame t;
    t.start();
    MainC& m = t.m();
    m.stage = code;
    m.score = 777;
    m.rm = {9, 8};  // in the garden: the mystery figures already shown
    m.trgz1 = 2;
    m.gdj = 1;
    m.putAway();
    const auto& v = t.store.values();
    bool saves =
        code == code::kMenu || code == code::kList || code == code::kBook || code == code::kGarden;
    EXPECT_EQ(v.count("score") == 1, saves) << "code " << code;
    if (!saves) continue;
    EXPECT_EQ(v.at("score"), 777);
    if (code == code::kGarden) {
      EXPECT_EQ(v.at("rmc"), 0) << "rm is written as the empty list it stands for";
      EXPECT_EQ(m.rm, (std::vector<int>{9, 8})) << "the garden goes on with its list";
      EXPECT_EQ(v.at("trgz1"), 2);
      EXPECT_EQ(v.at("gdj"), 1);
      EXPECT_EQ(v.at("tres"), 7);
    } else {
      EXPECT_EQ(v.at("rmc"), 2);
      EXPECT_EQ(v.count("trgz1"), 0u);
    }
  }
}

}  // namespace
}  // namespace bp
