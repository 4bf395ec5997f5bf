#include "content/app_icon.h"

#include <cairo.h>

#include <algorithm>

#include "content/figure_art.h"
#include "content/paint.h"

namespace bp {

namespace {

using paint::Rgb;

constexpr Rgb kClay{0.85, 0.45, 0.28};
constexpr Rgb kPetal{0.95, 0.33, 0.40};
constexpr Rgb kBackdrop{0.62, 0.85, 1.00};

// The figure in the icon: the yellow sprout, the first figure a player meets.
constexpr int kFigure = 0;

// Everything below is in the icon's own 1 × 1 box. line is the outline width: the house 3 %,
// widened to about a pixel on small icons so that the shapes keep their edges.
struct Style {
  double line;
  bool detail;  // highlights, the hearts on the pot, the figure's own drawing
  bool eyes;    // the small figure's eyes: under 24 px they only smudge it
};

// Fills the current path and outlines it the way the icon's size needs: the house look when
// there is room for it; on small icons only the outer edge of the path's union (stroked first,
// then covered by the fill), since a pixel-wide line between every petal muddies the picture.
void shape(cairo_t* cr, Rgb fill, const Style& s) {
  if (s.detail) {
    paint::fillShaded(cr, fill, s.line);
    return;
  }
  paint::setColor(cr, paint::mix(paint::darker(fill, 0.55), paint::kInk, 0.6));
  cairo_set_line_width(cr, 2 * s.line);
  cairo_stroke_preserve(cr);
  paint::setColor(cr, fill);
  cairo_fill(cr);
}

void backdrop(cairo_t* cr, const Style& s) {
  paint::ellipsePath(cr, 0.5, 0.47, 0.45, 0.45);
  paint::fillOutlined(cr, kBackdrop, s.line);
  if (!s.detail) return;
  // A sunny glow behind the bloom, clipped to the sky.
  cairo_save(cr);
  paint::ellipsePath(cr, 0.5, 0.47, 0.45, 0.45);
  cairo_clip(cr);
  paint::ellipsePath(cr, 0.42, 0.3, 0.3, 0.3);
  paint::setColor(cr, paint::lighter(kBackdrop, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
}

void stemAndLeaves(cairo_t* cr, const Style& s) {
  cairo_move_to(cr, 0.5, 0.68);
  cairo_curve_to(cr, 0.52, 0.56, 0.40, 0.46, 0.42, 0.32);
  paint::strokeRound(cr, paint::darker(paint::kLeaf, 0.45), 0.07 + s.line);
  cairo_move_to(cr, 0.5, 0.68);
  cairo_curve_to(cr, 0.52, 0.56, 0.40, 0.46, 0.42, 0.32);
  paint::strokeRound(cr, paint::kLeaf, 0.07 - s.line * 0.6);
  paint::leafPath(cr, 0.49, 0.6, 0.2, 0.1, 58);
  shape(cr, paint::kLeaf, s);
  paint::leafPath(cr, 0.47, 0.54, 0.17, 0.09, -62);
  shape(cr, paint::kLeaf, s);
}

void bloom(cairo_t* cr, const Style& s) {
  const double cx = 0.42, cy = 0.3;
  for (int i = 0; i < 6; ++i) {
    paint::petalPath(cr, cx, cy, 0.21, 0.17, 30 + 60.0 * i);
    if (s.detail) paint::fillShaded(cr, kPetal, s.line);
  }
  if (!s.detail) shape(cr, kPetal, s);
  paint::ellipsePath(cr, cx, cy, 0.085, 0.085);
  shape(cr, paint::kSun, s);
}

void pot(cairo_t* cr, const Style& s) {
  cairo_move_to(cr, 0.24, 0.7);
  cairo_line_to(cr, 0.76, 0.7);
  cairo_line_to(cr, 0.7, 0.93);
  cairo_curve_to(cr, 0.695, 0.95, 0.68, 0.955, 0.665, 0.955);
  cairo_line_to(cr, 0.335, 0.955);
  cairo_curve_to(cr, 0.32, 0.955, 0.305, 0.95, 0.3, 0.93);
  cairo_close_path(cr);
  shape(cr, kClay, s);
  paint::roundedRect(cr, 0.18, 0.62, 0.64, 0.12, 0.04);
  shape(cr, paint::lighter(kClay, 0.12), s);
  if (!s.detail) return;
  // The pot's band of hearts, as on the pot in the battles.
  for (int i = 0; i < 3; ++i) {
    paint::heartPath(cr, 0.4 + 0.1 * i, 0.82, 0.06);
    paint::setColor(cr, paint::lighter(kClay, 0.45));
    cairo_fill(cr);
  }
}

// The figure in mid-bounce at the right, in its own design box scaled to diameter d.
void figure(cairo_t* cr, const Style& s) {
  using namespace figure_art;
  const double d = 0.3, cx = 0.74, cy = 0.4;
  if (!s.detail) {
    // At a few pixels the figure is its round body with two eyes.
    paint::ellipsePath(cr, cx, cy, d * 0.52, d * 0.5);
    shape(cr, lookOf(kFigure).skin, s);
    if (!s.eyes) return;
    const double eye = std::max(0.02, s.line * 0.6);
    for (int side : {-1, 1}) paint::ellipsePath(cr, cx + side * d * 0.17, cy, eye, eye * 1.3);
    paint::setColor(cr, paint::kInk);
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  const double k = d / (2 * kRadius);
  cairo_translate(cr, cx - kCx * k, cy - kCy * k);
  cairo_scale(cr, k, k);
  paintFigure(cr, kFigure);
  paintEyes(cr, 1);
  paintMouth(cr, 6);
  cairo_restore(cr);
}

}  // namespace

void paintAppIcon(cairo_t* cr, int size) {
  if (size < 1) return;
  const double px = 1.0 / size;
  // A pixel-wide line up to 23 px would outweigh the colours; three quarters of one still rims.
  const Style s{std::max(0.03, (size < 24 ? 0.75 : 1.1) * px), size >= 48, size >= 24};
  cairo_save(cr);
  cairo_scale(cr, size, size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  backdrop(cr, s);
  stemAndLeaves(cr, s);
  bloom(cr, s);
  pot(cr, s);
  figure(cr, s);
  cairo_restore(cr);
}

}  // namespace bp
