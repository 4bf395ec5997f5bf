#include "content/paint.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace bp::paint {
namespace {

// A 1 × 1 picture painted at 100 pixels per unit, as the renderer paints it.
class Canvas {
 public:
  Canvas() {
    image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cr_ = cairo_create(image_);
    cairo_scale(cr_, 100, 100);
  }
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(image_);
  }
  cairo_t* cr() { return cr_; }
  // Un-premultiplied colour and alpha (0 … 1) at a point in picture units.
  struct Px {
    double r, g, b, a;
    double brightness() const { return (r + g + b) / 3; }
  };
  Px at(double x, double y) {
    cairo_surface_flush(image_);
    const unsigned char* row = cairo_image_surface_get_data(image_) +
                               static_cast<int>(y * 100) * cairo_image_surface_get_stride(image_);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[static_cast<int>(x * 100)];
    double a = (p >> 24) / 255.0;
    auto ch = [&](int shift) { return a > 0 ? ((p >> shift) & 255) / 255.0 / a : 0; };
    return {ch(16), ch(8), ch(0), a};
  }

 private:
  cairo_surface_t* image_;
  cairo_t* cr_;
};

TEST(PaintKit, BlobIsFlatWithALightTopAndADarkOutline) {
  Canvas c;
  blob(c.cr(), 0.5, 0.5, 0.4, 0.4, kCoral);
  EXPECT_FALSE(cairo_has_current_point(c.cr())) << "the path is used up";
  Canvas::Px centre = c.at(0.5, 0.55), top = c.at(0.47, 0.26), rim = c.at(0.5, 0.9),
             outside = c.at(0.03, 0.03);
  EXPECT_NEAR(centre.r, kCoral.r, 0.02);
  EXPECT_NEAR(centre.g, kCoral.g, 0.02);
  EXPECT_NEAR(centre.b, kCoral.b, 0.02);
  EXPECT_GT(top.brightness(), centre.brightness() + 0.1);
  EXPECT_LT(rim.brightness(), centre.brightness() - 0.2);
  EXPECT_GT(rim.a, 0.9);
  EXPECT_EQ(outside.a, 0);
}

TEST(PaintKit, TextIsCentredOnItsPoint) {
  for (const char* s : {"Hi", "12", "gy"}) {
    Canvas c;
    text(c.cr(), s, 0.5, 0.5, 0.3, kSun, true);
    // Ink bounds of the painted label.
    double x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if (c.at(x / 100.0, y / 100.0).a > 0.5) {
          x0 = std::min(x0, x / 100.0), x1 = std::max(x1, x / 100.0);
          y0 = std::min(y0, y / 100.0), y1 = std::max(y1, y / 100.0);
        }
    EXPECT_NEAR((x0 + x1) / 2, 0.5, 0.04) << s;
    EXPECT_NEAR((y0 + y1) / 2, 0.5, 0.08) << s;  // the baseline is shared, not the ink
    EXPECT_GT(y1 - y0, 0.18) << s;
    EXPECT_LT(y1 - y0, 0.42) << s;
  }
}

TEST(PaintKit, PathHelpersPointWhereTheySay) {
  struct Case {
    std::string name;
    std::function<void(cairo_t*)> path;
    double insideX, insideY, outsideX, outsideY;
  };
  const Case cases[] = {
      // A star's first point is straight up; between two points it is hollow.
      {"star", [](cairo_t* cr) { starPath(cr, 0.5, 0.5, 0.4, 0.15); }, 0.5, 0.15, 0.5, 0.85},
      // A heart has two lobes above a dip, and a point at the bottom.
      {"heart", [](cairo_t* cr) { heartPath(cr, 0.5, 0.5, 0.8); }, 0.3, 0.3, 0.5, 0.28},
      // Angle 0 grows up, 90 grows right (clockwise on screen).
      {"petal up", [](cairo_t* cr) { petalPath(cr, 0.5, 0.9, 0.7, 0.3, 0); }, 0.5, 0.4, 0.8, 0.9},
      {"petal right", [](cairo_t* cr) { petalPath(cr, 0.1, 0.5, 0.7, 0.3, 90); }, 0.6, 0.5, 0.1,
       0.2},
      {"leaf left", [](cairo_t* cr) { leafPath(cr, 0.9, 0.5, 0.7, 0.3, -90); }, 0.4, 0.5, 0.9, 0.2},
      {"rounded rect", [](cairo_t* cr) { roundedRect(cr, 0.1, 0.1, 0.8, 0.8, 0.3); }, 0.5, 0.12,
       0.12, 0.12},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    c.path(canvas.cr());
    EXPECT_TRUE(cairo_in_fill(canvas.cr(), c.insideX, c.insideY)) << c.name;
    EXPECT_FALSE(cairo_in_fill(canvas.cr(), c.outsideX, c.outsideY)) << c.name;
    double x0, y0, x1, y1;
    cairo_path_extents(canvas.cr(), &x0, &y0, &x1, &y1);
    EXPECT_GE(x0, 0.05) << c.name;
    EXPECT_GE(y0, 0.05) << c.name;
    EXPECT_LE(x1, 0.95) << c.name;
    EXPECT_LE(y1, 0.95) << c.name;
  }
}

}  // namespace
}  // namespace bp::paint
