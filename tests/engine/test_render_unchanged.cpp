// A frame the same as the one drawn last is not drawn again; any change to what shows is.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/renderer.h"

namespace bp {
namespace {

TEST(RenderUnchanged, OnlyAFrameThatDiffersFromTheLastIsDrawn) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    Pictures pictures;
    Picture dot = pictures.add("dot", {0.5f, 0.5f}, [](cairo_t* cr, double, double) {
      cairo_set_source_rgb(cr, 1, 0, 0);
      cairo_paint(cr);
    });
    Picture other = pictures.add("other", {0.5f, 0.5f}, {});
    Scene scene;
    Camera cam;
    cam.halfHeight = 1;
    cam.screenW = 100;
    cam.screenH = 200;
    ObjectDesc d;
    d.sprite = SpriteDesc{dot, 2, {}};
    Obj a = scene.instantiate(makeTemplate(d));
    // Painted on use: a frame drawn with stand-ins after a density change would be drawn again
    // once the pictures are painted anew (tests/engine/test_paint_ahead.cpp).
    Renderer renderer(sdl, pictures, Painting::OnUse);
    renderer.setOutputHeight(200);
    EXPECT_TRUE(renderer.drawIfChanged(scene, cam)) << "the first frame";
    EXPECT_FALSE(renderer.drawIfChanged(scene, cam)) << "nothing changed";

    struct Case {
      const char* what;
      std::function<void()> change;
    };
    const Case cases[] = {
        {"moved",
         [&] {
           a.setPos(Vec2{0.1f, 0});
         }},
        {"turned", [&] { a.setRot(10); }},
        {"scaled",
         [&] {
           a.setScale({2, 2});
         }},
        {"recoloured",
         [&] {
           a.setColor({1, 1, 1, 0.5f});
         }},
        {"another picture", [&] { a.setPicture(other); }},
        {"reordered", [&] { a.setOrder(3); }},
        {"a new sprite", [&] { scene.instantiate(makeTemplate(d)); }},
        {"the camera", [&] { cam.halfHeight = 2; }},
        {"the output", [&] { renderer.setOutputHeight(100); }},
    };
    for (const Case& c : cases) {
      c.change();
      EXPECT_TRUE(renderer.drawIfChanged(scene, cam)) << c.what;
      EXPECT_FALSE(renderer.drawIfChanged(scene, cam)) << c.what << ", then nothing";
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace bp
