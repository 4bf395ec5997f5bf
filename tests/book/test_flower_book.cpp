#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/book/book_fixture.h"

namespace bp {
namespace {

using testing::BookGame;

// Fixed points rather than looked-up positions, so that a test can also tap where a button is
// absent.
constexpr Vec2 kNext{4.75f, -8.4f};   // "bt2"
constexpr Vec2 kBack{-4.75f, -8.4f};  // "bt3"

Vec2 at(BookGame& b, const char* name) {
  return xy(b.find(name).pos());
}

// Keeps flowers as the battle does: newest first, with the level or -1 (left by the back key).
void keep(BookGame& b, std::vector<std::vector<int>> records) {
  // Both lists start empty, so a call replaces whatever was kept before.
  b.m().flors.clear();
  b.m().cues.clear();
  for (auto& r : records) {
    // The first two numbers, kind and level, go to flors and the third to cues at the same index:
    // {1, 4, -1} gives the record {1, 4} with cue -1.
    b.m().flors.push_back({r[0], r[1]});
    b.m().cues.push_back(r[2]);
  }
}

// The book's pages straight after a lost battle, as the battle panel leaves the scene.
void openFromLoss(BookGame& b) {
  b.m().stage = code::kBattle;
  b.m().sge0 = true;
  // A battle leaves its dressing standing, so one is put in the scene before the pages open.
  b.scene().instantiate(b.m().content().dagall[2], "dags");
  b.m().openBookFromLoss();
  b.t.frames(1);
}

void openOverview(BookGame& b) {
  b.m().openBookOverview();
  b.t.frames(1);
}

// Gives the x of each object with the tag whose height matches y, which separates number rows
// sharing one tag. The order is that of findTag(), and callers that index the result rely on it
// running from left to right.
std::vector<float> xsAt(BookGame& b, const std::string& tag, float y) {
  std::vector<float> xs;
  for (Obj o : b.all(tag))
    if (std::abs(o.pos().y - y) < 1e-4) xs.push_back(o.pos().x);
  return xs;
}

TEST(FlowerBookOverview, DrawsAtMostEightIconsAndTheFullCount) {
  BookGame b;
  b.m().lockt = 3;
  // One win count per flower kind, 0 to 12. Row 2 exceeds the eight icons a row can hold, and the
  // zeros must draw no icon.
  b.m().amts = {3, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
  openOverview(b);
  EXPECT_EQ(b.m().stage, code::kBook);
  EXPECT_EQ(b.m().ustage, 0);
  EXPECT_TRUE(b.has("bt2"));
  EXPECT_FALSE(b.has("dags0"));
  EXPECT_LT(b.find("bar0").order(), 0);
  EXPECT_LT(b.find("bar1").order(), 0);
  // The total, 14, rules out stray icons in the rows that are not looked at below.
  EXPECT_EQ(b.tagged("sfs"), 3 + 8 + 1 + 2);
  EXPECT_EQ(b.find("bt2/index").order(), 1);  // the table of contents

  struct Row {
    int q;
    float y;
    int icons;
  };
  // Rows 0 to 11 go down in steps of 1.4, so row 11 is at 6.3 - 15.4 = -9.1. Row 12, the big
  // battle's flower, stands above them all at 9.1.
  for (Row r : {Row{0, 6.3f, 3}, Row{2, 3.5f, 8}, Row{11, -9.1f, 1}, Row{12, 9.1f, 2}}) {
    std::vector<float> xs = xsAt(b, "sfs", r.y);
    ASSERT_EQ(static_cast<int>(xs.size()), r.icons) << r.q;
    for (int i = 0; i < r.icons; ++i) EXPECT_NEAR(xs[i], i - 3.4f, 1e-4) << r.q;
  }
  // The count beside row 2 shows all 12 wins: two digits at 7 - 2.8.
  EXPECT_EQ(xsAt(b, "number", 4.2f).size(), 2u);
  EXPECT_EQ(xsAt(b, "number", 8.4f).size(), 1u);
}

TEST(FlowerBookOverview, HintShowsUntilTheFirstWin) {
  for (int lockt : {0, 1}) {
    BookGame b;
    b.m().lockt = lockt;
    openOverview(b);
    EXPECT_EQ(b.has("dags0"), lockt == 0) << lockt;
  }
}

struct PriceCase {
  int kind, cue, score;
  int wp;
  bool replantOffered;
  // How many rewards of 200 cover what the score lacks, rounded up: price 420 with score 100 lacks
  // 320, so 2.
  int adsNeeded;  // 0: no number
};

TEST(FlowerBookPrice, ByKindAndLevelCappedAndFreeAfterTheBackKey) {
  for (PriceCase c :
       {PriceCase{0, -1, 0, 0, true, 0}, PriceCase{0, 5, 0, 150, false, 1},
        PriceCase{0, 5, 150, 150, true, 0}, PriceCase{3, 9, 100, 420, false, 2},
        PriceCase{3, 9, 500, 420, true, 0}, PriceCase{11, 27, 100, 2160, false, 11},
        PriceCase{12, 36, 5000, 3000, true, 0}, PriceCase{12, 40, 0, 3000, false, 15}}) {
    BookGame b;
    // A flower left by the back key still has a level in its record, here 6; the cue of -1 alone
    // makes it free.
    keep(b, {{c.kind, c.cue < 0 ? 6 : c.cue, c.cue}});
    b.m().score = c.score;
    openFromLoss(b);
    std::string what = std::to_string(c.kind) + "/" + std::to_string(c.cue);
    EXPECT_EQ(b.m().wp, c.wp) << what;
    EXPECT_EQ(b.has("bt4"), c.replantOffered) << what;
    // Exactly one of the two buttons stands on a page with a flower: replant when the score covers
    // the price, the ad button otherwise. A score equal to the price is enough.
    EXPECT_EQ(b.has("bt5"), !c.replantOffered) << what;
    // The price is drawn only when it can be paid (and not at all when free).
    EXPECT_EQ(b.tagged("plus") > 0, c.replantOffered && c.wp > 0) << what;
    // At this height stands the number of ads still needed; the price has the tag "plus" and is
    // not caught here.
    std::vector<float> digits = xsAt(b, "number", -6.5f);
    if (c.adsNeeded == 0) {
      EXPECT_TRUE(digits.empty()) << what;
    } else {
      std::string n = std::to_string(c.adsNeeded);
      ASSERT_EQ(digits.size(), n.size()) << what;
      if (n.size() == 2) {
        // Two digits sit 0.6 apart around x = 4, where a single digit would stand.
        EXPECT_NEAR(digits[0], 3.7f, 1e-4);
        EXPECT_NEAR(digits[1], 4.3f, 1e-4);
      } else {
        EXPECT_NEAR(digits[0], 4.f, 1e-4);
      }
    }
  }
}

TEST(FlowerBookPage, ShowsTheKeptStageAndSizeAsASilhouette) {
  // A stage lasts four levels up to stage 6, which takes all the rest. Level 7 is stage 1 with 3
  // steps of growth; level 40 is stage 6 with 40 - 24 = 16 steps.
  struct Case {
    int kind, level, stage, steps;
  };
  for (Case c : {Case{0, 1, 0, 1}, Case{3, 7, 1, 3}, Case{5, 24, 6, 0}, Case{2, 26, 6, 2},
                 Case{12, 5, 1, 1}, Case{12, 40, 6, 16}}) {
    BookGame b;
    keep(b, {{c.kind, c.level, c.level}});
    b.m().score = 5000;
    openFromLoss(b);
    const MainC& m = b.m();
    std::string what = std::to_string(c.kind) + "/" + std::to_string(c.level);
    EXPECT_EQ(m.levels, c.level) << what;
    EXPECT_EQ(m.fl, c.stage) << what;
    Obj pot = b.find("flored");
    Obj flower = b.find("flored/flor0" + std::to_string(c.stage));
    ASSERT_TRUE(pot && flower) << what;
    EXPECT_LT(pot.find("nm5").order(), 0) << what;
    // florx[0] is the pot, so the template of stage n is florx[n + 1]. Its scale is the size at
    // the start of the stage, and yl[n] is added for each level within it.
    float base = m.content().florx[c.stage + 1]->scale.x;
    EXPECT_NEAR(m.scalea, base + c.steps * m.yl[c.stage], 1e-5) << what;
    EXPECT_EQ(flower.picture(), m.flowerPicture(c.kind, c.stage)) << what;
    // Black at 0.84 opacity makes the silhouette; the replant has to turn the pot white again.
    for (Obj o : {pot, flower}) EXPECT_EQ(o.color(), (Color{0, 0, 0, 0.84f})) << what;
    EXPECT_NEAR(flower.pos().z, 10, 1e-5) << what;
    // From stage 2 on, the big battle's flower has a page position of its own.
    if (c.kind == 12 && c.stage >= 2) {
      EXPECT_NEAR(pot.pos().x, 0.94f, 1e-5);
      EXPECT_NEAR(pot.pos().y, 7.7f, 1e-5);
    } else {
      Vec3 p0 = pot.pos(), f0 = flower.pos();
      EXPECT_NEAR(f0.x, p0.x, 1e-5) << what;
      EXPECT_NEAR(f0.y, p0.y + 0.28f, 1e-5) << what;
    }
  }
}

TEST(FlowerBookPage, FlowerBreathesShrinkingFirst) {
  BookGame b;
  keep(b, {{1, 9, 9}});  // stage 2
  b.m().score = 5000;
  b.m().stage = code::kBattle;
  // Opened directly, because openFromLoss() also runs a frame and the flower would already have
  // shrunk by one step.
  b.m().openBookFromLoss();
  const float base = b.m().scalea, step = b.m().ul[2];
  Obj flower = b.find("flored/flor02");
  // Half a breath is 50 frames of shrinking by ul[2] each; the next 50 bring the flower back to
  // its base size, and frame 101 starts shrinking again.
  b.t.frames(50);
  EXPECT_NEAR(flower.scale().x, base - 50 * step, 1e-4);
  b.t.frames(50);
  EXPECT_NEAR(flower.scale().x, base, 1e-4);
  EXPECT_NEAR(flower.scale().y, base, 1e-4);
  b.t.frames(1);
  EXPECT_NEAR(flower.scale().x, base - step, 1e-4);
}

TEST(FlowerBookPages, TurnWithOneTwoAndThreeKeptFlowers) {
  for (int kept = 1; kept <= 3; ++kept) {
    BookGame b;
    keep(b, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}});
    b.m().flors.resize(kept);
    b.m().cues.resize(kept);
    b.m().score = 5000;
    openFromLoss(b);
    const int clicks = b.t.clicks();
    std::string what = std::to_string(kept) + " kept";
    for (int page = 1; page <= kept; ++page) {
      EXPECT_EQ(b.m().florpage, page) << what;
      EXPECT_EQ(b.m().levels, page) << what;  // each record's own flower
      EXPECT_TRUE(b.has("bt3")) << what;
      EXPECT_EQ(b.has("bt2"), page < kept) << what << " page " << page;
      if (page < kept) {
        EXPECT_LT(b.find("bt2/index").order(), 0) << what;  // only the overview shows it
      }
      EXPECT_TRUE(b.has("bt4")) << what;
      if (page < kept) b.t.tap(kNext);
    }
    // Only one pot and one replant button after the turns.
    int pots = 0, buttons = 0;
    std::vector<ObjectInfo> objs;
    b.scene().dump(objs);
    for (auto& o : objs) {
      pots += o.obj.name() == "flored";
      buttons += o.obj.name() == "bt4";
    }
    EXPECT_EQ(pots, 1) << what;
    EXPECT_EQ(buttons, 1) << what;
    // Back through the pages; on page 1 "bt3" leads to the overview.
    for (int page = kept; page >= 2; --page) {
      b.t.tap(kBack);
      EXPECT_EQ(b.m().florpage, page - 1) << what;
      EXPECT_TRUE(b.has("bt2")) << what;
    }
    b.t.tap(kBack);
    EXPECT_EQ(b.t.clicks() - clicks, 2 * kept - 1) << what << ": every turn and the way back";
    EXPECT_EQ(b.m().ustage, 0) << what;
    EXPECT_FALSE(b.has("flored") || b.has("bt3") || b.has("bt4") || b.has("dags"));
    EXPECT_TRUE(b.has("bt2"));
    EXPECT_FLOAT_EQ(b.m().scalea, 0.64f);
    EXPECT_EQ(b.tagged("plus"), 0);
  }
}

TEST(FlowerBookPages, OverviewOpensThePagesEmptyOrAtPageOne) {
  for (int kept : {0, 1, 2}) {
    BookGame b;
    b.m().lockt = 0;
    keep(b, {{4, 8, 8}, {5, 9, -1}});
    b.m().flors.resize(kept);
    b.m().cues.resize(kept);
    b.m().amts[0] = 2;
    openOverview(b);
    const int clicks = b.t.clicks();
    b.t.tap(kNext);
    std::string what = std::to_string(kept) + " kept";
    EXPECT_EQ(b.t.clicks(), clicks + 1) << what;
    EXPECT_EQ(b.m().ustage, 1) << what;
    EXPECT_EQ(b.tagged("sfs"), 0) << what;
    EXPECT_EQ(b.find("bar0").order(), 2) << what;
    EXPECT_TRUE(b.has("bt3") && b.has("dags")) << what;
    EXPECT_EQ(b.m().florpage, kept ? 1 : 0) << what;
    EXPECT_EQ(b.has("dags0"), kept == 0) << what;
    EXPECT_EQ(b.has("flored"), kept > 0) << what;
    EXPECT_EQ(b.has("bt2"), kept > 1) << what;
  }
}

TEST(FlowerBookPages, EmptyPagesAnswerOnlyTheBackButton) {
  BookGame b;
  b.m().score = 0;
  openFromLoss(b);
  EXPECT_TRUE(b.has("bt3"));
  for (const char* absent : {"bt2", "bt4", "bt5", "flored", "dags0"})
    EXPECT_FALSE(b.has(absent)) << absent;
  EXPECT_EQ(b.m().florpage, 0);
  const int clicks = b.t.clicks();
  for (Vec2 p : {kNext, Vec2{0, -6.5f}, Vec2{0.9f, -6.5f}}) b.t.tap(p);
  EXPECT_EQ(b.m().ustage, 1);
  EXPECT_EQ(b.m().stage, code::kBook);
  EXPECT_EQ(b.t.clicks(), clicks) << "no button there answers";
  b.t.tap(kBack);
  EXPECT_EQ(b.t.clicks(), clicks + 1);
  EXPECT_EQ(b.m().ustage, 0);
  EXPECT_TRUE(b.has("bt2"));
}

TEST(FlowerBookBackKey, LeavesEitherViewForTheMenu) {
  for (int view : {0, 1}) {
    BookGame b;
    // Chosen so that there is much to clear away: two flowers give a next button, a price of 150
    // with no score gives the ad button, and the wins and lockt 0 give the overview its icons and
    // hint.
    keep(b, {{0, 5, 5}, {2, 3, 3}});
    b.m().score = 0;
    b.m().amts[1] = 4;
    b.m().lockt = 0;
    if (view == 0)
      openOverview(b);
    else
      openFromLoss(b);
    b.t.back();
    std::string what = view ? "pages" : "overview";
    EXPECT_EQ(b.m().stage, code::kMenu) << what;
    for (const char* gone : {"bt2", "bt3", "bt4", "bt5", "flored", "dags", "dags0"})
      EXPECT_FALSE(b.has(gone)) << what << " " << gone;
    EXPECT_EQ(b.tagged("sfs"), 0) << what;
    EXPECT_EQ(b.tagged("plus"), 0) << what;
    EXPECT_EQ(b.find("bar0").order(), 2) << what;
    EXPECT_EQ(b.find("bar1").order(), 2) << what;
    EXPECT_FLOAT_EQ(b.m().scalea, 0.64f) << what;
    EXPECT_EQ(b.m().flors.size(), 2u) << what;  // nothing is lost by leaving
  }
}

TEST(FlowerBookAds, TappingTheAdButtonShowsAnAdOrTheNotice) {
  for (bool fill : {true, false}) {
    BookGame b;
    b.t.ads.setFill(fill ? AdFill::Fill : AdFill::None);
    keep(b, {{0, 5, 5}});
    b.m().score = 0;
    openFromLoss(b);
    ASSERT_TRUE(b.has("bt5"));
    const int clicks = b.t.clicks();
    b.t.tap(at(b, "bt5"));
    EXPECT_EQ(b.t.clicks(), clicks + 1);
    EXPECT_EQ(b.t.ads.covering(), fill);
    if (fill) b.t.ads.tick();  // the viewer watches it to the end
    b.t.frames(1);
    EXPECT_EQ(b.m().score, fill ? 200 : 0);
    EXPECT_EQ(b.has("xgs"), !fill);
    // A reward that pays the price swaps the ad button for the replant button and shows the
    // price; the ads-needed number goes.
    EXPECT_EQ(b.has("bt4"), fill);
    EXPECT_EQ(b.has("bt5"), !fill);
    EXPECT_EQ(b.tagged("plus") > 0, fill);
    EXPECT_EQ(xsAt(b, "number", -6.5f).empty(), fill);
  }
}

TEST(FlowerBookAds, RewardThatStillFallsShortKeepsTheAdButton) {
  BookGame b;
  keep(b, {{11, 27, 27}});  // 2160
  b.m().score = 100;
  openFromLoss(b);
  // Calls the ad's close handler directly, with true for an earned reward. The score becomes 300,
  // leaving 2160 - 300 = 1860, and 1860 / 200 = 9.3 rounds up to 10 ads.
  b.m().OnAdClose("", "", true);
  b.t.frames(1);
  EXPECT_EQ(b.m().score, 300);
  EXPECT_TRUE(b.has("bt5"));
  EXPECT_FALSE(b.has("bt4"));
  EXPECT_EQ(xsAt(b, "number", -6.5f).size(), 2u);  // 10 more
}

TEST(FlowerBookAds, RewardWithNoPageShownReadsNoRecord) {
  BookGame b;
  b.m().score = 0;
  openFromLoss(b);  // nothing kept: no page
  b.m().OnAdClose("", "", true);
  b.t.frames(1);
  // The reward counts even with no page open. florpage is 0 then, so there is no record to price
  // again and wp stays 0.
  EXPECT_EQ(b.m().score, 200);
  EXPECT_EQ(b.m().wp, 0);
  EXPECT_EQ(b.tagged("plus"), 0);
}

TEST(FlowerBookReplant, PaysAndHandsThePotToTheBattle) {
  struct Case {
    int kind, level, stage;
  };
  for (Case c : {Case{2, 3, 0}, Case{12, 26, 6}}) {
    BookGame b;
    if (c.kind == 12) b.own(testing::fullCollection());
    keep(b, {{c.kind, c.level, c.level}, {0, 1, -1}});
    b.m().score = 5000;
    b.m().scos = 5000;
    openFromLoss(b);
    MainC& m = b.m();
    const int price = m.wp;
    const float kept = m.scalea;
    const Obj pageDressing = b.find("dags");
    b.t.frames(7);  // the page breathes meanwhile
    const int clicks = b.t.clicks();
    b.t.tap(at(b, "bt4"));
    std::string what = std::to_string(c.kind) + "/" + std::to_string(c.level);
    EXPECT_EQ(b.t.clicks(), clicks + 1) << what;

    EXPECT_EQ(m.score, 5000 - price) << what;
    EXPECT_EQ(m.scos, 5000 - price) << what;
    Obj pot = b.find("flor");
    ASSERT_TRUE(pot) << what;
    EXPECT_FALSE(b.has("flored")) << what;
    EXPECT_NEAR(pot.pos().x, 0, 1e-5);
    EXPECT_NEAR(pot.pos().y, -5, 1e-5);
    EXPECT_EQ(pot.find("nm5").order(), 10) << what;
    EXPECT_EQ(pot.color(), (Color{1, 1, 1, 1})) << what;
    Obj flower = pot.find("flor0" + std::to_string(c.stage));
    EXPECT_TRUE(m.objs == flower) << what;
    EXPECT_NEAR(flower.scale().x, kept, 1e-5) << what;
    EXPECT_NEAR(flower.color().a, std::min(1.f, (55 - c.level) * 0.02f), 1e-5) << what;
    EXPECT_EQ(m.levels, c.level) << what;
    EXPECT_EQ(m.fl, c.stage) << what;
    EXPECT_FLOAT_EQ(m.scalea, kept) << what;
    EXPECT_TRUE(b.has("vs00")) << what;
    for (const char* gone : {"bt2", "bt3", "bt4"}) EXPECT_FALSE(b.has(gone)) << gone;
    EXPECT_FALSE(pageDressing) << what;  // the battle brings its own
    EXPECT_EQ(b.tagged("plus"), 0) << what;
    // The record is gone; the other kept flower stays.
    ASSERT_EQ(m.flors.size(), 1u) << what;
    EXPECT_EQ(m.flors[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(m.cues, (std::vector<int>{-1}));
    EXPECT_EQ(xsAt(b, "number", 8.8f).size(), std::to_string(m.score).size()) << what;

    if (c.kind == 12) {
      EXPECT_EQ(m.stage, code::kVersus);
      EXPECT_EQ(m.s, 48);
      // A full-grown flower: the boss and every figure show its faces.
      EXPECT_LT(b.find("boss0/eye00").order(), 0);
      EXPECT_EQ(b.find("boss0/eye01").order(), 5);
      for (int i = 0; i < 48; ++i) {
        std::string fig = "boys" + std::to_string(i);
        EXPECT_EQ(b.find(fig + "/mou1").order(), 5) << fig;
        EXPECT_LT(b.find(fig + "/mou0").order(), 0) << fig;
      }
    }
  }
}

TEST(FlowerBookReplant, FreeFlowerWithNoScoreShowsAZero) {
  BookGame b;
  keep(b, {{1, 4, -1}});
  b.m().score = 0;
  openFromLoss(b);
  ASSERT_TRUE(b.has("bt4"));
  b.t.tap(at(b, "bt4"));
  EXPECT_EQ(b.m().score, 0);
  // sge together with an empty score ends a battle as lost, so a free replant with score 0 must
  // leave it unset.
  EXPECT_FALSE(b.m().sge);
  std::vector<Obj> digits = b.all("number");
  // A score of zero is still drawn as one digit, and no digit of the page remains beside it.
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_NEAR(digits[0].pos().y, 8.8f, 1e-5);
  EXPECT_TRUE(b.m().flors.empty());
}

TEST(FlowerBookReplant, LastKeptFlowerLeavesAnEmptyBook) {
  BookGame b;
  keep(b, {{0, 2, -1}});
  b.m().score = 10;
  openFromLoss(b);
  b.t.tap(at(b, "bt4"));
  EXPECT_TRUE(b.m().flors.empty() && b.m().cues.empty());
  // The replant has put figures, pot and boss in the scene; they go before the book is opened a
  // second time.
  b.scene().destroyTag("keds");
  b.scene().destroy("flor");
  b.scene().destroy("boss0");
  openFromLoss(b);
  // With the last record used up the pages open in their empty state, on page 0 and with nothing
  // to buy.
  EXPECT_EQ(b.m().florpage, 0);
  EXPECT_FALSE(b.has("flored") || b.has("bt4") || b.has("bt5"));
}

}  // namespace
}  // namespace bp
