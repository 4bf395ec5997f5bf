// The face parts every figure shares, drawn on top of the body in its design box.
//
// Which expression each numbered part shows, chosen for the moments the game shows it:
//
//   eye0  open eyes (the default face; the blink swaps it with eye8)
//   eye1  glad: smiling open eyes (full-grown flower, being caught, talking)
//   eye2  content: closed happy arcs (seated on the flower)
//   eye3  surprised: wide eyes, small pupils, raised brows
//   eye4  worried, looking up: pupils up, brows raised in the middle
//   eye5  sparkling: big shiny eyes with star glints
//   eye6  determined: lowered brows, half-lidded eyes (the opening, facing the boss)
//   eye7  teary: worried brows, wet eyes, tears
//   eye8  closed: soft downward curves (the blink)
//
//   mou0  small neutral mouth       mou6  happy open smile
//   mou1  worried wavy line         mou7  laughing, wide open
//   mou2  big toothy grin (caught)  mou8  cheering "yay" open mouth
//   mou3  open "oh"                 mou9  smirk
//   mou4  talking, open wide        mou10 shouting
//   mou5  smile                     mou11 gritted teeth (the opening)
//
// The talk mark "ding00" is a small speech bubble at the top right of the head.
#include <cairo.h>

#include <cmath>

#include "content/figure_art.h"

namespace bp::figure_art {

namespace {

constexpr double kStroke = 0.034;  // face lines
constexpr double kRim = 0.022;     // outline of open mouths and eye whites
constexpr Rgb kMouthInside = hex(0x8E2F45);
constexpr Rgb kTongue = hex(0xFF7F8E);
constexpr Rgb kTear = hex(0x7FD0FF);

// The parts are drawn at a base size and zoomed about their centre: bigger faces read better on
// a phone at arm's length, and the zoom keeps line widths in proportion.
constexpr double kEyeZoom = 1.25, kMouthZoom = 1.35;

void zoomAbout(cairo_t* cr, double x, double y, double f) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, f, f);
  cairo_translate(cr, -x, -y);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  paint::ellipsePath(cr, x, y, rx, ry);
}

// The shine that makes an eye look alive.
void shine(cairo_t* cr, double x, double y, double big) {
  circlePath(cr, x - 0.02, y - 0.03, big);
  circlePath(cr, x + 0.022, y + 0.03, big * 0.45);
  fill(cr, paint::kWhite);
}

void dot(cairo_t* cr, double x, double y) {
  ellipse(cr, x, y, 0.058, 0.078);
  fillInk(cr);
}

// A brow over an eye at x; s is −1 for the left eye, +1 for the right. innerUp > 0 raises the
// end nearer the middle of the face (worry), < 0 lowers it (determination).
void brow(cairo_t* cr, double x, int s, double y, double innerUp) {
  double outer = x + s * 0.07, inner = x - s * 0.06;
  cairo_move_to(cr, outer, y + innerUp * 0.5);
  cairo_curve_to(cr, outer - s * 0.04, y - 0.012, inner + s * 0.04, y - innerUp * 0.5 - 0.012,
                 inner, y - innerUp * 0.5);
  paint::inkStroke(cr, kStroke * 0.9);
}

// A mouth opening: the current path filled dark, with a tongue at its bottom and, when
// teethBottom > 0, a row of top teeth down to that height; then outlined.
void openMouth(cairo_t* cr, double tongueY, double tongueRx, double teethBottom = 0) {
  cairo_path_t* path = cairo_copy_path(cr);
  paint::setColor(cr, kMouthInside);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  ellipse(cr, kCx, tongueY, tongueRx, tongueRx * 0.7);
  fill(cr, kTongue);
  if (teethBottom > 0) {
    cairo_rectangle(cr, 0, 0, kBox, teethBottom);
    fill(cr, paint::kWhite);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  paint::inkStroke(cr, kRim);
}

// A D-shaped open mouth: straight-ish top from x0 to x1 at y, round bottom down to bottom.
void dPath(cairo_t* cr, double halfWidth, double y, double bottom) {
  double x0 = kCx - halfWidth, x1 = kCx + halfWidth;
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, kCx - halfWidth * 0.4, y + 0.012, kCx + halfWidth * 0.4, y + 0.012, x1, y);
  cairo_curve_to(cr, x1 - 0.01, bottom - (bottom - y) * 0.1, kCx + halfWidth * 0.55, bottom, kCx,
                 bottom);
  cairo_curve_to(cr, kCx - halfWidth * 0.55, bottom, x0 + 0.01, bottom - (bottom - y) * 0.1, x0, y);
  cairo_close_path(cr);
}

void eyes(cairo_t* cr, int k, double x, int s) {
  const double y = kEyeY;
  switch (k) {
    case 0:
      dot(cr, x, y);
      shine(cr, x, y, 0.022);
      break;
    case 1:  // the lower lid pushed up by a smile
      cairo_save(cr);
      cairo_move_to(cr, x - 0.1, y - 0.12);
      cairo_line_to(cr, x + 0.1, y - 0.12);
      cairo_line_to(cr, x + 0.1, y + 0.07);
      cairo_curve_to(cr, x + 0.05, y + 0.005, x - 0.05, y + 0.005, x - 0.1, y + 0.07);
      cairo_close_path(cr);
      cairo_clip(cr);
      ellipse(cr, x, y, 0.064, 0.082);
      fillInk(cr);
      circlePath(cr, x - 0.018, y - 0.035, 0.022);
      fill(cr, paint::kWhite);
      cairo_restore(cr);
      break;
    case 2:
      cairo_move_to(cr, x - 0.065, y + 0.025);
      cairo_curve_to(cr, x - 0.035, y - 0.055, x + 0.035, y - 0.055, x + 0.065, y + 0.025);
      paint::inkStroke(cr, kStroke * 1.1);
      break;
    case 3:
      circlePath(cr, x, y, 0.078);
      paint::setColor(cr, paint::kWhite);
      cairo_fill_preserve(cr);
      paint::inkStroke(cr, kRim);
      circlePath(cr, x, y + 0.005, 0.034);
      fillInk(cr);
      circlePath(cr, x - 0.01, y - 0.007, 0.011);
      fill(cr, paint::kWhite);
      brow(cr, x, s, y - 0.15, 0.0);
      break;
    case 4:
      circlePath(cr, x, y, 0.072);
      paint::setColor(cr, paint::kWhite);
      cairo_fill_preserve(cr);
      paint::inkStroke(cr, kRim);
      ellipse(cr, x - s * 0.008, y - 0.024, 0.042, 0.046);
      fillInk(cr);
      circlePath(cr, x - s * 0.008 - 0.014, y - 0.04, 0.013);
      fill(cr, paint::kWhite);
      brow(cr, x, s, y - 0.14, 0.06);
      break;
    case 5: {
      ellipse(cr, x, y, 0.068, 0.088);
      fillInk(cr);
      paint::starPath(cr, x - 0.016, y - 0.026, 0.038, 0.012, 4);
      circlePath(cr, x + 0.024, y + 0.034, 0.012);
      fill(cr, paint::kWhite);
      double gx = x + s * 0.1, gy = y - 0.11;
      paint::starPath(cr, gx, gy, 0.042, 0.013, 4);
      paint::setColor(cr, paint::kSun);
      cairo_fill_preserve(cr);
      paint::setColor(cr, inkOf(paint::kSun));
      cairo_set_line_width(cr, 0.012);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case 6:  // the upper lid follows the lowered brow
      cairo_save(cr);
      cairo_move_to(cr, x - 0.1, y + 0.12);
      cairo_line_to(cr, x - 0.1, y - 0.055 + s * 0.03);
      cairo_line_to(cr, x + 0.1, y - 0.055 - s * 0.03);
      cairo_line_to(cr, x + 0.1, y + 0.12);
      cairo_close_path(cr);
      cairo_clip(cr);
      dot(cr, x, y + 0.005);
      circlePath(cr, x - 0.016, y - 0.012, 0.018);
      fill(cr, paint::kWhite);
      cairo_restore(cr);
      brow(cr, x, s, y - 0.1, -0.07);
      break;
    case 7: {
      ellipse(cr, x, y, 0.062, 0.08);
      fillInk(cr);
      cairo_save(cr);
      ellipse(cr, x, y, 0.062, 0.08);
      cairo_clip(cr);
      cairo_rectangle(cr, x - 0.1, y + 0.025, 0.2, 0.1);
      fill(cr, kTear, 0.85);
      cairo_restore(cr);
      shine(cr, x, y, 0.026);
      brow(cr, x, s, y - 0.14, 0.07);
      double tx = x + s * 0.055, ty = y + 0.1;  // a tear rolling from the outer corner
      cairo_move_to(cr, tx, ty - 0.045);
      cairo_curve_to(cr, tx + 0.012, ty - 0.015, tx + 0.032, ty + 0.005, tx + 0.032, ty + 0.025);
      cairo_curve_to(cr, tx + 0.032, ty + 0.05, tx - 0.032, ty + 0.05, tx - 0.032, ty + 0.025);
      cairo_curve_to(cr, tx - 0.032, ty + 0.005, tx - 0.012, ty - 0.015, tx, ty - 0.045);
      cairo_close_path(cr);
      paint::setColor(cr, kTear);
      cairo_fill_preserve(cr);
      paint::setColor(cr, inkOf(kTear));
      cairo_set_line_width(cr, 0.012);
      cairo_stroke(cr);
      break;
    }
    case 8:
      cairo_move_to(cr, x - 0.065, y - 0.005);
      cairo_curve_to(cr, x - 0.035, y + 0.05, x + 0.035, y + 0.05, x + 0.065, y - 0.005);
      paint::inkStroke(cr, kStroke);
      break;
    default:
      break;
  }
}

}  // namespace

void paintEyes(cairo_t* cr, int k) {
  if (k < 0 || k >= kEyes) return;
  cairo_save(cr);
  for (int s : {-1, 1}) {
    double x = kCx + s * kEyeDx;
    cairo_save(cr);
    zoomAbout(cr, x, kEyeY, kEyeZoom);
    eyes(cr, k, x, s);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void paintMouth(cairo_t* cr, int k) {
  const double y = kMouthY;
  cairo_save(cr);
  zoomAbout(cr, kCx, y, kMouthZoom);
  switch (k) {
    case 0:
      cairo_move_to(cr, kCx - 0.045, y - 0.005);
      cairo_curve_to(cr, kCx - 0.02, y + 0.018, kCx + 0.02, y + 0.018, kCx + 0.045, y - 0.005);
      paint::inkStroke(cr, kStroke * 0.9);
      break;
    case 1:
      cairo_move_to(cr, kCx - 0.085, y + 0.01);
      for (int i = 0; i < 4; ++i) {
        double x0 = kCx - 0.085 + i * 0.0425;
        double dy = i % 2 ? 0.028 : -0.028;
        cairo_curve_to(cr, x0 + 0.014, y + dy, x0 + 0.028, y + dy, x0 + 0.0425, y + 0.01 - 0.0);
      }
      paint::inkStroke(cr, kStroke * 0.9);
      break;
    case 2:
      dPath(cr, 0.15, y - 0.04, y + 0.07);
      openMouth(cr, y + 0.075, 0.06, y - 0.0);
      break;
    case 3:
      ellipse(cr, kCx, y + 0.01, 0.04, 0.05);
      openMouth(cr, y + 0.055, 0.03);
      break;
    case 4:
      ellipse(cr, kCx, y + 0.015, 0.07, 0.066);
      openMouth(cr, y + 0.075, 0.05);
      break;
    case 5:
      cairo_move_to(cr, kCx - 0.09, y - 0.02);
      cairo_curve_to(cr, kCx - 0.05, y + 0.045, kCx + 0.05, y + 0.045, kCx + 0.09, y - 0.02);
      paint::inkStroke(cr, kStroke);
      break;
    case 6:
      dPath(cr, 0.068, y - 0.02, y + 0.06);
      openMouth(cr, y + 0.06, 0.042);
      break;
    case 7:
      dPath(cr, 0.11, y - 0.04, y + 0.11);
      openMouth(cr, y + 0.11, 0.07);
      break;
    case 8:  // a wide top, narrowing to a round bottom: "yay!"
      cairo_move_to(cr, kCx - 0.1, y - 0.035);
      cairo_curve_to(cr, kCx - 0.03, y - 0.05, kCx + 0.03, y - 0.05, kCx + 0.1, y - 0.035);
      cairo_curve_to(cr, kCx + 0.09, y + 0.04, kCx + 0.04, y + 0.1, kCx, y + 0.1);
      cairo_curve_to(cr, kCx - 0.04, y + 0.1, kCx - 0.09, y + 0.04, kCx - 0.1, y - 0.035);
      cairo_close_path(cr);
      openMouth(cr, y + 0.1, 0.055);
      break;
    case 9:
      cairo_move_to(cr, kCx - 0.075, y + 0.01);
      cairo_curve_to(cr, kCx - 0.02, y + 0.03, kCx + 0.04, y + 0.02, kCx + 0.08, y - 0.03);
      paint::inkStroke(cr, kStroke);
      cairo_move_to(cr, kCx + 0.065, y - 0.045);
      cairo_line_to(cr, kCx + 0.095, y - 0.015);
      paint::inkStroke(cr, kStroke * 0.7);
      break;
    case 10:  // a square, shouting mouth with its top teeth showing
      cairo_move_to(cr, kCx - 0.1, y - 0.05);
      cairo_line_to(cr, kCx + 0.1, y - 0.05);
      cairo_curve_to(cr, kCx + 0.1, y + 0.02, kCx + 0.075, y + 0.12, kCx + 0.05, y + 0.125);
      cairo_line_to(cr, kCx - 0.05, y + 0.125);
      cairo_curve_to(cr, kCx - 0.075, y + 0.12, kCx - 0.1, y + 0.02, kCx - 0.1, y - 0.05);
      cairo_close_path(cr);
      openMouth(cr, y + 0.13, 0.055, y - 0.02);
      break;
    case 11: {
      paint::roundedRect(cr, kCx - 0.1, y - 0.035, 0.2, 0.075, 0.03);
      paint::setColor(cr, paint::kWhite);
      cairo_fill_preserve(cr);
      cairo_path_t* path = cairo_copy_path(cr);
      cairo_save(cr);
      cairo_clip(cr);
      cairo_move_to(cr, kCx - 0.1, y + 0.0025);
      cairo_line_to(cr, kCx + 0.1, y + 0.0025);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, kCx + i * 0.05, y - 0.04);
        cairo_line_to(cr, kCx + i * 0.05, y + 0.045);
      }
      paint::inkStroke(cr, 0.012);
      cairo_restore(cr);
      cairo_new_path(cr);
      cairo_append_path(cr, path);
      cairo_path_destroy(path);
      paint::inkStroke(cr, kRim);
      break;
    }
    default:
      break;
  }
  cairo_restore(cr);
}

void paintTalkMark(cairo_t* cr) {
  const double x = 1.02, y = 0.13;
  cairo_save(cr);
  // The bubble with a little tail pointing back at the head.
  ellipse(cr, x, y, 0.16, 0.11);
  cairo_move_to(cr, x - 0.1, y + 0.05);
  cairo_line_to(cr, x - 0.15, y + 0.17);
  cairo_line_to(cr, x - 0.02, y + 0.09);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  outlined(cr, paint::kWhite, 0.028);
  ellipse(cr, x, y, 0.16, 0.11);
  fill(cr, paint::kWhite);
  for (int i = -1; i <= 1; ++i) circlePath(cr, x + i * 0.065, y, 0.025);
  fillInk(cr);
  cairo_restore(cr);
}

}  // namespace bp::figure_art
