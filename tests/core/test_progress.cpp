/*
 * Checks what savebook() writes, key by key, and that a second game built on those values loads
 * the same progress. Lists are stored as a count plus numbered entries, so the count alone decides
 * how much of a list is read back.
 */
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace bp {
namespace {

using testing::TestGame;

TEST(Savebook, FirstSaveAfterAFreshInstall) {
  TestGame t;
  t.start();
  t.m().savebook();
  const auto& v = t.store.values();
  EXPECT_EQ(v.at("rnc"), 2);
  EXPECT_EQ(v.at("rn0"), 0);
  EXPECT_EQ(v.at("rn1"), 1);
  EXPECT_EQ(v.at("rmc"), 46);
  // Figures 0 and 1 are owned from the start, so the other 46 run from 2 to 47 and entry i holds i
  // + 2.
  for (int i = 0; i < 46; ++i) EXPECT_EQ(v.at("rm" + std::to_string(i)), i + 2);
  EXPECT_EQ(v.at("firsttime"), 1);
  EXPECT_EQ(v.at("score"), 200);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v.at("kd" + std::to_string(i)), i < 4 ? 80 : 40);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(v.at("amts" + std::to_string(i)), 0);
  for (const char* k :
       {"lockn", "lockm", "lockt", "chapter", "cuesc", "florsc", "showt", "kgtg", "kgad", "kgbk"})
    EXPECT_TRUE(v.count(k)) << k;
}

TEST(Savebook, FlowerRecordsAndShrunkenListsRoundTrip) {
  TestGame t;
  t.start();
  MainC& m = t.m();
  m.flors = {{3, 5}, {0, 2}};
  m.cues = {5, -1};
  m.rn = {4, 3, 2, 1, 0};
  m.savebook();
  m.rn = {4, 3, 2};
  m.rf = m.rn;
  m.savebook();
  const auto& v = t.store.values();
  EXPECT_EQ(v.at("florsc"), 2);
  EXPECT_EQ(v.at("flors0x"), 3);
  EXPECT_EQ(v.at("flors0y"), 5);
  EXPECT_EQ(v.at("flors1x"), 0);
  EXPECT_EQ(v.at("flors1y"), 2);
  EXPECT_EQ(v.at("rnc"), 3);
  EXPECT_EQ(v.at("rn3"), 1);  // old entries stay, never read
  EXPECT_EQ(v.at("rn4"), 0);

  // A restart reads only what the counts say; rf equals rn again.
  std::vector<std::pair<std::string, int>> copy(v.begin(), v.end());
  TestGame again(copy);
  again.start();
  EXPECT_EQ(again.m().rn, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(again.m().rf, again.m().rn);
  EXPECT_EQ(again.m().flors, m.flors);
  EXPECT_EQ(again.m().cues, m.cues);
  // rm is not compared: since the first start it also lists 2, 3 and 4, which this test put into
  // rn.
  EXPECT_EQ(again.m().tres, m.tres);
}

}  // namespace
}  // namespace bp
