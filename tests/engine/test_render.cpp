#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ads.h"
#include "engine/renderer.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

// Channels from 0 to 255; alpha is dropped when a pixel is read.
struct Rgb8 {
  int r, g, b;
};

// A 100 × 200 screen showing 1 × 2 world units: 100 pixels per unit, origin at the centre.
Camera smallCamera() {
  Camera c;
  c.halfHeight = 1;
  c.screenW = 100;
  c.screenH = 200;
  return c;
}

// The lambda copies the colour, because the picture store calls it long after solid() has
// returned. The box size is ignored: cairo_paint fills the whole target.
PaintFn solid(double r, double g, double b, double a = 1) {
  return [=](cairo_t* cr, double, double) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
  };
}

// Red top-left, green top-right, blue bottom-left, white bottom-right (as painted, y down).
void quadrants(cairo_t* cr, double w, double h) {
  const double colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row: i = 2 gives the corner (0, h / 2), so blue lands
    // bottom left.
    cairo_rectangle(cr, (i % 2) * w / 2, (i / 2) * h / 2, w / 2, h / 2);
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    cairo_fill(cr);
  }
}

// An offscreen render read back from its PNG.
class Shot {
 public:
  // On failure cairo returns an error surface, not null, so the status is what tells whether the
  // file was read. Load once per Shot: the destructor releases only the last surface.
  bool load(const std::string& path) {
    image_ = cairo_image_surface_create_from_png(path.c_str());
    return cairo_surface_status(image_) == CAIRO_STATUS_SUCCESS;
  }
  ~Shot() {
    if (image_) cairo_surface_destroy(image_);
  }
  int width() const { return cairo_image_surface_get_width(image_); }
  int height() const { return cairo_image_surface_get_height(image_); }
  // x and y must lie inside the image; nothing checks them. The stride counts bytes, so the row is
  // found on the byte pointer before the cast to 32-bit pixels, which hold red in bits 16 to 23.
  Rgb8 at(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(image_) + y * cairo_image_surface_get_stride(image_);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
            static_cast<int>(p & 255)};
  }

 private:
  cairo_surface_t* image_ = nullptr;
};

class RenderTest : public ::testing::Test {
 protected:
  Obj sprite(Picture p, Vec2 pos, int order, float rot = 0, Vec2 scale = {1, 1}, Color color = {}) {
    ObjectDesc d;
    d.pos = {pos.x, pos.y, 0};
    d.rot = rot;
    d.scale = scale;
    d.sprite = SpriteDesc{p, order, color};
    return scene.instantiate(makeTemplate(d));
  }
  // Renders the scene and reads back the pixel at world point w.
  void render(int width = 100, int height = 200) {
    if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>(pictures, width, height);
    path = testing::tempFile("render", ".png");
    ASSERT_TRUE(offscreen->writePng(scene, cam, path));
    shot = std::make_unique<Shot>();
    ASSERT_TRUE(shot->load(path));
  }
  Rgb8 at(Vec2 world) const {
    Vec2 px = cam.worldToScreen(world);
    return shot->at(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  void TearDown() override {
    if (!path.empty()) std::remove(path.c_str());
  }

  Pictures pictures;
  Scene scene;
  Camera cam = smallCamera();
  // Declared after pictures, which it is built on, and so destroyed before them.
  std::unique_ptr<OffscreenRenderer> offscreen;
  std::unique_ptr<Shot> shot;
  std::string path;
};

void expectColour(Rgb8 got, Rgb8 want, int tolerance, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(RenderTest, TranslucentPicturesBlendAtTheirTrueColour) {
  // Premultiplied pixels uploaded as they are would come out darker than painted.
  struct Case {
    double r, g, b, a;
  };
  const Case cases[] = {{1, 0, 0, 0.5}, {1, 1, 0, 0.25}, {0.2, 0.9, 0.6, 0.75}};
  Picture back = pictures.add("back", {1, 2}, solid(0, 0, 1));
  sprite(back, {0, 0}, 0);
  std::vector<Picture> pics;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    pics.push_back(pictures.add("glass", {0.3f, 0.3f}, solid(c.r, c.g, c.b, c.a)));
    // Centres at y = 0.6, 0 and -0.6: squares 0.3 high never overlap, so each blends with the
    // backdrop alone.
    sprite(pics.back(), {0, 0.6f - 0.6f * i}, 1);
  }
  render();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Source-over on blue: the backdrop adds 1 - a to the blue channel only. Red at alpha 0.5
    // gives (128, 0, 128); yellow at 0.25 gives (64, 64, 191).
    Rgb8 want{static_cast<int>(std::lround(255 * c.r * c.a)),
              static_cast<int>(std::lround(255 * c.g * c.a)),
              static_cast<int>(std::lround(255 * (c.b * c.a + (1 - c.a))))};
    expectColour(at({0, 0.6f - 0.6f * i}), want, 4, "case " + std::to_string(i));
  }
}

TEST_F(RenderTest, HigherOrderDrawsOnTopAndEqualOrdersInCreationOrder) {
  struct Case {
    int firstOrder, secondOrder;
    Rgb8 top;  // the first sprite is red, the second green
  };
  const Case cases[] = {
      {3, 2, {255, 0, 0}}, {2, 3, {0, 255, 0}}, {5, 5, {0, 255, 0}}, {-1, -1, {0, 255, 0}}};
  Picture red = pictures.add("red", {0.4f, 0.4f}, solid(1, 0, 0));
  Picture green = pictures.add("green", {0.4f, 0.4f}, solid(0, 1, 0));
  for (const Case& c : cases) {
    Scene fresh;
    ObjectDesc a, b;
    a.pos = {-0.05f, 0, 0};
    a.sprite = SpriteDesc{red, c.firstOrder, {}};
    b.pos = {0.05f, 0, 0};
    b.sprite = SpriteDesc{green, c.secondOrder, {}};
    fresh.instantiate(makeTemplate(a));
    fresh.instantiate(makeTemplate(b));
    OffscreenRenderer r(pictures, 100, 200);
    std::string file = testing::tempFile("order", ".png");
    ASSERT_TRUE(r.writePng(fresh, cam, file));
    Shot s;
    ASSERT_TRUE(s.load(file));
    std::remove(file.c_str());
    std::string what = std::to_string(c.firstOrder) + " vs " + std::to_string(c.secondOrder);
    expectColour(s.at(50, 100), c.top, 2, "overlap, " + what);
    expectColour(s.at(32, 100), {255, 0, 0}, 2, "first alone, " + what);
    expectColour(s.at(68, 100), {0, 255, 0}, 2, "second alone, " + what);
  }
}

TEST_F(RenderTest, RotationIsCounterClockwiseAndNegativeScalesMirror) {
  const Rgb8 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  struct Case {
    float rot;
    Vec2 scale;
    Rgb8 topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {0, {1, 1}, red, green, blue, white},   {90, {1, 1}, green, white, red, blue},
      {-90, {1, 1}, blue, red, white, green}, {180, {1, 1}, white, blue, green, red},
      {0, {-1, 1}, green, red, white, blue},  {0, {1, -1}, blue, white, red, green},
      {0, {-1, -1}, white, blue, green, red},
  };
  Picture quads = pictures.add("quadrants", {0.4f, 0.4f}, quadrants);
  for (const Case& c : cases) {
    Scene fresh;
    ObjectDesc d;
    d.rot = c.rot;
    d.scale = c.scale;
    d.sprite = SpriteDesc{quads, 1, {}};
    fresh.instantiate(makeTemplate(d));
    OffscreenRenderer r(pictures, 100, 200);
    std::string file = testing::tempFile("rot", ".png");
    ASSERT_TRUE(r.writePng(fresh, cam, file));
    Shot s;
    ASSERT_TRUE(s.load(file));
    std::remove(file.c_str());
    std::string what = "rot " + std::to_string(c.rot) + " scale " + std::to_string(c.scale.x) +
                       "," + std::to_string(c.scale.y);
    // Quadrant centres are 0.1 units = 10 px from the middle of the screen (50, 100).
    expectColour(s.at(40, 90), c.topLeft, 8, "top left, " + what);
    expectColour(s.at(60, 90), c.topRight, 8, "top right, " + what);
    expectColour(s.at(40, 110), c.bottomLeft, 8, "bottom left, " + what);
    expectColour(s.at(60, 110), c.bottomRight, 8, "bottom right, " + what);
  }
}

TEST_F(RenderTest, ScaleSizesTheSpriteAroundItsPosition) {
  Picture white = pictures.add("white", {0.2f, 0.2f}, solid(1, 1, 1));
  sprite(white, {0, 0.5f}, 1, 0, {2, 1});   // 0.4 × 0.2 at (0, 0.5)
  sprite(white, {0, -0.5f}, 1, 0, {0, 1});  // scale 0: not drawn
  render();
  // The wide sprite reaches 0.2 to either side, so 0.18 is inside and 0.23 outside. It ends at y =
  // 0.6; had the height doubled too, it would reach 0.7 and cover the sample at 0.63.
  expectColour(at({0.18f, 0.5f}), {255, 255, 255}, 2, "inside, wide");
  expectColour(at({-0.18f, 0.5f}), {255, 255, 255}, 2, "inside, wide, left");
  expectColour(at({0.23f, 0.5f}), {0, 0, 0}, 2, "outside, wide");
  expectColour(at({0, 0.63f}), {0, 0, 0}, 2, "outside, height unscaled");
  expectColour(at({0, -0.5f}), {0, 0, 0}, 2, "scale 0");
}

TEST_F(RenderTest, ColourAndAlphaMultiplyThePicture) {
  struct Case {
    Color color;
    Rgb8 want;  // over a blue backdrop
  };
  // White takes the sprite's colour, then blends over blue: green at alpha 0.25 gives 64 green and
  // leaves 0.75 · 255 = 191 blue.
  const Case cases[] = {
      {{1, 1, 1, 1}, {255, 255, 255}},    {{1, 0.5f, 0.25f, 1}, {255, 128, 64}},
      {{1, 1, 1, 0.5f}, {128, 128, 255}}, {{0, 1, 0, 0.25f}, {0, 64, 191}},
      {{1, 1, 1, 0}, {0, 0, 255}},  // alpha 0: not drawn
  };
  Picture back = pictures.add("back", {1, 2}, solid(0, 0, 1));
  Picture white = pictures.add("white", {0.3f, 0.3f}, solid(1, 1, 1));
  sprite(back, {0, 0}, 0);
  for (size_t i = 0; i < std::size(cases); ++i)
    sprite(white, {0, 0.8f - 0.4f * i}, 1, 0, {1, 1}, cases[i].color);
  render();
  for (size_t i = 0; i < std::size(cases); ++i)
    expectColour(at({0, 0.8f - 0.4f * i}), cases[i].want, 3, "case " + std::to_string(i));
}

TEST_F(RenderTest, OtherShapedOutputsKeepTheScreenWithBars) {
  Picture white = pictures.add("white", {1, 2}, solid(1, 1, 1));
  sprite(white, {0, 0}, 1);
  // The screen spans x = 50 to 150, so 60 is just inside it while 20 and 180 fall in the bars.
  render(200, 200);  // square: the 1:2 screen is 100 px wide in the middle
  ASSERT_EQ(shot->width(), 200);
  ASSERT_EQ(shot->height(), 200);
  expectColour(shot->at(100, 100), {255, 255, 255}, 2, "screen");
  expectColour(shot->at(60, 10), {255, 255, 255}, 2, "screen, left edge");
  expectColour(shot->at(20, 100), {0, 0, 0}, 2, "left bar");
  expectColour(shot->at(180, 100), {0, 0, 0}, 2, "right bar");
}

TEST_F(RenderTest, WritesAPngOfTheOutputSizeAndReportsAnUnwritablePath) {
  sprite(pictures.add("white", {0.2f, 0.2f}, solid(1, 1, 1)), {0, 0}, 1);
  render(60, 120);
  EXPECT_EQ(shot->width(), 60);
  EXPECT_EQ(shot->height(), 120);
  // Reuses the renderer that render() made, so this must come after it.
  EXPECT_FALSE(offscreen->writePng(scene, cam, "/nonexistent-folder/shot.png"));
}

TEST_F(RenderTest, PicturesArePaintedOnceAtTheOutputDensity) {
  std::vector<std::pair<int, int>> painted;  // image sizes, one per paint
  Picture p = pictures.add("probe", {0.33f, 0.5f}, [&](cairo_t* cr, double w, double h) {
    cairo_surface_t* target = cairo_get_target(cr);
    painted.push_back(
        {cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    EXPECT_DOUBLE_EQ(w, 0.33f);
    EXPECT_DOUBLE_EQ(h, 0.5f);
    cairo_paint(cr);
  });
  sprite(p, {0, 0}, 1);
  sprite(p, {0, 0.5f}, 1);
  render();
  render();  // textures are kept between shots
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], (std::pair{33, 50}));  // ceil(0.33 · 100), 0.5 · 100

  // A window renderer repaints when told the drawn area changed size.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    Renderer r(sdl, pictures);
    r.draw(scene, cam);  // no height given: the output's, 200 px
    r.setOutputHeight(200);
    r.draw(scene, cam);
    r.setOutputHeight(400);
    r.draw(scene, cam);  // drawn scaled from the texture it had, while it is painted again
    r.settle();
    r.draw(scene, cam);
    r.setOutputHeight(0);  // minimised: keep what we have
    r.draw(scene, cam);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[1], (std::pair{33, 50}));
  EXPECT_EQ(painted[2], (std::pair{66, 100}));
}

TEST_F(RenderTest, UnknownPicturesAndEmptyScenesDrawNothing) {
  sprite(kNoPicture, {0, 0}, 1);
  sprite(42, {0, 0.5f}, 1);
  sprite(pictures.add("unpainted", {0.2f, 0.2f}, nullptr), {0, -0.5f}, 1);
  render();
  // Tolerance 0: even a faint trace of a sprite on the black background fails.
  expectColour(at({0, 0}), {0, 0, 0}, 0, "no picture");
  expectColour(at({0, 0.5f}), {0, 0, 0}, 0, "unknown id");
  expectColour(at({0, -0.5f}), {0, 0, 0}, 0, "no paint function");
}

TEST(AdCard, DrawsTheCloseButtonWherePressesCloseIt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 216, 384, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  // Takes fractions of the surface, from 0 up to but not including 1, so samples don't depend on
  // its size: (0.5, 0.3) reads pixel (108, 115).
  auto pixel = [&](float nx, float ny) {
    // SDL may queue draw calls; without the flush the surface could still hold old pixels.
    SDL_RenderFlush(sdl);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) +
                      static_cast<int>(ny * surface->h) * surface->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[static_cast<int>(nx * surface->w)];
    return Rgb8{static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
                static_cast<int>(p & 255)};
  };
  LocalAds ads(AdFill::Fill, false);
  ads.show("s");
  drawAdCard(sdl, ads, 1080, 1920);
  Rgb8 cross = pixel(0.91f, 0.05f), backdrop = pixel(0.5f, 0.05f), card = pixel(0.5f, 0.3f);
  // The limits are sums over three channels, so 3 * 180 asks for an average above 180.
  EXPECT_GT(cross.r + cross.g + cross.b, 3 * 180) << "the X of the close button";
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 3 * 60) << "dark backdrop";
  EXPECT_GT(card.r + card.g + card.b, 3 * 200) << "bright card";
  // Runs the countdown out, after which the card is drawn again and shows the collect button in
  // place of the X.
  for (int i = 0; i < LocalAds::kCountdownFrames; ++i) ads.tick();
  drawAdCard(sdl, ads, 1080, 1920);
  Rgb8 collect = pixel(0.9f, 0.03f);  // above the label
  EXPECT_GT(collect.g, collect.r + 60) << "the green collect button";
  // Pressed only after the countdown; the ad must then stop covering the screen.
  ads.press(0.86f, 0.05f);
  EXPECT_FALSE(ads.covering());
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace bp
