// Painting ahead of need: what the pictures on screen lead to is painted away from the frame,
// a density change draws the old textures scaled until the new ones are up, and the pixels are
// the same as when everything is painted on use.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/picture_painter.h"
#include "engine/renderer.h"

namespace bp {
namespace {

// Blue to yellow across, half clear at the bottom: a picture whose every pixel differs.
void gradient(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_rectangle(cr, 0, h / 2, w, h / 2);
  cairo_fill(cr);
}

void disc(cairo_t* cr, double w, double h) {
  cairo_arc(cr, w / 2, h / 2, w / 2, 0, 6.2832);
  cairo_set_source_rgba(cr, 1, 0.5, 0, 0.8);
  cairo_fill(cr);
}

// A 100 × 200 software target showing 1 × 2 world units.
class PaintAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cam.halfHeight = 1;
    cam.screenW = 100;
    cam.screenH = 200;
    surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
  }
  void TearDown() override {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  Obj sprite(Picture p, Vec2 pos, int order, float rot = 0) {
    ObjectDesc d;
    d.pos = {pos.x, pos.y, 0};
    d.rot = rot;
    d.sprite = SpriteDesc{p, order, {}};
    return scene.instantiate(makeTemplate(d));
  }
  std::vector<uint8_t> pixels() {
    SDL_RenderFlush(sdl);
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(surface->pitch) * surface->h);
  }
  uint32_t pixelAt(Vec2 world) {
    SDL_RenderFlush(sdl);
    Vec2 px = cam.worldToScreen(world);
    const auto* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<int>(px.y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[static_cast<int>(px.x)] & 0xffffff;
  }

  Pictures pictures;
  Scene scene;
  Camera cam;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
};

TEST_F(PaintAheadTest, WhatAShownPictureLeadsToIsPaintedAwayFromTheFrame) {
  Picture board = pictures.add("board", {1, 2}, [](cairo_t* cr, double, double) {
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
    cairo_paint(cr);
  });
  Picture next = pictures.add("next", {0.6f, 0.6f}, gradient);
  Picture later = pictures.add("later", {0.4f, 0.4f}, disc);
  Picture never = pictures.add("never", {0.4f, 0.4f}, disc);
  pictures.leadsTo(board, {next, later});
  sprite(board, {0, 0}, 0);

  std::vector<uint8_t> ahead, onUse;
  for (Painting painting : {Painting::Ahead, Painting::OnUse}) {
    Renderer r(sdl, pictures, painting);
    r.setOutputHeight(200);
    r.draw(scene, cam);
    EXPECT_EQ(r.framePaints().pictures, 1) << "the board, on the first frame";
    r.settle();
    Obj a = sprite(next, {-0.1f, 0.3f}, 1, 30);
    Obj b = sprite(later, {0.2f, -0.4f}, 2);
    Obj c = sprite(never, {0.2f, 0.6f}, 2);
    r.draw(scene, cam);
    const long onFrame = painting == Painting::Ahead ? 2 : 4;  // "never" leads from nothing
    EXPECT_EQ(r.framePaints().pictures, onFrame);
    (painting == Painting::Ahead ? ahead : onUse) = pixels();
    a.destroy();
    b.destroy();
    c.destroy();
    scene.endFrame();
  }
  EXPECT_TRUE(ahead == onUse) << "the same pixels whenever the pictures were painted";
}

TEST_F(PaintAheadTest, ANewDensityDrawsTheOldTexturesScaledUntilTheNewOnesAreUp) {
  Picture red = pictures.add("red", {0.5f, 0.5f}, [](cairo_t* cr, double, double) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
  });
  sprite(red, {0, 0}, 1);
  Renderer r(sdl, pictures);
  r.setOutputHeight(200);  // 100 pixels a unit: 50 × 50
  r.draw(scene, cam);
  EXPECT_EQ(r.textureBytes(), 4u * 50 * 50);

  r.setOutputHeight(400);  // 200 a unit: 100 × 100, painted away from the frame
  r.draw(scene, cam);
  EXPECT_EQ(r.framePaints().pictures, 1) << "nothing painted while the frame waited";
  EXPECT_EQ(pixelAt({0, 0}), 0xff0000u) << "the old texture, scaled";
  EXPECT_EQ(pixelAt({0.2f, 0.2f}), 0xff0000u);
  EXPECT_EQ(pixelAt({0.3f, 0.3f}), 0u);

  r.settle();
  EXPECT_TRUE(r.drawIfChanged(scene, cam)) << "the new texture replaces the stand-in";
  EXPECT_FALSE(r.drawIfChanged(scene, cam));
  EXPECT_EQ(r.framePaints().pictures, 1);
  EXPECT_EQ(r.textureBytes(), 4u * 100 * 100) << "the stand-in went with its first unneeded frame";
  EXPECT_EQ(pixelAt({0.2f, 0.2f}), 0xff0000u);
}

TEST_F(PaintAheadTest, AFramePaintsWhatIsNotReadyAndNothingTwice) {
  int paints = 0;
  Picture board = pictures.add("board", {1, 2}, [](cairo_t* cr, double, double) {
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
  });
  Picture next = pictures.add("next", {0.5f, 0.5f}, [&paints](cairo_t* cr, double, double) {
    ++paints;  // read only once the renderer is gone or settled
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
  });
  pictures.leadsTo(board, {next});
  sprite(board, {0, 0}, 0);
  {
    Renderer r(sdl, pictures);
    r.setOutputHeight(200);
    r.draw(scene, cam);       // asks for "next" ahead
    sprite(next, {0, 0}, 1);  // and needs it at once: taken from the painter or painted now
    r.draw(scene, cam);
    EXPECT_EQ(pixelAt({0, 0}), 0x00ff00u);
    r.settle();
    r.draw(scene, cam);
  }
  EXPECT_EQ(paints, 1);
}

TEST(PicturePainter, HandsEachJobOverOnceByTakeOrClaim) {
  PicturePainter painter;
  auto job = [](Picture p, float side) {
    PictureInfo info{"square", {side, side}, [](cairo_t* cr, double, double) { cairo_paint(cr); }};
    return PicturePainter::Job{p, info, 100, 4096};
  };
  for (Picture p = 0; p < 4; ++p) painter.request(job(p, 0.1f * static_cast<float>(p + 1)));
  EXPECT_FALSE(painter.claim(9, 100)) << "never asked for";
  auto claimed = painter.claim(2, 100);  // painted, being painted, or taken out of the queue
  if (claimed) {
    EXPECT_EQ(claimed->image.width, 30);
  }
  while (!painter.idle()) {
    painter.pump(1);
    SDL_Delay(1);
  }
  std::vector<Picture> taken;
  while (auto d = painter.take()) {
    ASSERT_TRUE(d->image);
    EXPECT_EQ(d->image.width, 10 * (d->picture + 1));
    taken.push_back(d->picture);
  }
  EXPECT_EQ(taken, (std::vector<Picture>{0, 1, 3}));
  EXPECT_FALSE(painter.take());
}

// Cairo's toy text (fontconfig underneath) from the worker and the frame's thread at once gives
// the pixels it gives alone.
TEST(PicturePainter, TextPaintsTheSameOnTwoThreadsAtOnce) {
  PictureInfo text{"text", {3, 1}, [](cairo_t* cr, double, double h) {
                     cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                            CAIRO_FONT_WEIGHT_BOLD);
                     cairo_set_font_size(cr, 0.6 * h);
                     cairo_move_to(cr, 0.1, 0.7 * h);
                     cairo_show_text(cr, "Grr... 0123456789");
                   }};
  auto bytes = [](const PaintedImage& img) {
    return std::vector<uint8_t>(img.data, img.data + static_cast<size_t>(img.stride) * img.height);
  };
  const std::vector<uint8_t> alone = bytes(paintImage(text, 61, 4096));
  PicturePainter painter;
  constexpr int kJobs = 24;
  for (int i = 0; i < kJobs; ++i) painter.request({i, text, 61, 4096});
  for (int i = 0; i < kJobs; ++i) EXPECT_TRUE(bytes(paintImage(text, 61, 4096)) == alone);
  while (!painter.idle()) {
    painter.pump(1);
    SDL_Delay(1);
  }
  int taken = 0;
  while (auto d = painter.take()) {
    EXPECT_TRUE(bytes(d->image) == alone) << "job " << d->picture;
    ++taken;
  }
  EXPECT_EQ(taken, kJobs);
}

TEST(Pictures, LeadsToKeepsEachPictureOnceAndSkipsUnknownOnes) {
  Pictures pictures;
  Picture a = pictures.add("a", {1, 1}, {});
  Picture b = pictures.add("b", {1, 1}, {});
  Picture c = pictures.add("c", {1, 1}, {});
  pictures.leadsTo(a, {b, c, b, 42, kNoPicture});
  pictures.leadsTo(a, {c, a});
  pictures.leadsTo(42, {a});
  EXPECT_EQ(pictures.ledTo(a), (std::vector<Picture>{b, c, a}));
  EXPECT_TRUE(pictures.ledTo(b).empty());
  EXPECT_TRUE(pictures.ledTo(42).empty());

  ObjectDesc root;
  root.sprite = SpriteDesc{b, 0, {}};
  ObjectDesc child;
  child.sprite = SpriteDesc{a, 0, {}};
  root.children = {child, child, ObjectDesc{}};
  EXPECT_EQ(picturesOf(makeTemplate(root)), (std::vector<Picture>{b, a}));
  EXPECT_EQ(picturesOf(std::vector<Template>{nullptr, makeTemplate(child), makeTemplate(root)}),
            (std::vector<Picture>{a, b}));
}

}  // namespace
}  // namespace bp
