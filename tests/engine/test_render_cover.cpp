// What an opaque full-screen picture hides is neither drawn nor painted; anything that lets the
// pictures below show through keeps them. And a backdrop of exactly the screen's size fills
// every pixel of it, last column and row included.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "engine/renderer.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

// A scene on the game's reference screen (10.8 × 19.2 world units on 1080 × 1920 pixels) whose
// pictures count how often they are painted.
struct Stage {
  Stage() {
    cam.halfHeight = 9.6f;
    cam.screenW = 1080;
    cam.screenH = 1920;
  }
  ~Stage() { std::remove(path.c_str()); }

  // A picture of one colour (0xRRGGBB) and alpha.
  Picture picture(Vec2 size, uint32_t rgb, double alpha = 1) {
    paints.push_back(0);
    const size_t k = paints.size() - 1;
    return pictures.add("solid", size, [this, k, rgb, alpha](cairo_t* cr, double, double) {
      ++paints[k];
      cairo_set_source_rgba(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0,
                            (rgb & 255) / 255.0, alpha);
      cairo_paint(cr);
    });
  }
  void sprite(Picture p, int order, float rot = 0, Color color = {}) {
    ObjectDesc d;
    d.rot = rot;
    d.sprite = SpriteDesc{p, order, color};
    scene.instantiate(makeTemplate(d));
  }
  // Renders offscreen; the pixel (x, y) as 0xRRGGBB.
  uint32_t render(int x, int y) {
    path = testing::tempFile("cover", ".png");
    OffscreenRenderer offscreen(pictures, cam.screenW, cam.screenH);
    EXPECT_TRUE(offscreen.writePng(scene, cam, path));
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      ADD_FAILURE() << "cannot read " << path;
      cairo_surface_destroy(image);
      return 0;
    }
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x] & 0xffffffu;
    cairo_surface_destroy(image);
    return p;
  }

  Pictures pictures;
  Scene scene;
  Camera cam;
  std::vector<int> paints;  // per picture, in the order made
  std::string path;
};

TEST(RenderCover, ABackdropOfTheScreensSizeFillsEveryPixel) {
  Stage s;
  s.sprite(s.picture({10.8f, 19.2f}, 0xff0000), 1);
  for (auto [x, y] : {std::pair{0, 0}, {1079, 0}, {0, 1919}, {1079, 1919}, {540, 1919}})
    EXPECT_EQ(s.render(x, y), 0xff0000u) << x << "," << y;
}

TEST(RenderCover, WhatAnOpaqueBackdropHidesIsNeitherDrawnNorPainted) {
  Stage s;
  s.sprite(s.picture({1, 1}, 0x00ff00), 0);
  s.sprite(s.picture({10.8f, 19.2f}, 0x0000ff), 1);
  EXPECT_EQ(s.render(540, 960), 0x0000ffu);
  EXPECT_EQ(s.paints[0], 0);
  EXPECT_EQ(s.paints[1], 1);
}

TEST(RenderCover, ACoverThatLetsThePartShowThroughKeepsIt) {
  struct Case {
    const char* what;
    Vec2 coverSize;
    double pictureAlpha;
    float spriteAlpha;
    float rot;
  };
  const Case cases[] = {
      {"translucent picture", {10.8f, 19.2f}, 0.5, 1, 0},
      {"translucent sprite", {10.8f, 19.2f}, 1, 0.5f, 0},
      {"turned", {10.8f, 19.2f}, 1, 1, 10},
      {"shorter than the screen", {10.8f, 18}, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Stage s;
    s.sprite(s.picture({10.8f, 19.2f}, 0x00ff00), 0);
    s.sprite(s.picture(c.coverSize, 0x0000ff, c.pictureAlpha), 1, c.rot, {1, 1, 1, c.spriteAlpha});
    // The top-left corner: no cover of these hides it whole.
    const uint32_t corner = s.render(0, 0);
    EXPECT_EQ(s.paints[0], 1) << c.what;
    EXPECT_NE(corner, 0x0000ffu) << c.what;
  }
}

TEST(RenderTextures, LargePicturesLeftUndrawnGoPastTheBudgetAndArePaintedAgainOnReturn) {
  // Five translucent full-screen pictures of 8 MB each at this density: more than the budget
  // for large textures. A frame shows all five, the next only the last, the third the first two
  // and the middle one again.
  Stage s;
  std::vector<Picture> big;
  for (int i = 0; i < 5; ++i) big.push_back(s.picture({10.8f, 19.2f}, 0x102030u * (i + 1), 0.5));
  OffscreenRenderer offscreen(s.pictures, s.cam.screenW, s.cam.screenH);
  s.path = testing::tempFile("budget", ".png");
  auto show = [&](std::vector<int> which) {
    s.scene.destroyTag("big");
    s.scene.endFrame();
    for (int i : which) {
      ObjectDesc d;
      d.tag = "big";
      d.sprite = SpriteDesc{big[i], 2 + i, {}};
      s.scene.instantiate(makeTemplate(d));
    }
    ASSERT_TRUE(offscreen.writePng(s.scene, s.cam, s.path));
  };
  show({0, 1, 2, 3, 4});
  show({4});
  show({0, 2});
  EXPECT_EQ(s.paints, (std::vector<int>{2, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace bp
