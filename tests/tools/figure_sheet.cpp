// A look at the figures, not a test: paints every figure with open eyes and the small mouth
// (and its worn item), eight to a row, then every eye, mouth and the talk mark on one body.
//
//   ./bloompot_tests --gtest_also_run_disabled_tests --gtest_filter='FigureSheet.*'
//
// writes /tmp/figure_sheet.png and /tmp/figure_faces.png (or into $BLOOMPOT_SHEET_DIR).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/content.h"

namespace bp {
namespace {

constexpr double kPx = 100;  // pixels per world unit: a 1080-wide phone screen
constexpr double kCell = 1.5 * kPx;

std::string outDir() {
  const char* d = std::getenv("BLOOMPOT_SHEET_DIR");
  return d ? d : "/tmp";
}

// Paints picture p centred at (x, y) pixels, grown by zoom (the big figures' face parts).
void place(cairo_t* cr, const Content& c, Picture p, double x, double y, double zoom = 1) {
  const PictureInfo* info = c.pictures.info(p);
  if (!info) return;
  double w = info->size.x * zoom, h = info->size.y * zoom;
  cairo_save(cr);
  cairo_translate(cr, x - w * kPx / 2, y - h * kPx / 2);
  cairo_scale(cr, kPx * zoom, kPx * zoom);
  cairo_rectangle(cr, 0, 0, info->size.x, info->size.y);
  cairo_clip(cr);
  info->paint(cr, info->size.x, info->size.y);
  cairo_restore(cr);
}

void writeSheet(const std::string& file, int cols, int rows,
                const std::function<void(cairo_t*)>& paint) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cols * kCell), int(rows * kCell));
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.98, 0.93, 0.85);
  cairo_paint(cr);
  paint(cr);
  EXPECT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS) << file;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

void figure(cairo_t* cr, const Content& c, int id, int eye, int mouth, double x, double y) {
  double zoom = id == 33 || id == 34 ? 1.2 : 1;
  place(cr, c, c.images[id], x, y);
  place(cr, c, c.eyes[eye], x, y, zoom);
  place(cr, c, c.mouths[mouth], x, y, zoom);
  if (id >= 35) place(cr, c, c.images01[id - 35], x, y);
}

TEST(FigureSheet, DISABLED_Write) {
  Content c;
  writeSheet(outDir() + "/figure_sheet.png", 8, 6, [&](cairo_t* cr) {
    for (int id = 0; id < 48; ++id)
      figure(cr, c, id, 0, 0, (id % 8 + 0.5) * kCell, (id / 8 + 0.5) * kCell);
  });
  writeSheet(outDir() + "/figure_faces.png", 12, 2, [&](cairo_t* cr) {
    for (int k = 0; k < 9; ++k) figure(cr, c, 16, k, 0, (k + 0.5) * kCell, 0.5 * kCell);
    place(cr, c, c.talkMark, 9.5 * kCell, 0.5 * kCell);
    for (int k = 0; k < 12; ++k) figure(cr, c, 16, 0, k, (k + 0.5) * kCell, 1.5 * kCell);
  });
}

}  // namespace
}  // namespace bp
