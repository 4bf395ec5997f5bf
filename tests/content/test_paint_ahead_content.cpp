// What the screens' pictures lead to covers what the next screens show: a game played through
// every screen in a window that paints ahead, given the time to (each frame waits until what
// was asked for ahead is painted), paints nothing while a frame waits after its first frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bench/support/screens.h"
#include "engine/renderer.h"

namespace bp {
namespace {

TEST(PaintAheadContent, EveryScreenIsPaintedAheadByTheOnesBefore) {
  // Small, so that painting is quick; the pictures are the same at any density.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 54, 96, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    bench::ScreenGame g;
    Renderer r(sdl, g.game().content->pictures);
    r.setOutputHeight(96);
    long frames = 0;
    int skip = 1;  // draw every skip-th frame
    g.afterFrame = [&] {
      if (++frames % skip != 0) return;
      r.settle();
      r.drawIfChanged(g.scene(), g.game().camera);
    };
    g.frame();
    const long firstFrame = r.framePaints().pictures;
    EXPECT_GT(firstFrame, 0) << "the opening's first frame paints what it shows";

    auto hold = [&](int frames) {
      for (int i = 0; i < frames; ++i) g.frame();
      return true;
    };
    struct Step {
      const char* what;
      std::function<bool()> go;
    };
    const Step steps[] = {
        {"the opening into the menu", [&] { return g.toMenu() && hold(60); }},
        {"the list", [&] { return g.toList() && hold(60); }},
        {"back to the menu", [&] { return g.back(), hold(60); }},
        {"the book", [&] { return g.toBook() && hold(60); }},
        {"back to the menu again", [&] { return g.back(), hold(60); }},
        {"a battle of 2 to its full-grown flower",
         [&] {
           // A flower stage shows for many seconds: every 60th frame of the growth sees it.
           bool intro = g.toBattle(2, 120);
           skip = 60;
           bool grown = intro && g.toCatching(2);
           skip = 1;
           return grown;
         }},
        {"its catching, victory and results", [&] { return g.toResults() && g.throughResults(); }},
        {"the garden", [&] { return g.toGarden() && g.throwFigure() && hold(300); }},
    };
    for (const Step& s : steps) {
      const long before = r.framePaints().pictures;
      ASSERT_TRUE(s.go()) << s.what;
      EXPECT_EQ(r.framePaints().pictures, before) << s.what << ": painted while a frame waited";
    }
    g.afterFrame = nullptr;
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace bp
