// The animations of the treasure displays on the chapter-2 menu, frame by frame.
#include <gtest/gtest.h>

#include <set>

#include "tests/garden/garden_fixture.h"
#include "treasures/bell.h"
#include "treasures/chest_lights.h"
#include "treasures/crystal.h"
#include "treasures/glimmer.h"
#include "treasures/pinwheel.h"
#include "treasures/rising_bubble.h"
#include "treasures/twinkle.h"

namespace bp {
namespace {

using testing::Garden;

void expectAt(Obj o, Vec2 p) {
  EXPECT_NEAR(o.pos().x, p.x, 1e-5);
  EXPECT_NEAR(o.pos().y, p.y, 1e-5);
}

// A menu with one display made from its template, and frames counted from its creation.
struct Display : Garden {
  explicit Display(int t, uint64_t seed = 1) : Garden(testing::chapterTwoStore(), seed) {
    obj = scene().instantiate(t_content().trs[t], "tr" + std::to_string(t) + "0");
  }
  const Content& t_content() { return *t.game->content; }
  void frames(int n) { t.frames(n); }
  int count(const std::string& name) {
    std::vector<ObjectInfo> all;
    scene().dump(all);
    int n = 0;
    for (const ObjectInfo& o : all)
      if (o.obj.name() == name && !o.obj.pending()) ++n;
    return n;
  }
  Obj obj;
};

TEST(TreasureDisplays, ThePinwheelTurnsClockwiseOnceASecond) {
  Display d(0);
  Obj blades = d.obj.find("tr01");
  ASSERT_TRUE(blades.get<tr0>());
  d.frames(15);
  EXPECT_FLOAT_EQ(blades.rot(), -90);
  d.frames(45);
  EXPECT_FLOAT_EQ(blades.rot(), -360);
}

TEST(TreasureDisplays, TheJarLetsBubblesGoEveryTwentyToThirtyNineFrames) {
  for (uint64_t seed : {1, 2, 3}) {
    Display d(1, seed);
    std::vector<int> births;
    int before = 0;
    for (int f = 1; f <= 400; ++f) {
      d.frames(1);
      int now = d.count("bubble");
      if (now > before) births.push_back(f);
      before = now;
    }
    ASSERT_GE(births.size(), 8u);
    EXPECT_GE(births[0], 30);
    EXPECT_LE(births[0], 39);
    for (size_t i = 1; i < births.size(); ++i) {
      EXPECT_GE(births[i] - births[i - 1], 20);
      EXPECT_LE(births[i] - births[i - 1], 39);
    }
  }
}

TEST(TreasureDisplays, ABubbleStartsAtTheJarAndRises) {
  Display d(1);
  Obj bubble;
  for (int f = 0; f < 40 && !bubble; ++f) {
    d.frames(1);
    bubble = d.scene().find("bubble");
  }
  ASSERT_TRUE(bubble);
  EXPECT_GE(bubble.scale().x, 0.4f);
  EXPECT_LE(bubble.scale().x, 1.f);
  EXPECT_EQ(bubble.scale().x, bubble.scale().y);
  EXPECT_NEAR(bubble.pos().y, d.obj.pos().y, 0.1f);
  const float y0 = bubble.pos().y;
  d.frames(120);
  EXPECT_GT(bubble.pos().y, y0 + 2) << "a bubble rises";
  d.frames(900);
  EXPECT_FALSE(bubble) << "and is gone past the top";
}

TEST(TreasureDisplays, ARisingBubbleTurnsPassableOnceAboveSevenAndGoesAboveTen) {
  Garden g;
  ObjectDesc desc;
  desc.name = "riser";
  desc.collider.shape = Shape::Circle;
  desc.collider.radius = 0.2f;
  desc.body.kind = BodyKind::Dynamic;
  desc.body.gravityScale = 0;
  desc.behaviours.push_back([] { return std::make_unique<tr10>(); });
  Obj o = g.scene().instantiate(makeTemplate(desc));
  o.setPos(Vec2{4.5f, 5.f});  // clear of the menu's walls and buttons
  o.setVelocity({0, 3});
  tr10* b = o.get<tr10>();
  int becamePassable = -1;
  float lastY = 0;
  for (int f = 1; f <= 200 && o; ++f) {
    lastY = o.pos().y;
    g.t.frames(1);
    if (!o) break;
    const float y = o.pos().y;
    if (b->ger && becamePassable < 0) {
      becamePassable = f;
      EXPECT_GT(y, 7.f);
      EXPECT_LE(lastY, 7.f) << "passable in the first frame above 7";
    }
    EXPECT_EQ(o.trigger(), becamePassable > 0);
  }
  EXPECT_GT(becamePassable, 0);
  EXPECT_FALSE(o);
  EXPECT_LE(lastY, 10.f) << "removed in the first frame above 10";
  EXPECT_GT(lastY, 10.f - 0.051f);
}

TEST(TreasureDisplays, TheGlimmerFadesInShinesFadesOutAndComesBackElsewhere) {
  Display d(2);
  Obj glimmer = d.obj.find("tr21");
  tr2* b = glimmer.get<tr2>();
  ASSERT_TRUE(b);
  int phase = 0, phaseStart = 0, cycles = 0, hiddenStart = 0;
  Vec3 last = glimmer.pos();
  std::set<int> phasesSeen;
  for (int f = 1; f <= 3000; ++f) {
    d.frames(1);
    const Vec3 p = glimmer.pos();
    // It shows up within (±4, ±8.6) and then only drifts a little.
    EXPECT_LE(std::abs(p.x), 4.6f);
    EXPECT_LE(std::abs(p.y), 9.2f);
    if (b->sta == 0 && phase == 0 && f > 1) {
      EXPECT_LE(distance(p, last), 0.0011f) << "it drifts slowly";
      EXPECT_NEAR(glimmer.color().a, b->aph, 1e-6);
    }
    if (b->sta != phase) {
      phasesSeen.insert(b->sta);
      EXPECT_EQ(b->sta, (phase + 1) % 4) << "phases go in order";
      if (phase == 1) {
        EXPECT_GE(f - phaseStart, 51) << "it shines at least 51 frames";
      }
      if (b->sta == 3) hiddenStart = f;
      if (phase == 3) {
        EXPECT_GE(f - hiddenStart, 50);
        EXPECT_LE(f - hiddenStart, 149);
        ++cycles;
      }
      phase = b->sta;
      phaseStart = f;
    }
    last = p;
  }
  EXPECT_EQ(phasesSeen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GE(cycles, 2);
}

TEST(TreasureDisplays, TheCrystalBreathesAndItsSparklesComeOneAfterAnother) {
  Display d(3);
  ASSERT_TRUE(d.obj.get<tr3>());
  Obj sparkles[3] = {d.obj.find("tr320"), d.obj.find("tr321"), d.obj.find("tr322")};
  int shown[3] = {-1, -1, -1}, hidden = -1;
  float smallest = 2, largest = 0;
  for (int f = 1; f <= 300; ++f) {
    d.frames(1);
    smallest = std::min(smallest, d.obj.scale().x);
    largest = std::max(largest, d.obj.scale().x);
    for (int k = 0; k < 3; ++k)
      if (shown[k] < 0 && sparkles[k].order() == 58) shown[k] = f;
    if (hidden < 0 && shown[2] > 0 && sparkles[0].order() == -1) hidden = f;
  }
  EXPECT_EQ(shown[0], 219);
  EXPECT_EQ(shown[1], 227);
  EXPECT_EQ(shown[2], 235);
  EXPECT_EQ(hidden, 280);
  EXPECT_NEAR(smallest, 0.9446f, 1e-3);
  EXPECT_NEAR(largest, 1.0014f, 1e-3);
}

TEST(TreasureDisplays, TheBellSwingsBetweenAboutTenDegreesEachWay) {
  Display d(4);
  ASSERT_TRUE(d.obj.get<tr4>());
  float lo = 0, hi = 0;
  d.frames(1);
  EXPECT_NEAR(d.obj.rot(), 0.2f, 1e-4);
  for (int f = 2; f <= 400; ++f) {
    d.frames(1);
    lo = std::min(lo, d.obj.rot());
    hi = std::max(hi, d.obj.rot());
  }
  EXPECT_GT(hi, 9.99f);
  EXPECT_LT(hi, 10.21f);
  EXPECT_LT(lo, -9.99f);
  EXPECT_GT(lo, -10.21f);
  // The bell hangs below the hanger and swings with it.
  Obj bell = d.obj.find("tr41");
  EXPECT_LT(bell.pos().y, d.obj.pos().y);
}

TEST(TreasureDisplays, TheMoonGlowTwinklesBetweenNothingAndSixTenths) {
  Display d(5);
  Obj glow = d.obj.find("tr51");
  tr5* b = glow.get<tr5>();
  ASSERT_TRUE(b);
  bool sawNegative = false;
  for (int f = 1; f <= 800; ++f) {
    d.frames(1);
    const float a = glow.color().a;
    EXPECT_GE(a, -0.0061f);
    EXPECT_LE(a, 0.6061f);
    EXPECT_EQ(a, b->tg);
    if (a < 0) {
      sawNegative = true;
      EXPECT_GT(b->yg, 0) << "rising again after dipping below zero";
    }
  }
  EXPECT_TRUE(sawNegative);
}

TEST(TreasureDisplays, TheChestHangsItsLightsAndRunsTheChain) {
  Display d(6);
  d.frames(1);
  tr6* b = d.obj.get<tr6>();
  ASSERT_TRUE(b);
  ASSERT_EQ(b->sr.size(), 56u);
  ASSERT_EQ(b->gs.size(), 12u);
  // Placed lights: the listed points, then the first ones mirrored.
  expectAt(b->sr[0], {-4.27f, 7.53f});
  expectAt(b->sr[12], {4.27f, 7.53f});
  expectAt(b->sr[20], {1.78f, 0.72f});
  expectAt(b->sr[21], {-3.61f, 8.41f});
  expectAt(b->sr[39], {2.21f, 1.79f});
  EXPECT_NEAR(b->sr[44].scale().x, 0.6f, 1e-6);  // last of the five small ones
  EXPECT_NEAR(b->sr[45].scale().x, 1.f, 1e-6);   // the first mirrored one
  EXPECT_NEAR(b->sr[52].scale().x, 0.6f, 1e-6);
  expectAt(b->sr[55], {1.94f, -1.31f});
  for (Obj light : b->sr) EXPECT_EQ(light.parent(), d.obj);

  auto palette = [&](int k) { return rgb255(b->cor[3 * k], b->cor[3 * k + 1], b->cor[3 * k + 2]); };
  auto paletteIndex = [&](Obj light) {
    for (int k = 0; k < 6; ++k)
      if (light.color() == palette(k)) return k;
    return -1;
  };
  for (Obj light : b->sr) EXPECT_GE(paletteIndex(light), 0);
  EXPECT_EQ(b->ts, paletteIndex(b->sr.back()) + 1) << "ts starts as the last light's colour";

  // The first recolouring comes 45 … 50 frames after creation.
  int first = 1;
  while (b->zs == 0 && first < 60) {
    d.frames(1);
    ++first;
  }
  EXPECT_GE(first, 45);
  EXPECT_LE(first, 50);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(paletteIndex(b->gs[i]), (1 + i) % 6) << i;
  EXPECT_EQ(paletteIndex(b->gs[0]), 1) << "green";
  EXPECT_EQ(paletteIndex(b->gs[5]), 0) << "cyan";
  // Every 50 frames after that; after six the chain pattern is back where it started.
  for (int r = 2; r <= 6; ++r) {
    d.frames(49);
    EXPECT_EQ(b->zs, 3 * (r - 1));
    d.frames(1);
    EXPECT_EQ(b->zs, (3 * r) % 18);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(paletteIndex(b->gs[i]), i % 6);
}

}  // namespace
}  // namespace bp
