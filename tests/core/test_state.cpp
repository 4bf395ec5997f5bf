/*
 * Checks the controller's plain data without running a frame: what a fresh MainC holds, what its
 * number tables contain and how its picture lookups treat ids outside the content. Each test
 * builds its own TestGame and does not start it, so nothing carries over from one test to the
 * next. listbvs stays empty until bvadd() fills it.
 */
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace bp {
namespace {

TEST(MainCState, FreshControllerHasItsInitialValues) {
  testing::TestGame t;
  MainC& m = t.m();
  EXPECT_EQ(m.score, 200);  // before start-up
  EXPECT_EQ(m.stage, 0);
  EXPECT_EQ(m.lockn, 1);
  EXPECT_EQ(m.lockm, 1);
  EXPECT_EQ(m.sc, -1);
  EXPECT_EQ(m.sr, 5);
  EXPECT_EQ(m.acts, -1);
  EXPECT_TRUE(m.overs);
  EXPECT_FLOAT_EQ(m.scalea, 0.64f);
  EXPECT_TRUE(m.rn.empty() && m.rf.empty() && m.rm.empty() && m.flors.empty() && m.cues.empty());
  EXPECT_TRUE(m.amts.empty() && m.kidy.empty() && m.tres.empty() && m.listbvs.empty());
}

TEST(MainCState, TablesHoldTheirValues) {
  testing::TestGame t;
  MainC& m = t.m();
  // ASSERT rather than EXPECT, because the indexed reads below would run past the end of a shorter
  // table.
  ASSERT_EQ(m.ul.size(), 7u);
  ASSERT_EQ(m.yl.size(), 7u);
  ASSERT_EQ(m.xl.size(), 7u);
  ASSERT_EQ(m.spml.size(), 12u);
  ASSERT_EQ(m.trys.size(), 7u);
  EXPECT_FLOAT_EQ(m.spml[11], 3.6f);
  EXPECT_FLOAT_EQ(m.ul[6], 0.0005f);
  EXPECT_FLOAT_EQ(m.xl[1], 0.1f);
  EXPECT_FLOAT_EQ(m.trys[4], -3.44f);
  m.bvadd();
  ASSERT_EQ(m.listbvs.size(), 13u);
  // Row r keeps 2 * (r + 1) points as x, y pairs, so row 11 has 48 numbers for 24 points, the last
  // pair at 46 and 47.
  for (int r = 0; r < 12; ++r) EXPECT_EQ(m.listbvs[r].size(), 4u * (r + 1)) << "row " << r;
  EXPECT_EQ(m.listbvs[12].size(), 96u);
  // Row 3's fifth and sixth points differ in height.
  EXPECT_FLOAT_EQ(m.listbvs[3][9], 11.55f);
  EXPECT_FLOAT_EQ(m.listbvs[3][11], 11.5f);
  // The last seat of the 24-figure battle.
  EXPECT_FLOAT_EQ(m.listbvs[11][46], 0);
  EXPECT_FLOAT_EQ(m.listbvs[11][47], 6.94f);
  EXPECT_FLOAT_EQ(m.listbvs[12][95], 0.51f);
}

TEST(MainCState, PictureLookupsRejectIdsOutsideTheContent) {
  testing::TestGame t;
  MainC& m = t.m();
  EXPECT_EQ(m.figurePicture(-1), kNoPicture);
  EXPECT_EQ(m.figurePicture(48), kNoPicture);
  EXPECT_EQ(m.maskPicture(34), kNoPicture);
  EXPECT_EQ(m.maskPicture(48), kNoPicture);
  EXPECT_EQ(m.flowerPicture(13, 0), kNoPicture);
  EXPECT_EQ(m.flowerPicture(0, 7), kNoPicture);
  EXPECT_EQ(m.flowerPicture(-1, 6), kNoPicture);
}

}  // namespace
}  // namespace bp
