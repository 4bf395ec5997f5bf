#include <gtest/gtest.h>

#include <string>

#include "menu/lock_grid.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

// Back from a battle that unlocked page 3: the menu is built with the icons of lockm = 2.
struct LockAnimation : ::testing::Test {
  void SetUp() override {
    t.start();
    MainC& m = t.m();
    t.scene().destroy("opp");
    m.lockn = 3;
    m.lockm = 2;
    m.stage = code::kLockAnim;
    m.menuup();
    m.sge0 = true;
    m.putlocks(m.lockm);
  }
  void until(int f) {
    t.frames(f - frame);
    frame = f;
  }
  Obj icon() { return t.scene().find(lockName(9)); }

  TestGame t;
  int frame = 0;
};

TEST_F(LockAnimation, OpensAtThirtyFadesFromSeventyOneGoneAt121) {
  MainC& m = t.m();
  const int closedOrder = icon().find("lock1").order();
  until(29);
  EXPECT_EQ(icon().find("lock1").order(), closedOrder);
  EXPECT_EQ(icon().find("lock2").order(), -1);
  until(30);
  EXPECT_EQ(icon().find("lock1").order(), -1);
  EXPECT_EQ(icon().find("lock2").order(), 11);
  EXPECT_FLOAT_EQ(m.upd, 1);
  until(70);
  EXPECT_FLOAT_EQ(icon().color().a, 1);
  until(71);
  EXPECT_NEAR(icon().color().a, 0.98f, 1e-6);
  EXPECT_NEAR(icon().find("lock2").color().a, 0.98f, 1e-6);
  until(120);
  ASSERT_TRUE(icon());
  EXPECT_EQ(m.stage, code::kLockAnim);
  EXPECT_LT(icon().color().a, 0.02f);
  until(121);
  EXPECT_FALSE(icon());
  EXPECT_EQ(m.stage, code::kMenu);
  EXPECT_EQ(m.wtalk, 0);
  // The other icons stay closed.
  EXPECT_EQ(probe::live(*t.game, "locked").size(), 9u);
  // The score is shown through the animation.
  EXPECT_EQ(probe::digits(*t.game, "number", t.game->content->scores).size(), 3u);
}

TEST_F(LockAnimation, TapsAndBackKeyWaitForTheMenu) {
  MainC& m = t.m();
  const Vec2 newButton = lockGridPos(9);  // page 3
  for (int f = 1; f <= 121; ++f) {
    if (f % 2)
      t.tap(newButton);
    else
      t.back();
  }
  frame = 121;
  EXPECT_EQ(m.stage, code::kMenu);
  EXPECT_TRUE(t.scene().find("menu"));
  EXPECT_FALSE(t.app.quitRequested);
  EXPECT_EQ(m.lockm, 2);
  // The first tap that counts comes in the next frame.
  t.tap(newButton);
  EXPECT_FALSE(t.scene().find("menu"));
  EXPECT_EQ(m.lockm, 3);
}

}  // namespace
}  // namespace bp
