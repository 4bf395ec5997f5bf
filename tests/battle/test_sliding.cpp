// Balls must bounce, not slide: over 20,000 frames of a 48-figure and a 24-figure battle, the
// share of ball-frames spent touching a wall with almost no speed across it stays under 1 %.
#include <cmath>
#include <cstdio>

#include "tests/battle/battle_fixture.h"

namespace bp::battle_test {
namespace {

// The inner faces of the four walls and the balls' radius.
constexpr float kLeft = -5.4f, kRight = 5.4f, kTop = 8.61f, kBottom = -8.61f, kRadius = 0.5f;
// Touching: within 2 hundredths of the face. Sliding: slower than this across it.
constexpr float kTouch = 0.02f, kAcross = 0.25f;

bool sliding(Vec2 p, Vec2 v) {
  const struct {
    float gap, across;
  } faces[] = {{p.x - kRadius - kLeft, v.x},
               {kRight - p.x - kRadius, v.x},
               {kTop - p.y - kRadius, v.y},
               {p.y - kRadius - kBottom, v.y}};
  for (const auto& f : faces)
    if (f.gap < kTouch && std::abs(f.across) < kAcross) return true;
  return false;
}

class Sliding : public BattleTest {
 protected:
  // Plays n frames of the battle now in its intro and returns the sliding share.
  double share(int n) {
    t.frames(100);
    EXPECT_EQ(m().stage, code::kBattle);
    long slid = 0, total = 0;
    for (int f = 0; f < n; ++f) {
      m().score = 1000000;  // pot contacts must not end the battle
      t.frames(1);
      for (int i = 0; i < m().s; ++i) {
        Obj b = figure(i);
        if (!b.hasBody()) continue;
        ++total;
        if (sliding(xy(b.pos()), b.velocity())) ++slid;
      }
    }
    EXPECT_EQ(m().stage, code::kBattle);
    return total ? static_cast<double>(slid) / static_cast<double>(total) : 1.0;
  }
};

TEST_F(Sliding, FortyEightFigures) {
  std::vector<int> all;
  for (int id = 0; id < 48; ++id) all.push_back(id);
  own(all);
  m().levels = 0;
  m().bigbattle();
  ASSERT_EQ(m().s, 48);
  const double s = share(20000);
  std::printf("[ sliding  ] 48 figures: %.3f %% of ball-frames\n", 100 * s);
  RecordProperty("sliding_share_48", std::to_string(s));
  EXPECT_LT(s, 0.01);
}

TEST_F(Sliding, TwentyFourFigures) {
  std::vector<int> all;
  for (int id = 0; id < 24; ++id) all.push_back(id);
  own(all);
  startBattle(12);
  const double s = share(20000);
  std::printf("[ sliding  ] 24 figures: %.3f %% of ball-frames\n", 100 * s);
  RecordProperty("sliding_share_24", std::to_string(s));
  EXPECT_LT(s, 0.01);
}

}  // namespace
}  // namespace bp::battle_test
