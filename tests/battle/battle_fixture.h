// A game put into a battle the way the menu's battle button does it, and small readers for
// the battle's scene objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/game.h"
#include "tests/support/test_game.h"

namespace bp::battle_test {

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override { t.start(); }

  MainC& m() { return t.m(); }
  Scene& scene() { return t.scene(); }
  Game& game() { return *t.game; }
  const Content& content() { return *t.game->content; }

  // The battle button of page p: the versus objects, wars, a fresh flower.
  void startBattle(int p) {
    scene().instantiate(content().vsb, "vsbol");
    scene().find("vsbol/s" + std::to_string(p)).setOrder(4);
    scene().instantiate(content().vsa, "vs00");
    m().wars(p);
    m().levels = 0;
    m().lockm = m().lockn;
    scene().destroyTag("number");
    m().sge = true;  // the score moves to the battle's place
  }
  // The collection the battle draws from.
  void own(std::vector<int> ids) {
    m().rn = ids;
    m().rf = ids;
  }
  // Through the 100-frame versus intro into play.
  void startPlaying(int p) {
    startBattle(p);
    t.frames(100);
  }

  Obj figure(int i) { return scene().find(figureName(i)); }
  int order(const std::string& path) { return scene().find(path).order(); }

  testing::TestGame t;
};

// Expect two vectors to be equal within float round-off.
inline void expectNear(Vec2 got, Vec2 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace bp::battle_test
