/*
 * Checks what the main menu builds for a given state, without tapping anything. The fixture starts
 * the game, removes the "opp" object and sets the menu stage; a test then sets fields such as
 * lockt, chapter or tres, calls menuup or putlocks itself and reads names, places and draw orders
 * back from the scene. An order of -1 means hidden. Tests that go through several cases clear what
 * they built and run a frame before the next one, because objects left over would be found under
 * the same names or tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/lock_grid.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

struct MenuScreen : ::testing::Test {
  void SetUp() override {
    t.start();
    t.scene().destroy("opp");
    t.m().stage = code::kMenu;
    t.frames(1);
  }
  int order(const std::string& path) { return t.scene().find(path).order(); }
  std::string n(const char* prefix, int i) { return prefix + std::to_string(i); }

  // The garden owns the gate and treasure templates; stand-ins keep these tests about the
  // menu's own rules.
  void standInGardenTemplates() {
    // The templates are changed in a copy of the content that this game then uses. This has to
    // happen before menuup, which makes the gate and treasures from them.
    Content& c = probe::ownContent(*t.game);
    c.gate = makeTemplate(probe::obj("gate"));
    for (int i = 0; i < 7; ++i) {
      ObjectDesc tr = probe::obj("tr");
      // The tag is what the tests list the displays by. The names they expect, such as "tr00",
      // come from the menu when it makes each copy and not from the template.
      tr.tag = "locked";
      if (i == 6) tr.children.push_back(probe::obj("tr62", {0, 1, 0}));
      c.trs[i] = makeTemplate(tr);
    }
    ObjectDesc content = probe::obj("tr7");
    content.tag = "locked";
    c.trs[7] = makeTemplate(content);
  }

  TestGame t;
};

TEST_F(MenuScreen, NamesOfPagesNotWonStayHidden) {
  // Covers no page won, some, all but one and all twelve. With lockt at 5, pages 0 to 4 show ming
  // and hide wen, and pages 5 to 11 do the opposite.
  for (int lockt : {0, 5, 11, 12}) {
    SCOPED_TRACE(lockt);
    t.m().lockt = lockt;
    t.m().menuup();
    for (int a = 0; a < 12; ++a) {
      bool won = a < lockt;
      EXPECT_EQ(order(n("menu/wen", a)), won ? -1 : 9) << a;
      EXPECT_GE(order(n("menu/ming", a)), won ? 2 : -1) << a;
      if (!won) {
        EXPECT_EQ(order(n("menu/ming", a)), -1) << a;
      }
    }
    t.m().menudown();
    t.frames(1);
    EXPECT_FALSE(t.scene().find("menu"));
  }
}

TEST_F(MenuScreen, ChapterDecorations) {
  standInGardenTemplates();
  struct Case {
    int chapter;
    int md;  // -1: the template's hidden order
    bool ptn0, gate, mfHidden;
  };
  // md is shown in chapters 0 and 1, ptn0 only in chapter 1. Chapter 2 hides md and mf and has the
  // gate instead.
  for (Case k : {Case{0, 6, false, false, false}, Case{1, 6, true, false, false},
                 Case{2, -1, false, true, true}}) {
    SCOPED_TRACE(k.chapter);
    t.m().chapter = k.chapter;
    t.m().menuup();
    EXPECT_EQ(order("menu/md"), k.md);
    EXPECT_EQ(static_cast<bool>(t.scene().find("ptn0")), k.ptn0);
    EXPECT_EQ(static_cast<bool>(t.scene().find("gate")), k.gate);
    if (k.mfHidden)
      EXPECT_EQ(order("menu/mf"), -1);
    else
      EXPECT_GE(order("menu/mf"), 2);
    // menudown has to take away ptn0 and the gate too, although neither is looked up under "menu".
    t.m().menudown();
    t.frames(1);
    for (const char* gone : {"menu", "ptn0", "gate"}) EXPECT_FALSE(t.scene().find(gone)) << gone;
  }
}

TEST_F(MenuScreen, FoundTreasuresAndTheOpenChest) {
  standInGardenTemplates();
  MainC& m = t.m();
  m.chapter = 2;
  struct Case {
    std::vector<int> tres;
    bool islag;
    std::vector<std::string> made;
  };
  // tres lists the treasures still to be found, so {2, 5} makes displays for the other five, in
  // rising order. islag adds tr70, the content of the open chest. The comparison includes the
  // order of creation.
  const std::vector<Case> cases = {
      {{0, 1, 2, 3, 4, 5, 6}, false, {}},
      {{2, 5}, false, {"tr00", "tr10", "tr30", "tr40", "tr60"}},
      {{2, 5}, true, {"tr00", "tr10", "tr30", "tr40", "tr60", "tr70"}},
      {{}, true, {"tr00", "tr10", "tr20", "tr30", "tr40", "tr50", "tr60", "tr70"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::PrintToString(k.tres) + (k.islag ? " open" : " closed"));
    m.tres = k.tres;
    m.islag = k.islag;
    m.menuup();
    std::vector<std::string> made;
    for (Obj o : probe::live(*t.game, "locked")) made.push_back(o.name());
    EXPECT_EQ(made, k.made);
    EXPECT_TRUE(t.scene().find("gate"));
    if (t.scene().find("tr60")) {
      // The lid of an open chest is 0.3 lower than the template has it.
      EXPECT_FLOAT_EQ(t.scene().find("tr60/tr62").pos().y, k.islag ? 0.7f : 1.f);
    }
    m.menudown();
    t.frames(1);
    EXPECT_TRUE(probe::live(*t.game, "locked").empty());
  }
}

TEST_F(MenuScreen, PutlocksLaysIconsOverTheLockedButtons) {
  for (int unlocked : {0, 1, 3, 11, 12, 13}) {
    SCOPED_TRACE(unlocked);
    t.m().putlocks(unlocked);
    std::vector<Obj> icons = probe::live(*t.game, "locked");
    // One icon for each page still locked: 3 unlocked leaves 9 and 11 leaves 1. From 12 upwards
    // there are none, so 13 must not give a negative count.
    const int expected = unlocked >= 12 ? 0 : 12 - unlocked;
    ASSERT_EQ(static_cast<int>(icons.size()), expected);
    for (int k = 0; k < expected; ++k) {
      EXPECT_EQ(icons[k].name(), "lock0" + std::to_string(k));
      Vec2 at = lockGridPos(k);
      // Icons are filled from place 0 however many there are, so unlocking a page removes the icon
      // with the highest number.
      EXPECT_FLOAT_EQ(icons[k].pos().x, at.x);
      EXPECT_FLOAT_EQ(icons[k].pos().y, at.y);
      EXPECT_GE(icons[k].find("lock1").order(), 2);
      EXPECT_EQ(icons[k].find("lock2").order(), -1);
    }
    // putlocks is called again for the next case, and icons left from this one would be counted
    // along with the new ones.
    t.scene().destroyTag("locked");
    t.frames(1);
  }
}

TEST_F(MenuScreen, LockGridPlacesAndNames) {
  // Places run from right to left, four to a row, and the rows are 2.12 apart: 0 is at x 3.25 and
  // 3 at -3.47, 4 begins the row at 2.62 + 2.12 = 4.74, and 11 ends the row at 6.86.
  EXPECT_FLOAT_EQ(lockGridPos(0).x, 3.25f);
  EXPECT_FLOAT_EQ(lockGridPos(0).y, 2.62f);
  EXPECT_FLOAT_EQ(lockGridPos(3).x, -3.47f);
  EXPECT_FLOAT_EQ(lockGridPos(4).y, 4.74f);
  EXPECT_FLOAT_EQ(lockGridPos(11).x, -3.47f);
  EXPECT_FLOAT_EQ(lockGridPos(11).y, 6.86f);
  EXPECT_EQ(lockName(10), "lock010");
}

TEST_F(MenuScreen, EachBattleButtonSitsUnderItsLockIcon) {
  t.m().menuup();
  t.m().putlocks(0);
  for (int p = 1; p <= 12; ++p) {
    Obj button = t.scene().find(n("menu/f", p));
    // Pages and icons are numbered in opposite directions: page 1 lies under icon 11 and page 12
    // under icon 0. Changing one numbering without the other would put locks over the wrong pages.
    Obj icon = t.scene().find(lockName(12 - p));
    ASSERT_TRUE(button) << p;
    EXPECT_EQ(button.shape(), Shape::Circle);
    EXPECT_FLOAT_EQ(button.pos().x, icon.pos().x) << p;
    EXPECT_FLOAT_EQ(button.pos().y, icon.pos().y) << p;
    // The icon hides the button while the page is locked.
    EXPECT_GT(icon.order(), button.order());
  }
  for (const char* b : {"menu/b0", "menu/b1", "menu/b2"})
    EXPECT_EQ(t.scene().find(b).shape(), Shape::Box) << b;
}

}  // namespace
}  // namespace bp
