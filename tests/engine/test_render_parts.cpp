// Textures hold only the part of a picture that paints, and small pictures share atlas pages:
// neither may move a pixel. A part lands where it lies in the picture's box however the sprite
// is mirrored or turned, and hundreds of small pictures each keep their own pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

class RenderPartsTest : public ::testing::Test {
 protected:
  // 200 × 400 pixels showing 2 × 4 world units: 100 pixels per unit, origin at the centre.
  void SetUp() override {
    cam.halfHeight = 2;
    cam.screenW = 200;
    cam.screenH = 400;
    backdrop = pictures.add("black", {2, 4}, [](cairo_t* cr, double, double) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
    });
    sprite(backdrop, {0, 0}, 1);
  }
  void TearDown() override { std::remove(path.c_str()); }

  void sprite(Picture p, Vec2 pos, int order, float rot = 0, Vec2 scale = {1, 1}) {
    ObjectDesc d;
    d.pos = {pos.x, pos.y, 0};
    d.rot = rot;
    d.scale = scale;
    d.sprite = SpriteDesc{p, order, {}};
    scene.instantiate(makeTemplate(d));
  }
  void render() {
    path = testing::tempFile("parts", ".png");
    OffscreenRenderer offscreen(pictures, cam.screenW, cam.screenH);
    ASSERT_TRUE(offscreen.writePng(scene, cam, path));
    if (image) cairo_surface_destroy(image);
    image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << "cannot read " << path;
  }
  // The rendered pixel at a world point, 0xRRGGBB.
  uint32_t at(Vec2 w) const {
    Vec2 px = cam.worldToScreen(w);
    const unsigned char* row = cairo_image_surface_get_data(image) +
                               static_cast<int>(px.y) * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const uint32_t*>(row)[static_cast<int>(px.x)] & 0xffffffu;
  }
  ~RenderPartsTest() override {
    if (image) cairo_surface_destroy(image);
  }

  Pictures pictures;
  Scene scene;
  Camera cam;
  Picture backdrop = kNoPicture;
  cairo_surface_t* image = nullptr;
  std::string path;
};

TEST_F(RenderPartsTest, APaintedCornerLandsWhereItLiesHoweverTheSpriteIsMirroredOrTurned) {
  // A 1 × 1 picture that paints only its top-left quarter, red.
  Picture corner = pictures.add("corner", {1, 1}, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w / 2, h / 2);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
  });
  struct Case {
    const char* what;
    float rot;
    Vec2 scale;
    Vec2 red, black;  // offsets from the sprite's centre, in world units
  };
  const Case cases[] = {
      {"as painted", 0, {1, 1}, {-0.25f, 0.25f}, {0.25f, -0.25f}},
      {"mirrored left to right", 0, {-1, 1}, {0.25f, 0.25f}, {-0.25f, -0.25f}},
      {"mirrored top to bottom", 0, {1, -1}, {-0.25f, -0.25f}, {0.25f, 0.25f}},
      {"turned a quarter counter-clockwise", 90, {1, 1}, {-0.25f, -0.25f}, {0.25f, 0.25f}},
      {"turned half", 180, {1, 1}, {0.25f, -0.25f}, {-0.25f, 0.25f}},
      {"twice the size", 0, {2, 2}, {-0.5f, 0.5f}, {0.5f, -0.5f}},
  };
  const Vec2 centre{0.3f, -0.6f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.destroyTag("corner");
    scene.endFrame();
    ObjectDesc d;
    d.tag = "corner";
    d.pos = {centre.x, centre.y, 0};
    d.rot = c.rot;
    d.scale = c.scale;
    d.sprite = SpriteDesc{corner, 2, {}};
    scene.instantiate(makeTemplate(d));
    render();
    EXPECT_EQ(at(centre + c.red), 0xff0000u);
    EXPECT_EQ(at(centre + c.black), 0x000000u);
  }
}

TEST_F(RenderPartsTest, ManyPicturesOnSeveralAtlasPagesEachKeepTheirOwnPixels) {
  // Forty pictures of 500 × 500 pixels: a page holds sixteen, so they fill three. Each is
  // shown small, its middle at its own colour.
  std::vector<uint32_t> colours;
  std::vector<Vec2> places;
  for (int i = 0; i < 40; ++i) {
    const uint32_t rgb = 0x100000u * (1 + i % 15) + 0x001000u * (1 + i / 15) + 0x40u;
    Picture p = pictures.add("dot", {5, 5}, [rgb](cairo_t* cr, double w, double h) {
      cairo_arc(cr, w / 2, h / 2, w / 2.2, 0, 6.3);
      cairo_set_source_rgb(cr, (rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
      cairo_fill(cr);
    });
    const Vec2 place{-0.8f + 0.2f * (i % 9), 1.8f - 0.3f * (i / 9)};
    sprite(p, place, 2, 0, {0.03f, 0.03f});
    colours.push_back(rgb);
    places.push_back(place);
  }
  render();
  for (size_t i = 0; i < colours.size(); ++i)
    EXPECT_EQ(at(places[i]), colours[i]) << "picture " << i;
}

}  // namespace
}  // namespace bp
