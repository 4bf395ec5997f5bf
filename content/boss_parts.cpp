/*
 * Draws the boss's horns, body and talk mark with cairo. The horns and torso work directly in the
 * shared design box, so the caller sets the scale, with the horns painted first. The talk mark
 * scales its own square to the requested size.
 */
#include "content/boss_parts.h"

#include <cairo.h>

namespace bp::boss_parts {

void horns(cairo_t* cr) {
  // Side −1 or +1 mirrors the same outline about the body centre.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kCx + side * 0.55, kCy - 0.75);
    cairo_curve_to(cr, kCx + side * 0.8, kCy - 1.05, kCx + side * 0.95, kCy - 1.2, kCx + side * 1.0,
                   kCy - 1.32);
    cairo_curve_to(cr, kCx + side * 0.92, kCy - 1.0, kCx + side * 0.95, kCy - 0.85,
                   kCx + side * 0.85, kCy - 0.55);
    cairo_close_path(cr);
    paint::fillShaded(cr, paint::kCream, 0.04);
  }
}

void torso(cairo_t* cr) {
  paint::ellipsePath(cr, kCx, kCy, 1.02, 0.95);
  paint::fillShaded(cr, kPlum, kLine);
  paint::ellipsePath(cr, kCx, kCy + 0.45, 0.55, 0.35);
  paint::setColor(cr, paint::lighter(kPlum, 0.35));
  cairo_fill(cr);
}

void paintTalkMark(cairo_t* cr, double w, double h) {
  cairo_scale(cr, w / kMarkSize, h / kMarkSize);
  const double c = kMarkSize / 2;
  paint::starPath(cr, c, c, 0.4, 0.28, 9);
  paint::fillShaded(cr, paint::kSun, 0.03);
  paint::text(cr, "!", c, c + 0.02, 0.42, paint::kCoral);
}

}  // namespace bp::boss_parts
