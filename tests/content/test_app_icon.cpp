#include "content/app_icon.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace bp {
namespace {

struct Painted {
  double covered = 0;  // share of pixels with any alpha
  bool cornersClear = true, centreOpaque = false, stateKept = false;
};

Painted paintAt(int size) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(image);
  cairo_matrix_t before, after;
  cairo_get_matrix(cr, &before);
  paintAppIcon(cr, size);
  cairo_get_matrix(cr, &after);
  Painted p;
  p.stateKept = !cairo_has_current_point(cr) && before.xx == after.xx && before.x0 == after.x0;
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  auto alpha = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24;
  };
  int n = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) n += alpha(x, y) > 0;
  p.covered = static_cast<double>(n) / (size * size);
  for (int x : {0, size - 1})
    for (int y : {0, size - 1}) p.cornersClear = p.cornersClear && alpha(x, y) == 0;
  p.centreOpaque = alpha(size / 2, size / 2) == 255;
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  return p;
}

TEST(AppIcon, FillsTheSquareWithClearCornersAtEverySize) {
  for (int size : {16, 24, 48, 256}) {
    Painted p = paintAt(size);
    EXPECT_TRUE(p.cornersClear) << size;
    EXPECT_TRUE(p.centreOpaque) << size;
    EXPECT_TRUE(p.stateKept) << size;
    // A round icon: about the area of its disc, the pot reaching a little below it.
    EXPECT_GT(p.covered, 0.6) << size;
    EXPECT_LT(p.covered, 0.85) << size;
  }
}

TEST(AppIcon, ASizeBelowOnePaintsNothing) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(image);
  paintAppIcon(cr, 0);
  paintAppIcon(cr, -3);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  for (int i = 0; i < 4 * cairo_image_surface_get_stride(image); ++i) EXPECT_EQ(data[i], 0);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
}

}  // namespace
}  // namespace bp
