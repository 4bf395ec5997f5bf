#include <gtest/gtest.h>

#include <cstdlib>

#include "app/window_fit.h"

namespace bp {
namespace {

TEST(WindowFit, LargestPortraitWindowWithItsTitleBarOnScreen) {
  struct Case {
    const char* name;
    WindowBox usable;
    int titleBar;
    WindowBox want;
  };
  const Case cases[] = {
      // A laptop: the height binds; the title bar's room above, 4 px of frame below.
      {"1366x768", {0, 0, 1366, 768}, 38, {479, 38, 408, 726}},
      // A desktop with a 40 px panel at the top: the window sits below it.
      {"1920x1080, panel", {0, 40, 1920, 1040}, 52, {683, 92, 554, 984}},
      // A portrait display: the height still binds.
      {"1080x1920 portrait", {0, 0, 1080, 1920}, 96, {28, 96, 1024, 1820}},
      // A narrow one: the width binds, and the window is centred in the height.
      {"600x1600", {0, 0, 600, 1600}, 32, {4, 288, 592, 1052}},
      // A second display to the right of the first.
      {"second display", {1920, 0, 1280, 1024}, 51, {2287, 51, 545, 969}},
      // Too small for anything sensible: the smallest window, whatever is cut.
      {"tiny", {0, 0, 200, 150}, 32, {10, 32, 180, 320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowBox b = fitWindow(c.usable, c.titleBar, 4, 9, 16);
    EXPECT_EQ(b.w, c.want.w);
    EXPECT_EQ(b.h, c.want.h);
    EXPECT_EQ(b.x, c.want.x);
    EXPECT_EQ(b.y, c.want.y);
    // 9:16 within a pixel, and inside the usable area below the title bar unless too small.
    EXPECT_LE(std::abs(b.w * 16 - b.h * 9), 16);
    if (c.usable.h > 400) {
      EXPECT_GE(b.y - c.titleBar, c.usable.y);
      EXPECT_LE(b.y + b.h + 4, c.usable.y + c.usable.h);
      EXPECT_GE(b.x - 4, c.usable.x);
      EXPECT_LE(b.x + b.w + 4, c.usable.x + c.usable.w);
    }
  }
}

TEST(WindowFit, TitleBarAllowanceGrowsWithTheDisplay) {
  EXPECT_EQ(titleBarAllowance(600), 32);
  EXPECT_EQ(titleBarAllowance(768), 38);
  EXPECT_EQ(titleBarAllowance(2160), 108);
}

}  // namespace
}  // namespace bp
