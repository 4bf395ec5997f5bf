// The results boss: the battle's plum bully after losing — crown knocked askew, a plaster on
// the head, arms down, and a face that is grumpy at first but friendly underneath.
#include <cairo.h>

#include <cmath>

#include "content/boss_parts.h"
#include "content/results_pictures.h"

namespace bp::results_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;
using namespace boss_parts;
using paint::inkStroke;
constexpr Rgb kPlaster{0.98, 0.82, 0.66};
constexpr Rgb kMouthDark{0.45, 0.12, 0.22};

// The crown, knocked to one side: the same crooked crown, tilted and slipping off.
void crownAskew(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kCx + 0.42, kCy - 0.92);
  cairo_rotate(cr, 24 * kPi / 180);
  cairo_move_to(cr, -0.33, 0.1);
  cairo_line_to(cr, -0.4, -0.3);
  cairo_line_to(cr, -0.17, -0.1);
  cairo_line_to(cr, 0, -0.36);
  cairo_line_to(cr, 0.17, -0.1);
  cairo_line_to(cr, 0.4, -0.3);
  cairo_line_to(cr, 0.33, 0.1);
  cairo_close_path(cr);
  paint::fillShaded(cr, kGold, 0.04);
  paint::ellipsePath(cr, 0, -0.05, 0.06, 0.06);
  paint::setColor(cr, paint::kCoral);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A plaster stuck across the top of the head: the battle was rough.
void plaster(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kCx - 0.42, kCy - 0.7);
  for (double angle : {-35.0, 35.0}) {
    cairo_save(cr);
    cairo_rotate(cr, angle * kPi / 180);
    paint::roundedRect(cr, -0.22, -0.065, 0.44, 0.13, 0.06);
    paint::fillOutlined(cr, kPlaster, 0.025);
    cairo_restore(cr);
  }
  paint::roundedRect(cr, -0.07, -0.05, 0.14, 0.1, 0.03);
  paint::setColor(cr, paint::darker(kPlaster, 0.12));
  cairo_fill(cr);
  cairo_restore(cr);
}

// An eye white with a pupil looking towards (lx, ly); lid > 0 covers the top of the eye.
void eye(cairo_t* cr, double x, double y, double r, double lx, double ly, double pupil,
         double lid = 0) {
  paint::ellipsePath(cr, x, y, r, r * 1.1);
  paint::fillOutlined(cr, paint::kWhite, 0.035);
  cairo_save(cr);
  paint::ellipsePath(cr, x, y, r, r * 1.1);
  cairo_clip(cr);
  paint::ellipsePath(cr, x + lx * r * 0.35, y + ly * r * 0.35, r * pupil, r * pupil * 1.1);
  paint::setColor(cr, paint::kInk);
  cairo_fill(cr);
  paint::ellipsePath(cr, x + lx * r * 0.35 - r * 0.15, y + ly * r * 0.35 - r * 0.2, r * 0.14,
                     r * 0.14);
  paint::setColor(cr, paint::kWhite);
  cairo_fill(cr);
  if (lid > 0) {
    cairo_rectangle(cr, x - r, y - r * 1.2, 2 * r, r * 2.2 * lid);
    paint::setColor(cr, paint::darker(kPlum, 0.1));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (lid > 0) {
    cairo_move_to(cr, x - r, y - r * 1.2 + r * 2.2 * lid);
    cairo_line_to(cr, x + r, y - r * 1.2 + r * 2.2 * lid);
    inkStroke(cr, 0.035);
  }
}

// Brows: tilt > 0 slants them down to the middle (cross), < 0 up to the middle (worried).
void brows(cairo_t* cr, double tilt, double y = kEyeY - 0.32) {
  for (double side : {-1.0, 1.0}) {
    double x = kCx + side * kEyeDx;
    cairo_move_to(cr, x - side * 0.2, y + tilt * 0.1);
    cairo_line_to(cr, x + side * 0.2, y - tilt * 0.1);
    inkStroke(cr, 0.08);
  }
}

void tear(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y - 0.12);
  cairo_curve_to(cr, x + 0.09, y, x + 0.07, y + 0.09, x, y + 0.09);
  cairo_curve_to(cr, x - 0.07, y + 0.09, x - 0.09, y, x, y - 0.12);
  paint::fillOutlined(cr, paint::kSky, 0.022);
}

}  // namespace

void paintBossBody(cairo_t* cr) {
  horns(cr);
  // Arms hanging down: the fight has gone out of him.
  for (double side : {-1.0, 1.0}) {
    paint::ellipsePath(cr, kCx + side * 0.98, kCy + 0.5, 0.18, 0.26);
    paint::fillShaded(cr, paint::darker(kPlum, 0.08), 0.04);
  }
  torso(cr);
  for (double side : {-1.0, 1.0}) {
    paint::ellipsePath(cr, kCx + side * 0.68, kCy + 0.2, 0.16, 0.1);
    paint::setColor(cr, paint::kPink, 0.9);
    cairo_fill(cr);
  }
  crownAskew(cr);
  plaster(cr);
}

void paintBossEyes(cairo_t* cr, int k) {
  switch (k) {
    case 0:  // sheepish: soft half-lidded eyes glancing aside, worried brows
      for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.2, -0.5, 0.3, 0.5, 0.3);
      brows(cr, -0.7);
      break;
    case 1:  // teary, looking down
      for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.21, 0, 0.6, 0.42, 0.2);
      brows(cr, -1.1, kEyeY - 0.34);
      tear(cr, kCx - kEyeDx - 0.2, kEyeY + 0.22);
      tear(cr, kCx + kEyeDx + 0.2, kEyeY + 0.22);
      break;
    case 2:  // startled by the cheering
      for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.23, 0, 0, 0.28);
      brows(cr, -0.4, kEyeY - 0.4);
      break;
    case 3:  // resigned: eyes shut, a sigh
      for (double s : {-1.0, 1.0}) {
        double x = kCx + s * kEyeDx;
        cairo_move_to(cr, x - 0.16, kEyeY - 0.02);
        cairo_curve_to(cr, x - 0.06, kEyeY + 0.09, x + 0.06, kEyeY + 0.09, x + 0.16, kEyeY - 0.02);
        inkStroke(cr, 0.07);
      }
      brows(cr, -0.5, kEyeY - 0.28);
      break;
    default:
      break;
  }
}

void paintBossMouth(cairo_t* cr, int k) {
  if (k == 0) {
    // A small, crooked, almost friendly smile with one fang.
    cairo_move_to(cr, kCx - 0.26, kMouthY - 0.02);
    cairo_curve_to(cr, kCx - 0.12, kMouthY + 0.1, kCx + 0.1, kMouthY + 0.08, kCx + 0.24,
                   kMouthY - 0.06);
    inkStroke(cr, 0.065);
    cairo_move_to(cr, kCx + 0.06, kMouthY + 0.05);
    cairo_line_to(cr, kCx + 0.11, kMouthY + 0.15);
    cairo_line_to(cr, kCx + 0.16, kMouthY + 0.03);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::kWhite, 0.02);
  } else if (k == 1) {
    paint::ellipsePath(cr, kCx, kMouthY, 0.2, 0.16);
    paint::fillOutlined(cr, kMouthDark, 0.04);
    paint::ellipsePath(cr, kCx, kMouthY + 0.08, 0.12, 0.06);
    paint::setColor(cr, paint::kCoral);
    cairo_fill(cr);
  }
}

}  // namespace bp::results_art
