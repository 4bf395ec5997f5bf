// A new player's first battle, from the menu: it can be won by keeping the pot out of the way
// and catching both figures, and it can be lost, after which retry starts it again.
#include <algorithm>
#include <cmath>

#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

class Journey : public BattleTest {
 protected:
  void toMenu() {
    for (int f = 0; f < 2000 && m().stage != code::kMenu; ++f) t.frames(1);
    ASSERT_EQ(m().stage, code::kMenu);
  }
  void tapBattleOne() {
    Obj button = scene().find("menu/f1");
    ASSERT_TRUE(button);
    t.tap(xy(button.pos()));
    ASSERT_EQ(m().stage, code::kVersus);
  }
  // Where the pot is safest: the candidate farthest from where the balls are and soon will be.
  Vec2 safest() {
    Vec2 best{0, -5};
    float bestD = -1;
    for (float x = -4.5f; x <= 4.5f; x += 1.5f)
      for (float y = -7.2f; y <= 7.f; y += 1.2f) {
        float d = 1e9f;
        for (int i = 0; i < m().s; ++i) {
          Obj b = figure(i);
          for (float ahead : {0.f, 0.15f, 0.3f, 0.45f}) {
            Vec2 p = xy(b.pos()) + b.velocity() * ahead;
            d = std::min(d, distance(p, Vec2{x, y}));
          }
        }
        if (d > bestD) bestD = d, best = {x, y};
      }
    return best;
  }
  bool potInDanger() {
    Vec2 pot = xy(scene().find("flor").pos());
    for (int i = 0; i < m().s; ++i) {
      Obj b = figure(i);
      for (float ahead : {0.f, 0.1f, 0.2f, 0.3f})
        if (distance(xy(b.pos()) + b.velocity() * ahead, pot) < 2.2f) return true;
    }
    return false;
  }
};

TEST_F(Journey, BattleOneIsWonByDodgingAndCatchingBothFigures) {
  toMenu();
  tapBattleOne();
  t.frames(100);
  ASSERT_EQ(m().stage, code::kBattle);
  for (int f = 0; f < 30000 && m().stage == code::kBattle; ++f) {
    ASSERT_EQ(m().ops, 0) << "lost at level " << m().levels;
    if (potInDanger()) {
      Vec2 p = safest();
      t.tap({p.x, p.y + 0.2f});
    } else {
      t.frames(1);
    }
  }
  ASSERT_EQ(m().stage, code::kCatching);
  EXPECT_GE(m().levels, 26);
  for (int f = 0; f < 3000 && m().stage == code::kCatching; ++f) {
    bool tapped = false;
    for (int i = 0; i < 2 && !tapped; ++i) {
      if (std::find(m().byo.begin(), m().byo.end(), i) != m().byo.end()) continue;
      if (std::find(m().bzo.begin(), m().bzo.end(), i) != m().bzo.end()) continue;
      Obj b = figure(i);
      t.tap(xy(b.pos()) + b.velocity() * Game::kDt);
      tapped = true;
    }
    if (!tapped) t.frames(1);
  }
  EXPECT_NE(m().stage, code::kCatching);
  EXPECT_EQ(m().lockn, 2);
  EXPECT_EQ(m().lockt, 1);
  EXPECT_EQ(m().shows, 1);
}

TEST_F(Journey, BattleOneIsLostWhenThePotStaysInTheWayAndRetryStartsAgain) {
  toMenu();
  tapBattleOne();
  t.frames(100);
  for (int f = 0; f < 20000 && m().ops == 0; ++f) t.frames(1);
  ASSERT_EQ(m().ops, 1);
  EXPECT_EQ(m().stage, code::kBattle);
  EXPECT_EQ(m().score, 0);
  ASSERT_TRUE(scene().find("bt0"));
  t.tap(xy(scene().find("bt0").pos()));
  EXPECT_EQ(m().ops, 0);
  EXPECT_EQ(m().sc, 0);
  EXPECT_TRUE(scene().find("flor"));
  t.frames(1);
  EXPECT_GT(length(figure(0).velocity()), 0);
  // With nothing left to pay, the first pot contact ends it again.
  for (int f = 0; f < 20000 && m().ops == 0; ++f) t.frames(1);
  EXPECT_EQ(m().ops, 1);
  EXPECT_EQ(m().kgbk, 2);
}

}  // namespace
}  // namespace bp::battle_test
