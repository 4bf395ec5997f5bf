#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "decor/blink.h"
#include "decor/falling_coin.h"
#include "decor/floating_label.h"
#include "decor/pulse_or_fade.h"
#include "tests/menu/probe.h"

namespace bp {
namespace {

using testing::TestGame;

// A quiet scene: the menu state has no frame step of its own.
struct Decor : ::testing::Test {
  void SetUp() override {
    t.start();
    t.scene().destroy("opp");
    t.m().stage = code::kMenu;
    t.frames(1);
  }
  Obj make(const std::string& name, const std::string& tag = {}, Vec3 pos = {}) {
    ObjectDesc d = probe::obj(name, pos);
    d.tag = tag;
    return t.scene().instantiate(makeTemplate(d));
  }
  TestGame t;
};

TEST_F(Decor, SelfsByTag) {
  struct Case {
    const char* tag;
    int lifetime;
    float rise;  // per frame
  };
  // Each label must still live one frame before its lifetime ends and be gone the frame after. For
  // "plus" the last look comes after 99 frames, at y = 2 + 99 * 0.05 = 6.95.
  for (Case k : {Case{"plus", 100, 0.05f}, Case{"locked", 180, 0.1f}, Case{"", 150, 0}}) {
    SCOPED_TRACE(k.tag);
    Obj o = make("label", k.tag, {1, 2, 0});
    o.add<Selfs>();
    t.frames(k.lifetime - 1);
    ASSERT_TRUE(o);
    EXPECT_NEAR(o.pos().y, 2 + k.rise * (k.lifetime - 1), 1e-4);
    EXPECT_FLOAT_EQ(o.pos().x, 1);
    t.frames(1);
    EXPECT_FALSE(o);
  }
}

TEST_F(Decor, Faces0Blinks) {
  ObjectDesc d = probe::obj("blinker");
  d.children.push_back(probe::obj("eye0", {}, 11));
  d.children.push_back(probe::obj("eye8", {}, 0));
  Obj fig = t.scene().instantiate(makeTemplate(d));
  Faces0* f = fig.add<Faces0>();
  t.frames(1);  // creation step and the first frame
  EXPECT_GE(f->lim, 30);
  EXPECT_LE(f->lim, 169);
  // Replaces the random first limit so that the blink falls on known frames. The counter already
  // stands at 1 here, so 28 more frames bring it to 29, one short of the limit.
  f->lim = 30;
  auto open = [&] { return fig.find("eye0").order() == 11 && fig.find("eye8").order() == 0; };
  auto closed = [&] { return fig.find("eye0").order() == 0 && fig.find("eye8").order() == 11; };
  t.frames(28);  // t = 29
  EXPECT_TRUE(open());
  t.frames(1);  // t = 30
  EXPECT_TRUE(closed());
  t.frames(13);  // t = 43
  EXPECT_TRUE(closed());
  t.frames(1);  // 44: open again, counter restarts
  EXPECT_TRUE(open());
  EXPECT_EQ(f->t, 0);
  EXPECT_GE(f->lim, 150);
  EXPECT_LE(f->lim, 349);
}

TEST_F(Decor, Faces0FirstBlinkRange) {
  ObjectDesc d = probe::obj("many");
  d.children.push_back(probe::obj("eye0"));
  d.children.push_back(probe::obj("eye8"));
  Template tpl = makeTemplate(d);
  int lo = 1000, hi = 0;
  for (int i = 0; i < 400; ++i) {
    Obj o = t.scene().instantiate(tpl, "many" + std::to_string(i));
    // start() is called directly to draw the limit, so no frame has to run for the 400 objects.
    Faces0* f = o.add<Faces0>();
    f->start(*t.game);
    lo = std::min(lo, f->lim);
    hi = std::max(hi, f->lim);
  }
  EXPECT_GE(lo, 30);
  EXPECT_LE(hi, 169);
  EXPECT_GT(hi - lo, 100);  // spread over the range, not one value
}

TEST_F(Decor, Flex00PulsesOnTheBook) {
  Obj o = make("mark");
  Flex00* f = o.add<Flex00>();
  // The stage is kBook only while start() runs. The later updates see kMenu and must still pulse,
  // because the behaviour goes by the code it kept in sgv.
  t.m().stage = code::kBook;
  f->start(*t.game);
  t.m().stage = code::kMenu;
  EXPECT_GE(o.scale().x, 0.61f);
  EXPECT_LE(o.scale().x, 0.71f);
  EXPECT_EQ(f->sgv, code::kBook);
  // start() picks a random size, so the test sets a known one. Eleven growing updates then add
  // 0.011, about 0.001 each, up to 0.721.
  o.setScale({0.71f, 0.71f});
  float last = 0.71f;
  for (int frame = 1; frame <= 11; ++frame) {
    f->update(*t.game);
    EXPECT_GT(o.scale().x, last) << frame;
    last = o.scale().x;
  }
  EXPECT_NEAR(last, 0.721f, 1e-5);
  f->update(*t.game);  // its 12th frame: shrinking
  EXPECT_LT(o.scale().x, last);
  EXPECT_FLOAT_EQ(o.scale().x, o.scale().y);
  // A full swing stays within about 0.599 … 0.721.
  float lo = 1, hi = 0;
  for (int frame = 0; frame < 600; ++frame) {
    f->update(*t.game);
    lo = std::min(lo, o.scale().x);
    hi = std::max(hi, o.scale().x);
  }
  EXPECT_NEAR(lo, 0.599f, 0.0015f);
  EXPECT_NEAR(hi, 0.721f, 0.0015f);
}

TEST_F(Decor, Flex00FadesElsewhere) {
  Obj o = make("mark");
  Flex00* f = o.add<Flex00>();
  t.m().stage = code::kGarden;
  f->start(*t.game);
  t.m().stage = code::kMenu;  // the code at creation is what counts
  f->update(*t.game);
  EXPECT_NEAR(o.color().a, 1 - 0.021f, 1e-5);
  // Alpha loses 0.021 in the first update and 0.02 in each later one: after 49 updates 0.021 + 48
  // * 0.02 = 0.981 is gone. The 50th would take it below zero, and there the object is marked for
  // removal.
  for (int frame = 2; frame <= 49; ++frame) f->update(*t.game);
  EXPECT_NEAR(o.color().a, 1 - 0.981f, 1e-4);
  EXPECT_FALSE(o.pending());
  f->update(*t.game);  // its 50th frame
  EXPECT_TRUE(o.pending());
}

TEST_F(Decor, Cashs0FallsSpinsAndRestsAtTheFloor) {
  Obj coin = make("coin", "money", {2, 11, 0});
  Cashs0* c = coin.add<Cashs0>();
  t.frames(1);
  EXPECT_GE(c->vd, -30.f);
  EXPECT_LE(c->vd, -10.f);
  EXPECT_FLOAT_EQ(coin.pos().y, 11 - 0.19f);
  EXPECT_FLOAT_EQ(coin.rot(), c->vd);
  // 200 frames at 0.19 would cover 38 units, more than the 22 down to -11, so the coin has landed
  // by now. Its turn total zd still grows by vd a frame after landing.
  t.frames(199);
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin.pos().y, -11.f);
  EXPECT_FLOAT_EQ(coin.pos().x, 2);
  EXPECT_NEAR(c->zd, 200 * c->vd, 1e-2);
}

TEST_F(Decor, Cashs0BelowTheFloorGoes) {
  Obj coin = make("coin", "money", {0, -11.5f, 0});
  coin.add<Cashs0>();
  t.frames(1);  // pulled back up by at most 0.19: still below -11
  EXPECT_FALSE(coin);
}

}  // namespace
}  // namespace bp
