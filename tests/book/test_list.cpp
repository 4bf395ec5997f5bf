#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "book/list_screen.h"
#include "core/figure_parts.h"
#include "tests/book/book_fixture.h"

namespace bp {
namespace {

using testing::BookGame;
using testing::fullCollection;

constexpr Vec2 kEmblem{2.6f, -6.7f};

// The ASSERT leaves only this helper, so a missing object is reported under its label and the
// calling test goes on.
void expectAt(Obj o, Vec2 p, const std::string& what) {
  ASSERT_TRUE(o) << what;
  EXPECT_NEAR(o.pos().x, p.x, 1e-4) << what;
  EXPECT_NEAR(o.pos().y, p.y, 1e-4) << what;
}

TEST(CharacterList, CellsFollowTheIdGrid) {
  struct Case {
    int id;
    Vec2 at;
  };
  // Five cells to a row, 1.83 apart, with rows 1.5 apart going down: id 47 is row 9, column 2, so
  // x is -3.66 + 2 * 1.83 = 0 and y is 7.03 - 9 * 1.5 = -6.47.
  for (Case c : {Case{0, {-3.66f, 7.03f}}, Case{1, {-1.83f, 7.03f}}, Case{4, {3.66f, 7.03f}},
                 Case{5, {-3.66f, 5.53f}}, Case{47, {0, -6.47f}}}) {
    EXPECT_NEAR(listCell(c.id).x, c.at.x, 1e-5) << c.id;
    EXPECT_NEAR(listCell(c.id).y, c.at.y, 1e-5) << c.id;
  }
}

TEST(CharacterList, TwoOwnedFiguresShowInTheirCellsBehindTheLock) {
  BookGame b;
  b.own({0, 1});
  b.m().openlist();
  EXPECT_EQ(b.m().stage, code::kList);
  EXPECT_TRUE(b.m().sge0);

  std::vector<Obj> cells = b.all("lists");
  ASSERT_EQ(cells.size(), 48u);
  for (int i = 0; i < 48; ++i) expectAt(cells[i], listCell(i), "cell " + std::to_string(i));
  expectAt(b.find("mby0"), {-3.66f, 7.03f}, "mby0");
  expectAt(b.find("mby1"), {-1.83f, 7.03f}, "mby1");
  EXPECT_FALSE(b.has("mby2"));
  expectAt(b.find("lock13"), {2.6f, -6.7f}, "lock13");
  EXPECT_TRUE(b.has("dags"));
  EXPECT_EQ(b.find("listboy/wen12").order(), 4);
  EXPECT_LT(b.find("listboy/ming12").order(), 0);

  // The emblem does not answer until all 48 are owned.
  b.t.frames(1);
  b.t.tap(kEmblem);
  EXPECT_EQ(b.m().stage, code::kList);
  EXPECT_FALSE(b.has("boss0"));
  EXPECT_TRUE(b.has("listboy"));
}

TEST(CharacterList, CopiesAreNamedByCollectionOrderPlacedByIdAndMasked) {
  BookGame b;
  b.own({47, 3, 33, 34, 35});
  b.m().openlist();
  const MainC& m = b.m();
  struct Case {
    int k, id;
    bool mask;
  };
  // k is the place in the owned list and id picks the cell, so mby0 stands in the last cell
  // because 47 was given first. Ids 34 and 35 are the two sides of the mask limit.
  for (Case c : {Case{0, 47, true}, Case{1, 3, false}, Case{2, 33, false}, Case{3, 34, false},
                 Case{4, 35, true}}) {
    std::string name = "mby" + std::to_string(c.k);
    Obj copy = b.find(name);
    expectAt(copy, listCell(c.id), name);
    EXPECT_EQ(copy.picture(), m.figurePicture(c.id)) << name;
    EXPECT_EQ(copy.tag() == "keds" || copy.tag() == "lists", true) << name;
    EXPECT_EQ(wearsMask(copy), c.mask) << name;
    if (c.mask) {
      EXPECT_EQ(copy.find("mask").picture(), m.maskPicture(c.id)) << name;
      expectAt(copy.find("mask"), listCell(c.id), name + "/mask");
    }
  }
  EXPECT_EQ(b.find("mby2").order(), 10);
  EXPECT_EQ(b.find("mby3").order(), 10);
  EXPECT_NE(b.find("mby1").order(), 10);
}

TEST(CharacterList, CompleteCollectionHasNoLockAndShowsTheBattleNameOnceWon) {
  for (int wins : {0, 1}) {
    BookGame b;
    b.own(fullCollection());
    // A single win is enough to swap the two names: the one to be seen has order 4 and the other
    // drops below 0.
    b.m().amts[12] = wins;
    b.m().openlist();
    EXPECT_FALSE(b.has("lock13"));
    EXPECT_FALSE(b.has("dags"));
    EXPECT_EQ(b.find(wins ? "listboy/ming12" : "listboy/wen12").order(), 4) << wins;
    EXPECT_LT(b.find(wins ? "listboy/wen12" : "listboy/ming12").order(), 0) << wins;
    EXPECT_EQ(b.tagged("lists"), 48);
    EXPECT_TRUE(b.has("mby47"));
  }
}

TEST(CharacterList, EmblemTapStartsTheBigBattle) {
  BookGame b;
  b.own(fullCollection());
  b.m().levels = 7;
  b.m().openlist();
  b.t.frames(1);
  b.t.tap({0, 0});  // outside the emblem
  EXPECT_EQ(b.m().stage, code::kList);
  EXPECT_EQ(b.t.clicks(), 0);
  b.t.tap(kEmblem);
  const MainC& m = b.m();
  EXPECT_EQ(m.stage, code::kVersus);
  EXPECT_EQ(b.t.clicks(), 1);
  EXPECT_EQ(m.levels, 0);
  EXPECT_EQ(m.s, 48);
  EXPECT_TRUE(b.has("vsbol") && b.has("vs00"));
  EXPECT_EQ(b.find("vsbol/s13").order(), 4);
  EXPECT_TRUE(b.has("boys47"));
  EXPECT_FALSE(b.has("listboy"));
  EXPECT_FALSE(b.has("mby0"));
  EXPECT_EQ(b.tagged("lists"), 0);
  EXPECT_EQ(b.tagged("keds"), 48);  // the battle's figures only
}

TEST(CharacterList, EmblemTapWithNoScoreShowsAZero) {
  for (int score : {0, 120}) {
    BookGame b;
    b.own(fullCollection());
    b.m().score = score;
    b.m().openlist();
    b.t.frames(1);
    b.t.tap(kEmblem);
    ASSERT_EQ(b.m().stage, code::kVersus);
    std::vector<Obj> digits = b.all("number");
    if (score == 0) {
      ASSERT_EQ(digits.size(), 1u);
      EXPECT_EQ(digits[0].picture(), b.m().content().scores[0]->sprite->picture);
      expectAt(digits[0], {0, 8.8f}, "zero");
    } else {
      EXPECT_EQ(digits.size(), 3u);  // the score display drew 120 at the end of the frame
    }
  }
}

TEST(CharacterList, BackKeyClosesTheListAndReturnsToTheMenu) {
  for (bool complete : {false, true}) {
    BookGame b;
    // Three figures make mby2 the last copy. Only this partial collection puts up dags and lock13;
    // the complete one never had them.
    b.own(complete ? fullCollection() : std::vector<int>{5, 9, 40});
    b.m().openlist();
    b.t.frames(1);
    b.t.back();
    EXPECT_EQ(b.m().stage, code::kMenu) << complete;
    for (const char* gone : {"listboy", "mby0", "mby2", "dags", "lock13"})
      EXPECT_FALSE(b.has(gone)) << gone;
    EXPECT_EQ(b.tagged("lists"), 0);
    EXPECT_EQ(b.tagged("keds"), 0);
  }
}

TEST(BigBattle, PutsEveryOwnedFigureOnceInEightRowsOfSix) {
  BookGame b;
  std::vector<int> owned = fullCollection();
  b.own(owned);
  b.m().bigbattle();
  const MainC& m = b.m();
  EXPECT_EQ(m.stage, code::kVersus);
  EXPECT_EQ(m.s, 48);
  EXPECT_FLOAT_EQ(m.spm, 2);
  EXPECT_TRUE(b.has("boss0") && b.has("dags"));
  EXPECT_EQ(m.rn, owned);  // order kept

  ASSERT_EQ(m.rgo.size(), 48u);
  // Sorting a copy proves that each id from 0 to 47 was drawn once, and leaves rgo in its drawn
  // order for the checks by place below.
  std::vector<int> ids = m.rgo;
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < 48; ++i) EXPECT_EQ(ids[i], i);
  EXPECT_NE(m.rgo, owned);  // drawn at random, not in collection order

  for (int i = 0; i < 48; ++i) {
    std::string name = "boys" + std::to_string(i);
    Obj fig = b.find(name);
    // i / 6 is a whole-number division and gives the row: i = 47 is column 5, row 7, so x = 5 *
    // 1.38 - 3.45 = 3.45 and y = 6.87 - 7 * 1.43 = -3.14.
    expectAt(fig, {(i % 6) * 1.38f - 3.45f, 6.87f - 1.43f * (i / 6)}, name);
    int id = m.rgo[i];
    EXPECT_EQ(fig.picture(), m.figurePicture(id)) << name;
    EXPECT_EQ(wearsMask(fig), id > 34) << name;
    if (id > 34) {
      EXPECT_EQ(fig.find("mask").picture(), m.maskPicture(id)) << name;
    }
    if (drawnInFront(id)) {
      EXPECT_EQ(fig.order(), 6) << name;
    }
  }
  expectAt(b.find("boys0"), {-3.45f, 6.87f}, "first");
  expectAt(b.find("boys47"), {3.45f, -3.14f}, "last");
}

TEST(BigBattle, ShortPoolStillFillsTheBattleWithoutReadingPastIt) {
  BookGame b;
  b.own({4, 40});
  b.m().bigbattle();
  const MainC& m = b.m();
  ASSERT_EQ(m.rgo.size(), 48u);
  // Two ids for 48 places must repeat; only membership is checked, so the draw may favour either
  // one.
  for (int id : m.rgo) EXPECT_TRUE(id == 4 || id == 40);
  EXPECT_TRUE(b.has("boys47"));
  EXPECT_EQ(m.rn, (std::vector<int>{4, 40}));
}

}  // namespace
}  // namespace bp
