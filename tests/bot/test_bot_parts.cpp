// The bot's parts: the finger's input frames, and the geometry of keeping the pot safe.
#include <gtest/gtest.h>

#include <vector>

#include "bot/dodge.h"
#include "bot/pointer.h"
#include "tests/support/test_game.h"

namespace bp::bot {
namespace {

struct Frame {
  bool pressed, held, released;
};

std::vector<Frame> run(Pointer& p, const View& v, int n) {
  std::vector<Frame> out;
  for (int i = 0; i < n; ++i) {
    Input in = p.next(v);
    out.push_back({in.pressed, in.held, in.released});
  }
  return out;
}

TEST(BotPointer, ATapIsAPressThenAReleaseAndAHoldCountsItsHeldFrames) {
  testing::TestGame t;
  View v(*t.game);
  struct Case {
    int held;
    int expectHeld;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{10, 10}, Case{100, 100}}) {
    Pointer p(2);
    p.touch({1, 2}, c.held);
    // Press, held frames and release take held + 2 frames; the two extra ones would show a second
    // press or release. With held = 10 the press is frame 0 and the release is frame 11 of 14.
    auto frames = run(p, v, c.held + 4);
    EXPECT_TRUE(frames[0].pressed) << c.held;
    int held = 0, released = 0, pressed = 0;
    for (const Frame& f : frames) {
      held += f.held;
      released += f.released;
      pressed += f.pressed;
    }
    EXPECT_EQ(pressed, 1) << c.held;
    EXPECT_EQ(held, c.expectHeld) << c.held;
    EXPECT_EQ(released, 1) << c.held;
    EXPECT_TRUE(frames[c.held + 1].released) << c.held;
  }
}

TEST(BotPointer, PressesComeNoFasterThanTheTapGap) {
  testing::TestGame t;
  View v(*t.game);
  for (int gap : {2, 6, 9}) {
    Pointer p(gap);
    std::vector<int> presses;
    for (int f = 0; f < 40; ++f) {
      // A new tap is queued as soon as the pointer is free, so the gap alone spaces the presses
      // and they must be exactly that far apart: gap 9 gives frames 0, 9, 18, 27 and 36.
      if (!p.busy()) p.tap({0, 0});
      if (p.next(v).pressed) presses.push_back(f);
    }
    ASSERT_GE(presses.size(), 3u) << gap;
    for (size_t i = 1; i < presses.size(); ++i) EXPECT_EQ(presses[i] - presses[i - 1], gap) << gap;
  }
}

TEST(BotPointer, ThePressLandsAtTheWorldPointOnScreen) {
  testing::TestGame t;
  View v(*t.game);
  Pointer p(2);
  p.tap({2.5f, -4});
  Input in = p.next(v);
  Vec2 back = t.game->camera.screenToWorld(in.screen);
  EXPECT_NEAR(back.x, 2.5f, 1e-4f);
  EXPECT_NEAR(back.y, -4, 1e-4f);
}

// The walls' inner faces for the balls' centres are x = ±4.9 and y = ±8.11; a push is 0.05 a
// frame, given to a ball that meets a wall moving along it slower than 1/60 a frame (3/60 in a
// two-figure battle).
TEST(BotDodge, BallsBounceOffTheWallsWithThePushesTheWallsGive) {
  DodgeRules larger;
  DodgeRules two = larger;
  two.kickBelow = 3.f / 60;
  struct Case {
    const char* name;
    const DodgeRules& rules;
    Ball b;
    float t;
    Vec2 at;
  };
  for (const Case& c : {
           Case{"no wall on the way", larger, {{0, 0}, {0.1f, 0.1f}}, 10, {1, 1}},
           Case{"off the right wall, pushed down", larger, {{4, 0}, {0.5f, 0}}, 4, {3.8f, -0.11f}},
           Case{"off the floor, pushed left", larger, {{0, -7}, {0, -0.5f}}, 4, {-0.089f, -7.22f}},
           Case{"drifting right, pushed right",
                larger,
                {{0, -7.11f}, {0.01f, -0.5f}},
                4,
                {0.14f, -7.11f}},
           Case{"fast enough sideways: no push",
                larger,
                {{0, -7.11f}, {0.1f, -0.5f}},
                4,
                {0.4f, -7.11f}},
           Case{"two figures: pushed below 3 a second",
                two,
                {{0, -7.11f}, {0.04f, -0.5f}},
                4,
                {0.26f, -7.11f}},
           Case{"larger battles: not", larger, {{0, -7.11f}, {0.04f, -0.5f}}, 4, {0.16f, -7.11f}},
           // Pushed left off the floor, it meets the left wall two frames on, where the touch
           // gives it its speed of 0.5 back.
           Case{"the next touch ends the push",
                larger,
                {{-4.8f, -7.11f}, {0, -0.5f}},
                6,
                {-4.8005f, -6.115f}},
       }) {
    SCOPED_TRACE(c.name);
    Vec2 p = ahead(c.b, c.t, c.rules);
    EXPECT_NEAR(p.x, c.at.x, 1e-3f);
    EXPECT_NEAR(p.y, c.at.y, 1e-3f);
  }
}

TEST(BotDodge, ABallHeadingForThePotMakesItUnsafeAndTheSafestSpotIsClear) {
  DodgeRules r;
  // The first ball falls 0.2 a frame from -1, so it is level with a pot at -5 after 20 frames.
  std::vector<Ball> balls = {{{0, -1}, {0, -0.2f}}, {{3, 3}, {0.1f, 0}}};
  EXPECT_LT(safety(balls, {0, -5}, 1, r), 0.5f);  // the first ball is on its way down to it
  EXPECT_GT(safety(balls, {-4, 6}, 1, r), 1.5f);  // nothing comes near this corner
  // Starts at 0 so that the check for more than 1 fails if safestSpot does not write it.
  float value = 0;
  Vec2 spot = safestSpot(balls, 2, r, &value);
  EXPECT_GT(value, 1.f);
  for (const Ball& b : balls)
    for (int t = 2; t <= r.lookAhead; ++t) {
      Vec2 p = ahead(b, static_cast<float>(t), r);
      // An overlap needs both axes at once, with the pot's half size widened by the ball radius.
      // Frames count from 2, the same number that safestSpot was given.
      bool inside = std::fabs(p.x - spot.x) < r.potHalf.x + r.ballRadius &&
                    std::fabs(p.y - spot.y) < r.potHalf.y + r.ballRadius;
      EXPECT_FALSE(inside) << t;
    }
}

}  // namespace
}  // namespace bp::bot
