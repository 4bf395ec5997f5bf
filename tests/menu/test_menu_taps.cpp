#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/lock_grid.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

struct MenuTaps : ::testing::Test {
  void SetUp() override {
    // Stand-ins for templates other screens own, so each check sees what the tap made.
    Content& c = probe::ownContent(*t.game);
    ObjectDesc vsb = probe::obj("vsbol");
    // Twelve children, hidden at order -1, one for each page. A battle has to raise the one for
    // its page, which shows which button was understood.
    for (int p = 1; p <= 12; ++p)
      vsb.children.push_back(probe::obj("s" + std::to_string(p), {}, -1));
    c.vsb = makeTemplate(vsb);
    c.vsa = makeTemplate(probe::obj("vs00"));
    ObjectDesc gate = probe::obj("gate", {0, -0.35f, 0});
    gate.collider.shape = Shape::Polygon;
    gate.collider.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    gate.collider.trigger = true;
    c.gate = makeTemplate(gate);
    for (int i = 0; i < 7; ++i) {
      ObjectDesc tr = probe::obj("tr", {-3.5f, -0.4f, 0});
      tr.tag = "locked";
      // Only display 6, the chest, gets a collider, so a tap on a treasure can be answered by the
      // chest alone. Its child is the lid that moves.
      if (i == 6) {
        tr.collider = tapBox({1.5f, 1.5f});
        tr.children.push_back(probe::obj("tr62", {0, 0.5f, 0}));
      }
      c.trs[i] = makeTemplate(tr);
    }
    ObjectDesc chest = probe::obj("tr7");
    chest.tag = "locked";
    c.trs[7] = makeTemplate(chest);
    t.start();
  }
  void toMenu() { probe::onMenu(t); }
  Vec2 centre(const std::string& path) { return xy(t.scene().find(path).pos()); }
  // A button's place is taken from the lock icon that covers it, counted from the other end: page
  // 1 uses place 11.
  Vec2 button(int p) { return lockGridPos(12 - p); }
  bool menuShown() { return static_cast<bool>(t.scene().find("menu")); }

  TestGame t;
};

struct MenuLeaveButtons : MenuTaps, ::testing::WithParamInterface<const char*> {};

TEST_P(MenuLeaveButtons, LeaveTheMenu) {
  toMenu();
  t.tap(centre(GetParam()));
  EXPECT_FALSE(menuShown());
  for (int k = 0; k <= 10; ++k)  // menudown took the menu's lock icons
    EXPECT_FALSE(t.scene().find(lockName(k))) << k;
  EXPECT_FALSE(t.scene().find("vs00"));
  EXPECT_FALSE(t.ads.covering());
  EXPECT_EQ(t.m().lockm, 1);
  EXPECT_EQ(t.clicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(ListAndBook, MenuLeaveButtons, ::testing::Values("menu/b0", "menu/b1"),
                         [](const auto& info) {
                           return std::string(info.param) == "menu/b0" ? "List" : "Book";
                         });

TEST_F(MenuTaps, AdButtonShowsAnAdOrTheNotice) {
  toMenu();
  t.tap(centre("menu/b2"));
  EXPECT_TRUE(t.ads.covering());
  EXPECT_EQ(t.clicks(), 1);
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(t.m().stage, code::kMenu);
  t.ads.tick();  // watched to the end
  t.frames(1);
  EXPECT_EQ(t.m().score, 400);
  EXPECT_EQ(t.m().kgad, 1);
  std::vector<probe::Digit> d = probe::digits(*t.game, "number", t.game->content->scores);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].value * 100 + d[1].value * 10 + d[2].value, 400);

  t.ads.setFill(AdFill::None);
  t.tap(centre("menu/b2"));
  EXPECT_FALSE(t.ads.covering());
  EXPECT_TRUE(t.scene().find("xgs"));
  EXPECT_EQ(t.m().score, 400);
  EXPECT_EQ(t.m().stage, code::kMenu);
  // The notice goes by itself.
  t.frames(150);
  EXPECT_FALSE(t.scene().find("xgs"));
}

TEST_F(MenuTaps, GardenGateOnlyInChapterTwo) {
  t.m().chapter = 1;
  toMenu();
  t.scene().instantiate(t.game->content->gate, "gate");  // even if one were there
  t.tap({0, -0.35f});
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(t.clicks(), 0);
  t.scene().destroy("gate");
  t.m().menudown();
  t.frames(1);

  t.m().chapter = 2;
  toMenu();
  ASSERT_TRUE(t.scene().find("gate"));
  t.tap({0, -0.35f});
  EXPECT_FALSE(menuShown());
  EXPECT_FALSE(t.scene().find("gate"));
  EXPECT_EQ(t.clicks(), 1);
}

TEST_F(MenuTaps, TreasureChestOpensAndClosesOnlyWhenAllAreFound) {
  MainC& m = t.m();
  m.chapter = 2;
  m.tres = {3};
  toMenu();
  ASSERT_TRUE(t.scene().find("tr60"));
  t.tap(centre("tr60"));
  EXPECT_FALSE(m.islag);  // a treasure is still missing: the chest does not answer
  EXPECT_EQ(t.clicks(), 0);
  m.menudown();
  t.frames(1);

  m.tres.clear();
  toMenu();
  const float closedY = t.scene().find("tr60/tr62").pos().y;
  t.tap(centre("tr60"));
  EXPECT_TRUE(m.islag);
  EXPECT_FLOAT_EQ(t.scene().find("tr60/tr62").pos().y, closedY - 0.3f);
  EXPECT_TRUE(t.scene().find("tr70"));
  EXPECT_TRUE(menuShown());
  EXPECT_EQ(t.clicks(), 1);
  // Rebuilt while open: the chest is still open.
  m.menudown();
  t.frames(1);
  toMenu();
  EXPECT_FLOAT_EQ(t.scene().find("tr60/tr62").pos().y, closedY - 0.3f);
  t.tap(centre("tr60"));
  EXPECT_FALSE(m.islag);
  EXPECT_FLOAT_EQ(t.scene().find("tr60/tr62").pos().y, closedY);
  EXPECT_FALSE(t.scene().find("tr70"));
}

struct MenuBattleButtons : MenuTaps, ::testing::WithParamInterface<int> {};

TEST_P(MenuBattleButtons, UnlockedButtonStartsTheBattle) {
  const int p = GetParam();
  MainC& m = t.m();
  m.lockn = 3;
  m.lockm = 1;
  toMenu();
  m.levels = 7;
  t.tap(button(p));
  EXPECT_FALSE(menuShown());
  EXPECT_TRUE(t.scene().find("vs00"));
  for (int s = 1; s <= 12; ++s)
    EXPECT_EQ(t.scene().find("vsbol/s" + std::to_string(s)).order(), s == p ? 4 : -1) << s;
  EXPECT_EQ(m.levels, 0);
  EXPECT_EQ(m.lockm, 3);
  EXPECT_EQ(t.clicks(), 1);
  // The score moved to the battle's place in the same frame.
  std::vector<probe::Digit> d = probe::digits(*t.game, "number", t.game->content->scores);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_FLOAT_EQ(d[0].x, -0.66f);
  EXPECT_FLOAT_EQ(d[2].x, 0.66f);
  EXPECT_FLOAT_EQ(d[1].y, 8.8f);
  EXPECT_FALSE(m.sge);
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuBattleButtons, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

TEST_F(MenuTaps, LockedButtonsAndEmptyPlacesDoNothing) {
  MainC& m = t.m();
  m.lockn = 3;
  toMenu();
  const size_t objects = t.scene().liveCount();
  std::vector<Vec2> misses = {button(4), button(12), {0, -8.9f}, {4.9f, -1.2f}, {-5.2f, 8.9f}};
  for (Vec2 p : misses) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    t.tap(p);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(m.stage, code::kMenu);
    EXPECT_EQ(m.lockm, 1);
    EXPECT_EQ(t.scene().liveCount(), objects);
    EXPECT_EQ(t.clicks(), 0) << "nothing answered";
  }
}

TEST_F(MenuTaps, ScoreZeroShowsALoneZeroAndDoesNotGoBroke) {
  MainC& m = t.m();
  m.score = 0;
  m.scos = 0;
  toMenu();
  t.tap(button(1));
  std::vector<probe::Digit> d = probe::digits(*t.game, "number", t.game->content->scores);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].value, 0);
  // A single digit is centred, so it stands at x 0 where the middle one of three would be.
  EXPECT_FLOAT_EQ(d[0].x, 0);
  EXPECT_FLOAT_EQ(d[0].y, 8.8f);
  // A battle may be entered with nothing left: neither sge nor the kgbk count reacts to a score of
  // zero at this point.
  EXPECT_FALSE(m.sge);
  EXPECT_EQ(m.kgbk, 0);
}

// The hit areas are tested in a fixed order: a gate over everything still loses to the three
// menu buttons and wins over the battle buttons.
TEST_F(MenuTaps, HitAreasAreTestedInOrder) {
  Content& c = probe::ownContent(*t.game);
  ObjectDesc gate = probe::obj("gate");
  gate.collider.shape = Shape::Polygon;
  // Twelve by twenty units around the middle, so the gate lies under each point tapped here and
  // only the order of the tests can decide who answers.
  gate.collider.points = {{-6, -10}, {6, -10}, {6, 10}, {-6, 10}};
  gate.collider.trigger = true;
  c.gate = makeTemplate(gate);
  MainC& m = t.m();
  m.chapter = 2;
  m.tres.clear();  // the chest answers too, but after the gate
  toMenu();
  // With no ad available the button gives the notice and nothing covers the screen, so the same
  // menu can take the second tap.
  t.ads.setFill(AdFill::None);
  t.tap(centre("menu/b2"));
  EXPECT_TRUE(t.scene().find("xgs"));
  EXPECT_TRUE(menuShown());
  t.tap(button(1));
  EXPECT_FALSE(menuShown());
  EXPECT_FALSE(t.scene().find("vs00"));  // the garden, not a battle
  EXPECT_EQ(m.lockm, 1);
}

TEST_F(MenuTaps, BackKeySavesEverythingThenQuits) {
  MainC& m = t.m();
  toMenu();
  // These fields are changed after the menu is up, without going through any game action, so the
  // store can learn the new values only from the save made by the back key.
  m.score = 345;
  m.lockt = 2;
  m.rn = {5, 0, 1};
  t.back();
  EXPECT_TRUE(t.app.quitRequested);
  EXPECT_EQ(t.store.get("score"), 345);
  EXPECT_EQ(t.store.get("lockt"), 2);
  // The list is stored as its length under rnc and its entries under rn0, rn1 and so on: {5, 0, 1}
  // gives rnc 3 and rn0 5.
  EXPECT_EQ(t.store.get("rnc"), 3);
  EXPECT_EQ(t.store.get("rn0"), 5);
  EXPECT_EQ(t.store.get("firsttime"), 1);
  EXPECT_TRUE(t.store.has("kgbk"));
}

}  // namespace
}  // namespace bp
