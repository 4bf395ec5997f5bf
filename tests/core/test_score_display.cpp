#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decor/floating_label.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

// Starts a game on content of its own, so that a template can be replaced, and leaves it on the
// menu. btn4 has to be set before start(), and the closing frame runs with "opp" already
// destroyed.
struct ScoreDisplay : ::testing::Test {
  void SetUp() override {
    Content& c = probe::ownContent(*t.game);
    c.btn4 = makeTemplate(probe::obj("buy"));  // the book's buy button, owned by the book
    t.start();
    t.scene().destroy("opp");
    t.m().stage = code::kMenu;
    t.frames(1);
  }
  const Content& c() { return *t.game->content; }
  std::vector<probe::Digit> row(const std::string& tag, const std::array<Template, 10>& set) {
    return probe::digits(*t.game, tag, set);
  }
  static std::vector<float> xs(const std::vector<probe::Digit>& d) {
    std::vector<float> out;
    for (auto& x : d) out.push_back(x.x);
    return out;
  }
  // Tells a sign from the digits by its picture, since both carry the tag "plus". An empty Obj,
  // which tests as false, means that the sign is not on screen.
  Obj sign(const Template& tpl) {
    for (Obj o : probe::live(*t.game, "plus"))
      if (o.picture() == tpl->sprite->picture) return o;
    return {};
  }
  // Reads the digits in row order as a decimal number, so 1, 5, 0 gives 150. An empty row gives 0,
  // so tests that need digits present also check the row's size or positions.
  static int value(const std::vector<probe::Digit>& d) {
    int v = 0;
    for (auto& x : d) v = v * 10 + x.value;
    return v;
  }
  TestGame t;
};

void expectNear(const std::vector<float>& got, const std::vector<float>& want) {
  // A fatal check leaves only this helper, which keeps the loop inside both lists; the calling
  // test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << i;
}

TEST_F(ScoreDisplay, MenuScoreDigits) {
  struct Case {
    int score;
    std::vector<float> x;
  };
  // Digits stand 1.2 apart and centred on 0, so the first of n is at -0.6 * (n - 1): four digits
  // start at -1.8. A negative score is drawn as a single 0.
  for (const Case& k : std::vector<Case>{{200, {-1.2f, 0, 1.2f}},
                                         {50, {-0.6f, 0.6f}},
                                         {7, {0}},
                                         {1234, {-1.8f, -0.6f, 0.6f, 1.8f}},
                                         {-40, {0}}}) {
    SCOPED_TRACE(k.score);
    for (int stage : {code::kMenu, code::kLockAnim}) {
      t.m().stage = stage;
      // Set again for each stage because drawing raises a negative score to 0 in the field itself,
      // as the check after the loop confirms.
      t.m().score = k.score;
      t.m().sge0 = true;
      t.frames(1);
      auto d = row("number", c().scores);
      expectNear(xs(d), k.x);
      EXPECT_EQ(value(d), std::max(k.score, 0));
      for (auto& x : d) {
        EXPECT_FLOAT_EQ(x.y, -3.53f);
        EXPECT_FLOAT_EQ(x.scale.x, 1.8f);
      }
      EXPECT_FALSE(t.m().sge0);
    }
    EXPECT_EQ(t.m().score, std::max(k.score, 0));
  }
}

TEST_F(ScoreDisplay, MenuCounters) {
  struct Case {
    int figures, wins, books;
    std::vector<float> figureX, flowerX;
  };
  // Both counters are centred with digits 0.38 apart, figures on 2.29 and flowers on 2.8. The
  // flower number adds wins and books: 120 + 3 = 123 takes three digits from 2.42 to 3.18.
  const std::vector<Case> cases = {
      {2, 0, 0, {2.29f}, {2.8f}},
      {12, 10, 5, {2.1f, 2.48f}, {2.61f, 2.99f}},
      {48, 120, 3, {2.1f, 2.48f}, {2.42f, 2.8f, 3.18f}},
  };
  MainC& m = t.m();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.figures);
    // Only the length of rn matters to this counter, so the entries may all be the same figure.
    m.rn.assign(k.figures, 0);
    m.amts.assign(13, 0);
    m.amts[0] = k.wins;
    m.flors.assign(k.books, {1, 4});
    m.sge0 = true;
    t.frames(1);
    auto small = row("number", c().scns);
    const size_t nf = k.figureX.size();
    // The two counters share tag and digit set and are told apart by order alone, figures first.
    // The size must be right before the row is split at nf.
    ASSERT_EQ(small.size(), nf + k.flowerX.size());
    std::vector<probe::Digit> figures(small.begin(), small.begin() + nf),
        flowers(small.begin() + nf, small.end());
    expectNear(xs(figures), k.figureX);
    expectNear(xs(flowers), k.flowerX);
    EXPECT_EQ(value(figures), k.figures);
    EXPECT_EQ(value(flowers), k.wins + k.books);
    for (auto& d : figures) EXPECT_FLOAT_EQ(d.y, -1.15f);
    for (auto& d : flowers) EXPECT_FLOAT_EQ(d.y, 0.45f);
  }
  // Chapter 2 shows only the score.
  m.chapter = 2;
  m.sge0 = true;
  t.frames(1);
  EXPECT_TRUE(row("number", c().scns).empty());
  EXPECT_EQ(row("number", c().scores).size(), 3u);
}

// A list of wins shorter than the thirteen battle kinds counts what it holds.
TEST_F(ScoreDisplay, ShortWinListIsNotReadPastItsEnd) {
  MainC& m = t.m();
  m.amts = {4};
  m.flors = {{0, 3}, {1, 5}};
  m.sge0 = true;
  t.frames(1);
  auto small = row("number", c().scns);
  ASSERT_EQ(small.size(), 2u);
  // small[0] is the figure count; small[1] is the 4 wins plus the 2 flower records. In the book's
  // overview the same one-entry list gives one number.
  EXPECT_EQ(small[1].value, 6);
  m.stage = code::kBook;
  m.ustage = 0;
  m.scoreTextRefresh();
  EXPECT_EQ(row("number", c().scns).size(), 1u);
}

TEST_F(ScoreDisplay, BookNumbers) {
  MainC& m = t.m();
  m.stage = code::kBook;
  // Overview: the wins of each battle kind in a column.
  m.ustage = 0;
  m.amts = {1, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  m.scoreTextRefresh();
  auto d = row("number", c().scns);
  // Thirteen counts with one digit each, except 25 with two, make 14. Entry 2 therefore fills d[2]
  // and d[3], and the last entry is d[13].
  ASSERT_EQ(d.size(), 14u);
  EXPECT_NEAR(d[0].x, -4.59f, 1e-5);
  EXPECT_NEAR(d[0].y, 7.f, 1e-5);
  EXPECT_NEAR(d[2].x, -4.78f, 1e-5);  // 25: two digits around -4.4
  EXPECT_NEAR(d[3].x, -4.4f, 1e-5);
  // Rows go down by 1.4 from 7, so entry 2 stands at 7 - 2 * 1.4 = 4.2.
  EXPECT_NEAR(d[2].y, 7 - 2.8f, 1e-5);
  EXPECT_NEAR(d[13].y, 8.4f, 1e-5);  // the 48-figure battle at the top
  EXPECT_TRUE(row("number", c().scores).empty());

  // Pages: the ads still needed when the price is out of reach.
  struct Case {
    int score, wp;
    std::vector<float> x;
    int needed;
  };
  m.ustage = 1;
  m.flors = {{3, 9}};
  // One ad brings 200, so the number is the shortfall divided by 200 and rounded up: 2160 - 100 =
  // 2060 needs 11 ads. With 500 against 420 nothing is missing and nothing is drawn.
  for (const Case& k : std::vector<Case>{{100, 420, {4}, 2},
                                         {0, 150, {4}, 1},
                                         {100, 2160, {3.7f, 4.3f}, 11},
                                         {500, 420, {}, 0}}) {
    SCOPED_TRACE(k.wp);
    m.score = k.score;
    m.wp = k.wp;
    m.scoreTextRefresh();
    auto n = row("number", c().scns);
    expectNear(xs(n), k.x);
    if (!n.empty()) {
      EXPECT_EQ(value(n), k.needed);
      EXPECT_FLOAT_EQ(n[0].y, -6.5f);
      EXPECT_FLOAT_EQ(n[0].scale.x, 1.5f);
    }
  }
  // The last case left a price of 420 and the score is now 0, so it is the lack of flower records
  // that keeps the number away.
  m.flors.clear();
  m.score = 0;
  m.scoreTextRefresh();
  EXPECT_TRUE(row("number", c().scns).empty());
}

// sge0 is cleared even on screens that have nothing to draw, so the request does not linger until
// the next screen.
TEST_F(ScoreDisplay, OtherScreensDrawNothing) {
  for (int stage : {code::kList, code::kGarden, code::kCatching}) {
    t.m().stage = stage;
    t.m().sge0 = true;
    t.frames(1);
    EXPECT_TRUE(probe::live(*t.game, "number").empty()) << stage;
    EXPECT_FALSE(t.m().sge0);
  }
}

// The change display on the battle screen: the score at the top and a label at the pot.
struct ChangeLabel : ScoreDisplay {
  void SetUp() override {
    ScoreDisplay::SetUp();
    t.m().stage = code::kBattle;  // phase 4 does not run in battle: only the display does
    pot = t.scene().instantiate(makeTemplate(probe::obj("flor", {1, -2, 0})));
  }
  Obj pot;
};

TEST_F(ChangeLabel, LossShowsWhiteDigitsAfterAHalfSizeMinus) {
  // scos is the score last shown and score the new one; the label is their difference, here 200 -
  // 150 = 50. After drawing, scos catches up and sge is cleared.
  MainC& m = t.m();
  m.scos = 200;
  m.score = 150;
  m.scoreChangeDisplay();
  auto top = row("number", c().scores);
  expectNear(xs(top), {-0.66f, 0, 0.66f});
  EXPECT_EQ(value(top), 150);
  for (auto& d : top) EXPECT_FLOAT_EQ(d.y, 8.8f);

  auto label = row("plus", c().scpls);
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(value(label), 50);
  Obj minus = sign(c().njan);
  ASSERT_TRUE(minus);
  EXPECT_FLOAT_EQ(minus.scale().x, 0.5f);
  const float x0 = minus.pos().x;
  // The label goes to either side of the pot at x = 1, so both starts are accepted: 0.6 to its
  // right, or 1.27 to its left for two digits. One digit starts only 0.95 to the left, because
  // each digit takes 0.32.
  EXPECT_TRUE(std::abs(x0 - 1.6f) < 1e-5 || std::abs(x0 - (1 - 1.27f)) < 1e-5) << x0;
  // The pot is at y = -2 and the label stands one unit above it.
  EXPECT_FLOAT_EQ(minus.pos().y, -1);
  EXPECT_NEAR(label[0].x, x0 + 0.32f, 1e-5);
  EXPECT_NEAR(label[1].x, x0 + 0.64f, 1e-5);
  for (Obj o : probe::live(*t.game, "plus")) {
    EXPECT_TRUE(o.get<Selfs>());
    if (o != minus) {
      EXPECT_EQ(o.color(), (Color{1, 1, 1, 1}));
      EXPECT_FLOAT_EQ(o.scale().x, 0.5f);
    }
  }
  EXPECT_EQ(m.scos, 150);
  EXPECT_FALSE(m.sge);
}

TEST_F(ChangeLabel, GainShowsRedDigitsOnEitherSide) {
  MainC& m = t.m();
  bool sides[2] = {false, false};
  // The side varies from one change to the next, so the change is repeated and each side has to
  // turn up at least once in 16 rounds.
  for (int i = 0; i < 16; ++i) {
    m.scos = m.score;
    m.score += 5;
    m.sge = true;
    t.frames(1);
    Obj plus = sign(c().nja);
    ASSERT_TRUE(plus);
    EXPECT_FLOAT_EQ(plus.scale().x, 1);
    const float x0 = plus.pos().x;
    // One digit: side 0 starts 0.95 left of the pot.
    if (std::abs(x0 - 1.6f) < 1e-5)
      sides[1] = true;
    else if (std::abs(x0 - (1 - 0.95f)) < 1e-5)
      sides[0] = true;
    else
      ADD_FAILURE() << x0;
    auto label = row("plus", c().scpls);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].value, 5);
    for (Obj o : probe::live(*t.game, "plus")) {
      if (o != plus) {
        EXPECT_EQ(o.color(), (Color{1, 0, 0, 1}));
      }
    }
    // Clear the floating labels before the next change.
    t.scene().destroyTag("plus");
  }
  EXPECT_TRUE(sides[0] && sides[1]);
}

TEST_F(ChangeLabel, NoChangeOrNoPotShowsNoLabel) {
  MainC& m = t.m();
  // Without a change the score at the top is still drawn; only the label is left out.
  m.scos = m.score = 300;
  m.scoreChangeDisplay();
  EXPECT_TRUE(probe::live(*t.game, "plus").empty());
  EXPECT_EQ(row("number", c().scores).size(), 3u);

  // The frame lets the destruction take effect before the next display looks for the pot. scos
  // must catch up even without a label, or the old difference would be shown later.
  pot.destroy();
  t.frames(1);
  m.score = 250;
  m.scoreChangeDisplay();
  EXPECT_TRUE(probe::live(*t.game, "plus").empty());
  EXPECT_EQ(m.scos, 250);
}

// sge1 on the flower book: the price of the page shown.
TEST_F(ScoreDisplay, BookPrice) {
  MainC& m = t.m();
  m.stage = code::kBook;
  struct Case {
    int kind, cue, score;
    int wp;
    std::vector<float> digitX;  // empty: no price drawn
    float signX;
  };
  // The sign and the digits are centred together, 0.66 apart: a sign and three digits start at
  // -0.99, a sign and four at -1.32. A price above the score still goes into wp but is not drawn,
  // and a cue of -1 gives a price of 0.
  const std::vector<Case> cases = {
      {3, 9, 500, 420, {-0.33f, 0.33f, 0.99f}, -0.99f},
      {3, 9, 100, 420, {}, 0},
      {12, 40, 5000, 3000, {-0.66f, 0, 0.66f, 1.32f}, -1.32f},
      {0, 0, 60, 50, {0, 0.66f}, -0.66f},
      {5, -1, 500, 0, {}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.kind << "/" << k.cue << "/" << k.score);
    m.flors = {{0, 1}, {k.kind, 9}};
    m.cues = {0, k.cue};
    // florpage counts from 1, so page 2 prices flors[1] with cues[1]; the first entries are there
    // to show up a wrong index.
    m.florpage = 2;
    m.score = k.score;
    m.sge1();
    EXPECT_EQ(m.wp, k.wp);
    auto d = row("plus", c().scpls);
    expectNear(xs(d), k.digitX);
    if (!k.digitX.empty()) {
      EXPECT_EQ(value(d), k.wp);
      Obj minus = sign(c().njan);
      ASSERT_TRUE(minus);
      EXPECT_NEAR(minus.pos().x, k.signX, 1e-5);
      EXPECT_FLOAT_EQ(minus.pos().y, -4);
      for (auto& x : d) EXPECT_FLOAT_EQ(x.y, -4);
    } else {
      EXPECT_TRUE(probe::live(*t.game, "plus").empty());
    }
  }
  // No page shown: nothing to price, nothing read outside the lists.
  for (int page : {0, 3, -2}) {
    m.florpage = page;
    m.sge1();
    EXPECT_EQ(m.wp, 0);
    EXPECT_TRUE(probe::live(*t.game, "plus").empty());
  }
}

TEST_F(ScoreDisplay, GardenLabels) {
  MainC& m = t.m();
  ObjectDesc gden = probe::obj("gden");
  gden.children.push_back(probe::obj("gdsa"));
  gden.children.push_back(probe::obj("gdsd"));
  t.scene().instantiate(makeTemplate(gden));
  m.stage = code::kGarden;
  struct Case {
    bool isok;
    int score;
    int ad, buy;
    bool score_shown;
  };
  // With isok set the score is always shown. Otherwise a score below 50 brings up gdsa, 50 to 999
  // shows the score, and 1000 or more brings up gdsd. Order 8 means the sign is up and -1 that it
  // is not.
  for (Case k :
       {Case{true, 20, -1, -1, true}, Case{false, 49, 8, -1, false}, Case{false, 50, -1, -1, true},
        Case{false, 999, -1, -1, true}, Case{false, 1000, -1, 8, false}}) {
    SCOPED_TRACE(k.score);
    m.isok = k.isok;
    m.score = k.score;
    m.sge1();
    EXPECT_EQ(t.scene().find("gden/gdsa").order(), k.ad);
    EXPECT_EQ(t.scene().find("gden/gdsd").order(), k.buy);
    auto d = row("plus", c().scpls);
    if (k.score_shown) {
      EXPECT_EQ(value(d), k.score);
      for (size_t i = 0; i < d.size(); ++i) {
        // This row is not centred: it starts at -4.6 and grows to the right by 0.7 for each digit.
        EXPECT_NEAR(d[i].x, 0.7f * i - 4.6f, 1e-5);
        EXPECT_FLOAT_EQ(d[i].y, 9);
      }
    } else {
      EXPECT_TRUE(d.empty());
    }
  }
}

TEST_F(ScoreDisplay, Sge1ElsewhereOnlyClearsLabels) {
  MainC& m = t.m();
  m.stage = code::kMenu;
  // A leftover label is placed first, since sge1() has to clear the old ones even on a screen
  // where it draws none.
  t.scene().instantiate(c().scpls[3]);
  m.sge1();
  EXPECT_TRUE(probe::live(*t.game, "plus").empty());
}

TEST_F(ScoreDisplay, AdRewardByScreen) {
  MainC& m = t.m();
  // No reward: nothing at all.
  m.OnAdClose("s", "n", false);
  EXPECT_EQ(m.score, 200);
  EXPECT_EQ(m.kgad, 0);
  EXPECT_FALSE(m.sge0);

  struct Case {
    int stage;
    bool sge0, sge;
  };
  for (Case k : {Case{code::kMenu, true, false}, Case{code::kBattle, false, true},
                 Case{code::kList, true, false}}) {
    SCOPED_TRACE(k.stage);
    m.stage = k.stage;
    m.sge0 = m.sge = false;
    const int before = m.score, ads = m.kgad;
    m.OnAdClose("s", "n", true);
    EXPECT_EQ(m.score, before + 200);
    // scos moves along with the score, so the battle display raised by sge finds no difference to
    // label.
    EXPECT_EQ(m.scos, m.score);  // no change label for the reward
    EXPECT_EQ(m.kgad, ads + 1);
    EXPECT_EQ(m.sge0, k.sge0);
    EXPECT_EQ(m.sge, k.sge);
  }
}

TEST_F(ScoreDisplay, AdRewardInTheGardenRedrawsItsLabels) {
  MainC& m = t.m();
  ObjectDesc gden = probe::obj("gden");
  // The signs start as they stand for a score below 50, with gdsa up. The reward makes 210, which
  // takes gdsa down and shows the score at once, without raising sge0.
  gden.children.push_back(probe::obj("gdsa", {}, 8));
  gden.children.push_back(probe::obj("gdsd", {}, -1));
  t.scene().instantiate(makeTemplate(gden));
  m.stage = code::kGarden;
  m.score = 10;
  m.OnAdClose("s", "n", true);
  EXPECT_EQ(m.score, 210);
  EXPECT_EQ(t.scene().find("gden/gdsa").order(), -1);
  EXPECT_EQ(value(row("plus", c().scpls)), 210);
  EXPECT_FALSE(m.sge0);
}

TEST_F(ScoreDisplay, AdRewardOnTheBookSwapsTheButtonWhenThePriceIsReached) {
  MainC& m = t.m();
  m.stage = code::kBook;
  m.ustage = 1;
  m.flors = {{3, 9}};
  m.cues = {9};
  m.florpage = 1;
  m.score = 100;
  m.sge1();
  ASSERT_EQ(m.wp, 420);
  t.scene().instantiate(makeTemplate(probe::obj("bt5")));
  m.OnAdClose("s", "n", true);  // 300: not yet
  EXPECT_TRUE(t.scene().find("bt5"));
  EXPECT_FALSE(t.scene().find("bt4"));
  EXPECT_TRUE(m.sge0);
  m.OnAdClose("s", "n", true);  // 500: the price is in reach
  // A destroyed object can still be found until it is removed, so the old button is checked as
  // pending while the new one already exists.
  EXPECT_TRUE(t.scene().find("bt5").pending());
  EXPECT_TRUE(t.scene().find("bt4"));
  EXPECT_EQ(value(row("plus", c().scpls)), 420);
}

}  // namespace
}  // namespace bp

namespace bp {
namespace {

TEST(AdReward, NoReplantButtonAppearsWhereNoAdButtonStoodAndTheScoreCannotOverflow) {
  testing::TestGame t;
  t.start();
  MainC& m = t.m();
  m.stage = code::kBook;
  m.ustage = 0;  // the overview: no page, no ad button
  // A price of 0 is within reach of the score, so the price alone would allow the swap; with no
  // bt5 on screen, bt4 must not appear.
  m.wp = 0;
  m.OnAdClose("s", "n", true);
  EXPECT_FALSE(t.scene().find("bt4"));
  EXPECT_TRUE(m.sge0);

  m.stage = code::kMenu;
  // Only 50 of the 200 fit below the cap. The second reward starts at the cap and must leave both
  // score and scos there.
  m.score = MainC::kScoreCap - 50;
  m.OnAdClose("s", "n", true);
  EXPECT_EQ(m.score, MainC::kScoreCap);
  m.OnAdClose("s", "n", true);
  EXPECT_EQ(m.score, MainC::kScoreCap);
  EXPECT_EQ(m.scos, m.score);
}

}  // namespace
}  // namespace bp
