#include "content/paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/fonts.h"

namespace bp::paint {

namespace {

constexpr double kPi = 3.14159265358979;

double rad(double degrees) {
  return degrees * kPi / 180;
}

// The outline is the shape's own colour darkened into the shared ink, so it reads as soft.
Rgb outlineColor(Rgb fill) {
  // For white, darkening gives 0.45 in each channel, and going 0.6 of the way to kInk gives about
  // (0.31, 0.26, 0.30).
  return mix(darker(fill, 0.55), kInk, 0.6);
}

}  // namespace

Rgb darker(Rgb c, double k) {
  return mix(c, {0, 0, 0}, k);
}

Rgb lighter(Rgb c, double k) {
  return mix(c, {1, 1, 1}, k);
}

// t is not clamped, so a value outside 0..1 runs past the end colours.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void strokeRound(cairo_t* cr, Rgb color, double width, double alpha) {
  setColor(cr, color, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void inkStroke(cairo_t* cr, double width) {
  strokeRound(cr, kInk, width);
}

// The save here is matched by endDesignBox, so the two must be called in pairs. The axes scale
// separately: a 3 × 2 picture with a 1 × 1 box stretches x by 3 and y by 2, line widths included.
void beginDesignBox(cairo_t* cr, double w, double h, double boxW, double boxH) {
  cairo_save(cr);
  cairo_scale(cr, w / boxW, h / boxH);
}

void endDesignBox(cairo_t* cr) {
  cairo_restore(cr);
}

double outlineFor(double w, double h) {
  return 0.03 * std::min(w, h);
}

void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth) {
  setColor(cr, fill);
  // Preserving the path lets the stroke below follow the same shape.
  cairo_fill_preserve(cr);
  setColor(cr, outlineColor(fill));
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillShaded(cairo_t* cr, Rgb fill, double outlineWidth) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  // cairo_clip uses up the path and cairo_restore does not bring it back, so a copy is kept for
  // the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  // The highlight: a pale ellipse over the upper third, kept inside the shape by a clip.
  cairo_save(cr);
  cairo_clip(cr);
  double w = x2 - x1, h = y2 - y1;
  // A flat or empty path gets no highlight; scaling by zero would put the context into an error
  // state.
  if (w > 0 && h > 0) {
    cairo_save(cr);
    cairo_translate(cr, x1 + w * 0.45, y1 + h * 0.2);
    cairo_scale(cr, w * 0.32, h * 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, lighter(fill, 0.6), 0.75);
    cairo_fill(cr);
  }
  // Drops the clip before the outline is drawn, or the outer half of the stroke would be cut away.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  setColor(cr, outlineColor(fill));
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, double w, double h, std::initializer_list<GradientStop> stops) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  for (const GradientStop& s : stops)
    cairo_pattern_add_color_stop_rgb(g, s.at, s.color.r, s.color.g, s.color.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the one made here.
  cairo_pattern_destroy(g);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A shape without area adds nothing, which also keeps a zero scale away from cairo.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The points are already transformed, so undoing the scale keeps the ellipse while a later
  // stroke gets an even width.
  cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so corners never overlap: a 4 × 2 box asked for 3
  // gets 1.
  r = std::clamp(r, 0.0, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  // Cairo joins each arc to the previous one with a straight line, which forms the sides.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points,
              double angle) {
  points = std::max(points, 2);
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate in half steps: with 5 points, i = 0 is the outer tip at
    // angle and i = 1 an inner corner 36° further on.
    double a = rad(angle) + i * kPi / points;
    double r = i % 2 ? innerR : outerR;
    cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  // Two lobes meeting in a dip at the top and a point at the bottom; (cx, cy) is the middle.
  cairo_new_sub_path(cr);
  // Runs from the dip down the right side to the point, then mirrors back up the left. With size
  // 2, the dip is at cy - 0.45 and the point at cy + 0.95.
  cairo_move_to(cr, cx, cy - 0.45 * s);
  cairo_curve_to(cr, cx + 0.25 * s, cy - 1.05 * s, cx + 1.15 * s, cy - 0.85 * s, cx + 0.95 * s,
                 cy - 0.15 * s);
  cairo_curve_to(cr, cx + 0.8 * s, cy + 0.35 * s, cx + 0.3 * s, cy + 0.65 * s, cx, cy + 0.95 * s);
  cairo_curve_to(cr, cx - 0.3 * s, cy + 0.65 * s, cx - 0.8 * s, cy + 0.35 * s, cx - 0.95 * s,
                 cy - 0.15 * s);
  cairo_curve_to(cr, cx - 1.15 * s, cy - 0.85 * s, cx - 0.25 * s, cy - 1.05 * s, cx, cy - 0.45 * s);
  cairo_close_path(cr);
}

void petalPath(cairo_t* cr, double bx, double by, double length, double width, double angle) {
  double w = width / 2;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, rad(angle));
  // Drawn pointing up (−y) from the base at the origin.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  // The second handle is level with the tip, so both sides arrive there horizontally and the tip
  // is round.
  cairo_curve_to(cr, -w * 1.1, -length * 0.25, -w * 1.1, -length, 0, -length);
  cairo_curve_to(cr, w * 1.1, -length, w * 1.1, -length * 0.25, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void leafPath(cairo_t* cr, double bx, double by, double length, double width, double angle) {
  double w = width / 2;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, rad(angle));
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  // The second handle stops at 0.8 of the length, so the sides meet at an angle and form a point.
  cairo_curve_to(cr, -w * 1.3, -length * 0.3, -w * 0.9, -length * 0.8, 0, -length);
  cairo_curve_to(cr, w * 0.9, -length * 0.8, w * 1.3, -length * 0.3, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, double outline) {
  // The radii are doubled to give the full size: rx 1 and ry 0.5 give 0.03. An outline of zero is
  // passed on as it is.
  if (outline < 0) outline = outlineFor(2 * rx, 2 * ry);
  ellipsePath(cr, cx, cy, rx, ry);
  fillShaded(cr, fill, outline);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill,
           double outline) {
  if (outline < 0) outline = outlineFor(w, h);
  roundedRect(cr, x, y, w, h, r);
  fillShaded(cr, fill, outline);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgb color,
          bool outline) {
  if (s.empty() || size <= 0) return;
  cairo_save(cr);
  selectGameFont(cr);
  cairo_set_font_size(cr, size);
  // Unhinted metrics: the same layout at every pixel density.
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, opts);
  cairo_font_options_destroy(opts);
  // Centre on the advance and the font's ascent/descent, not the ink, so labels that differ
  // only in their letters ("12" and "Ag") sit on the same baseline.
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_text_extents_t te;
  cairo_text_extents(cr, s.c_str(), &te);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - te.x_advance / 2, cy + (fe.ascent - fe.descent) / 2);
  cairo_text_path(cr, s.c_str());
  if (outline) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, 0.18 * size);  // half of it is hidden under the fill
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace bp::paint
