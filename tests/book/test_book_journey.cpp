// The flower book as a player meets it: a battle lost at level 2, its flower in the book with a
// price, an ad that pays for it, and the replant that resumes the battle at that level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/book/book_fixture.h"

namespace bp {
namespace {

using testing::BookGame;

constexpr int kIntroFrames = 100;
constexpr int kFramesPerLevel = 750;

int countNamed(BookGame& b, const std::string& name) {
  std::vector<ObjectInfo> objs;
  b.scene().dump(objs);
  int n = 0;
  for (auto& o : objs) n += o.obj.name() == name && !o.obj.pending();
  return n;
}

TEST(FlowerBookJourney, LostFlowerIsBoughtWithAnAdAndGrowsOnFromItsLevel) {
  BookGame b;
  MainC& m = b.m();
  b.own({0, 1, 2, 3});
  // Page 2 from the menu, with score to spare so that bumps into the pot do not end it early.
  m.score = m.scos = 100000;
  b.scene().instantiate(m.content().vsb, "vsbol");
  b.scene().instantiate(m.content().vsa, "vs00");
  m.wars(2);
  m.levels = 0;
  b.t.frames(kIntroFrames + 2 * kFramesPerLevel + 5);
  ASSERT_EQ(m.stage, code::kBattle);
  ASSERT_EQ(m.levels, 2);

  // The score runs out: the battle is lost and its flower is kept.
  m.score = 0;
  m.sge = true;
  b.t.frames(1);
  ASSERT_EQ(m.ops, 1);
  ASSERT_EQ(m.flors, (std::vector<std::vector<int>>{{1, 2}}));
  m.battleToBook();  // the panel's book button
  b.t.frames(1);

  EXPECT_EQ(m.stage, code::kBook);
  EXPECT_EQ(m.ustage, 1);
  EXPECT_EQ(m.florpage, 1);
  EXPECT_TRUE(b.has("flored/flor00"));
  EXPECT_EQ(m.wp, 90);  // (20 + 50) * 1 + 10 * 2
  ASSERT_TRUE(b.has("bt5"));

  b.t.tap(xy(b.find("bt5").pos()));
  b.t.ads.tick();
  b.t.frames(1);
  EXPECT_EQ(m.score, 200);
  ASSERT_TRUE(b.has("bt4"));
  EXPECT_GT(b.tagged("plus"), 0);  // the price

  const float kept = m.scalea;
  b.t.tap(xy(b.find("bt4").pos()));
  EXPECT_EQ(m.stage, code::kVersus);
  EXPECT_EQ(m.score, 110);
  EXPECT_TRUE(m.flors.empty());
  m.score = m.scos = 100000;  // again, bumps must not end it

  b.t.frames(kIntroFrames);
  EXPECT_EQ(m.stage, code::kBattle);
  EXPECT_EQ(m.sc, 0);
  EXPECT_EQ(m.levels, 2);
  EXPECT_EQ(countNamed(b, "flor"), 1);  // the book's pot, no second one
  EXPECT_TRUE(b.has("flor/flor00"));
  EXPECT_FALSE(b.has("vs00"));

  b.t.frames(kFramesPerLevel + 80);
  EXPECT_EQ(m.levels, 3);
  EXPECT_NEAR(m.scalea, kept + m.yl[0], 1e-4);  // it grew on from the kept size
}

}  // namespace
}  // namespace bp
