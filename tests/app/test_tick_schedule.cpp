#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/tick_schedule.h"

namespace bp {
namespace {

constexpr double T = TickSchedule::kPeriod;

// A repeatable jitter in [-amp, amp]: frames of a browser or a compositor wander this much.
struct Jitter {
  uint32_t state;
  double amp;
  double next() {
    state = state * 1664525u + 1013904223u;
    return amp * ((state >> 8) / double(1u << 24) * 2 - 1);
  }
};

struct DisplayCase {
  const char* name;
  double hz;
  double jitter;  // of each frame's time, seconds
  double start;   // the first frame's time, seconds
  int perFrame;   // ticks every frame must run (0: only counted overall)
};

// A caller on a display's beat: the browser's animation frames. Every frame must run the same
// number of ticks whatever the jitter; other rates must keep 60 ticks a second overall.
TEST(TickSchedule, OnADisplaysBeat) {
  const DisplayCase cases[] = {
      {"60 Hz steady", 60, 0, 0.3, 1},
      {"60 Hz, 2 ms jitter", 60, 0.002, 0.3, 1},
      {"59.94 Hz, 2 ms jitter", 59.94, 0.002, 5.0, 1},
      {"60.05 Hz, 2 ms jitter", 60.05, 0.002, 0.0, 1},
      {"30 Hz, 2 ms jitter", 30, 0.002, 1.0, 2},
      {"75 Hz", 75, 0.001, 0.0, 0},
      {"50 Hz", 50, 0.001, 0.0, 0},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    TickSchedule s;
    Jitter j{12345u, c.jitter};
    const int frames = static_cast<int>(c.hz * 60);  // a minute
    int total = 0, least = 1000, most = 0;
    for (int f = 0; f < frames; ++f) {
      int n = s.due(c.start + f / c.hz + j.next());
      total += n;
      if (f > 0) {
        least = std::min(least, n);
        most = std::max(most, n);
      }
    }
    if (c.perFrame) {
      EXPECT_EQ(least, c.perFrame);
      EXPECT_EQ(most, c.perFrame);
    } else {
      EXPECT_NEAR(total, 3600, 2);
      EXPECT_LE(most, 2);
    }
  }
}

// The worst jitter pattern: every frame swings from 2 ms early to 2 ms late and back.
TEST(TickSchedule, AlternatingJitterNeitherDoublesNorDrops) {
  TickSchedule s;
  for (int f = 0; f < 600; ++f) {
    int n = s.due(1.0 + f * T + (f % 2 ? 0.002 : -0.002));
    if (f > 0) {
      ASSERT_EQ(n, 1) << "frame " << f;
    }
  }
}

// The desktop loop sleeps to nextAt() and wakes a little late, now and then a lot: one tick a
// wake-up, and the ticks stay on real time.
TEST(TickSchedule, SleepingToTheDeadlineKeepsRealTime) {
  TickSchedule s;
  Jitter late{777u, 0.00015};
  double now = 2.0;
  int total = 0;
  for (int f = 0; f < 3600; ++f) {
    int n = s.due(now);
    ASSERT_EQ(n, 1) << "wake-up " << f;
    total += n;
    double wake = 0.00015 + late.next();  // 0 to 0.3 ms late
    if (f % 97 == 0) wake += 0.0015;      // the scheduler was busy
    now = s.nextAt() + wake;
  }
  EXPECT_EQ(total, 3600);
  EXPECT_NEAR(now - 2.0, 3600 * T, 0.005);
}

TEST(TickSchedule, DeadlinesAreAbsolute) {
  TickSchedule s;
  EXPECT_EQ(s.due(10.0), 1);
  EXPECT_DOUBLE_EQ(s.nextAt(), 10.0 + T);
  // A frame long before the deadline runs nothing and does not move it.
  EXPECT_EQ(s.due(10.005), 0);
  EXPECT_DOUBLE_EQ(s.nextAt(), 10.0 + T);
  // A late tick does not delay the ones after it by its lateness, only by a fraction of it.
  EXPECT_EQ(s.due(10.0 + T + 0.004), 1);
  EXPECT_NEAR(s.nextAt(), 10.0 + 2 * T, 0.0005);
}

TEST(TickSchedule, CatchesUpAfterAStallButNotForEver) {
  TickSchedule s;
  s.due(0.0);
  // 105 ms without a frame: the six ticks whose time has come run now.
  EXPECT_EQ(s.due(0.105), 6);
  EXPECT_NEAR(s.nextAt(), 7 * T, 1e-9);
  // Two seconds: a quarter of a second is caught up, the rest skipped.
  EXPECT_EQ(s.due(2.105), TickSchedule::kMaxCatchUp);
  EXPECT_NEAR(s.nextAt(), 2.105 + T, 1e-9);
  EXPECT_EQ(s.due(2.105 + T), 1);
}

TEST(TickSchedule, RestartForgetsThePause) {
  TickSchedule s;
  s.due(0.0);
  s.due(T);
  s.restart();
  EXPECT_EQ(s.due(30.0), 1);
  EXPECT_DOUBLE_EQ(s.nextAt(), 30.0 + T);
  EXPECT_EQ(s.due(30.0 + T), 1);
}

}  // namespace
}  // namespace bp
