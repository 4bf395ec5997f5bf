// What figures 35 … 47 wear on top: one item each, drawn in the figure's design box so it sits on
// a round body centred in it. Item k belongs to figure 35 + k.
#include <cairo.h>

#include <cmath>
#include <utility>

#include "content/figure_art.h"

namespace bp::figure_art {

namespace {

constexpr double kPi = 3.14159265358979;

// Cairo takes radians, and with y pointing down a positive angle turns clockwise. rad(-10)
// therefore leans the top hat to the left.
double rad(double degrees) {
  return degrees * kPi / 180;
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  paint::ellipsePath(cr, x, y, rx, ry);
}

// Draws the item larger than it is written, keeping the point (x, y) at (x, y + dy): the items
// are written small and sit lower on the head when grown.
void grow(cairo_t* cr, double x, double y, double f, double dy) {
  // Points pass through these calls in reverse order: (x, y) moves to the origin, is scaled there,
  // then lands at (x, y + dy). Line widths are scaled by f as well. The change stays on the
  // context, so callers wrap it in save and restore.
  cairo_translate(cr, x, y + dy);
  cairo_scale(cr, f, f);
  cairo_translate(cr, -x, -y);
}

// Fill + highlight + outline, like every body and panel of the game.
void shaded(cairo_t* cr, Rgb c) {
  paint::fillShaded(cr, c, kLine);
}

// The top of the head as a dome: the body circle grown by grow, cut at the height where its
// edge makes the angle theta (radians) with the horizontal.
void domePath(cairo_t* cr, double grow, double theta) {
  // Without a new sub-path, cairo_arc would draw a line from any current point to the arc's start.
  // The arc runs from the left over the top to the right, and closing it adds the flat lower edge.
  // A larger theta gives a shallower cap, as with 0.55 for the beanie against 0.45 for the helmet.
  // Inside this function the parameter grow hides the function of that name.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCx, kCy, kRadius + grow, kPi + theta, 2 * kPi - theta);
  cairo_close_path(cr);
}

void topHat(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 0.63, 0.28);
  cairo_rotate(cr, rad(-10));
  cairo_scale(cr, 1.4, 1.4);
  // The brim is centred on the local origin and painted first, so the tube covers its back. The
  // tube's lower edge dips about 0.026, less than the brim's half height of 0.055, which leaves
  // the front rim visible.
  ellipse(cr, 0, 0, 0.25, 0.055);
  shaded(cr, hex(0x4B3A5E));
  cairo_move_to(cr, -0.145, 0);
  cairo_line_to(cr, -0.13, -0.17);
  cairo_curve_to(cr, -0.05, -0.19, 0.05, -0.19, 0.13, -0.17);
  cairo_line_to(cr, 0.145, 0);
  cairo_curve_to(cr, 0.09, 0.035, -0.09, 0.035, -0.145, 0);
  cairo_close_path(cr);
  shaded(cr, hex(0x5A4670));
  // The band's corners sit on the tube's slanted sides. At y -0.02 the side is at 0.145 - 0.015 *
  // 0.02 / 0.17, about 0.143. If the tube changes shape, these points must follow.
  cairo_move_to(cr, -0.143, -0.02);
  cairo_line_to(cr, -0.138, -0.075);
  cairo_curve_to(cr, -0.05, -0.085, 0.05, -0.085, 0.138, -0.075);
  cairo_line_to(cr, 0.143, -0.02);
  cairo_curve_to(cr, 0.09, 0.012, -0.09, 0.012, -0.143, -0.02);
  cairo_close_path(cr);
  outlined(cr, hex(0xF0506E), kLine * 0.7);
  cairo_restore(cr);
}

void crown(cairo_t* cr) {
  const Rgb gold = hex(0xFFCE3A);
  cairo_save(cr);
  // The pivot near the base makes the crown grow mostly downward. The middle tip goes from 0.05 to
  // (0.05 - 0.3) * 1.15 + 0.335 = 0.0475, while the lower corners go from 0.28 to 0.312.
  grow(cr, kCx, 0.3, 1.15, 0.035);
  cairo_move_to(cr, 0.42, 0.28);
  cairo_line_to(cr, 0.39, 0.09);
  cairo_line_to(cr, 0.5, 0.18);
  cairo_line_to(cr, 0.6, 0.05);
  cairo_line_to(cr, 0.7, 0.18);
  cairo_line_to(cr, 0.81, 0.09);
  cairo_line_to(cr, 0.78, 0.28);
  cairo_curve_to(cr, 0.68, 0.31, 0.52, 0.31, 0.42, 0.28);
  cairo_close_path(cr);
  shaded(cr, gold);
  // One pearl per point of the crown, each centred 0.005 above its tip, so moving a tip means
  // moving its pearl too.
  for (auto [x, y] : {std::pair{0.39, 0.085}, {0.6, 0.045}, {0.81, 0.085}}) {
    circlePath(cr, x, y, 0.032);
    outlined(cr, paint::kWhite, kLine * 0.7);
  }
  circlePath(cr, 0.6, 0.235, 0.04);
  outlined(cr, hex(0xF0506E), kLine * 0.7);
  circlePath(cr, 0.48, 0.245, 0.025);
  circlePath(cr, 0.72, 0.245, 0.025);
  outlined(cr, hex(0x5EC8FF), kLine * 0.6);
  cairo_restore(cr);
}

void flowerCrown(cairo_t* cr) {
  const Rgb colours[] = {hex(0xFF8FB8), paint::kSun, paint::kWhite, hex(0xC79BFF)};
  // Leaves go down first so the blossoms lie on them. Seven are drawn, at -60 to 60 in steps of
  // 20, the same angles as the flowers; the last step, a = 70, draws nothing.
  for (int a = -70; a <= 70; a += 20) {
    Pt p = onBody(a + 10, 0.47);
    if (a < 70) {
      paint::leafPath(cr, p.x, p.y, 0.11, 0.07, a + 100);
      outlined(cr, hex(0x6CC24A), kLine * 0.6);
    }
  }
  int i = 0;
  // The counter i cycles through the four colours along the row, so the seven flowers start again
  // with pink at the fifth.
  for (int a = -60; a <= 60; a += 20, ++i) {
    Pt p = onBody(a, 0.47);
    for (int k = 0; k < 5; ++k) {
      // Five petals 72 degrees apart make a full turn, and adding a rotates each flower with its
      // place on the head.
      paint::petalPath(cr, p.x, p.y, 0.07, 0.065, k * 72 + a);
      outlined(cr, colours[i % 4], kLine * 0.55);
    }
    circlePath(cr, p.x, p.y, 0.028);
    // Flowers 1 and 5 have kSun petals, so they get an orange centre; a kSun one would not stand
    // out.
    outlined(cr, i % 4 == 1 ? paint::kOrange : paint::kSun, kLine * 0.5);
  }
}

void goggles(cairo_t* cr) {
  const Rgb strap = hex(0x7A4E3A), brass = hex(0xE0A443), glass = hex(0x8FE0FF);
  cairo_save(cr);
  // The strap is drawn from 0 to 1.2 and cut by a circle slightly larger than the head, so it ends
  // at the head's edge. The clip is dropped before the lenses, which must stay whole.
  circlePath(cr, kCx, kCy, kRadius + 0.02);
  cairo_clip(cr);
  cairo_move_to(cr, 0.0, 0.38);
  cairo_curve_to(cr, 0.3, 0.25, 0.9, 0.25, 1.2, 0.38);
  cairo_line_to(cr, 1.2, 0.46);
  cairo_curve_to(cr, 0.9, 0.33, 0.3, 0.33, 0.0, 0.46);
  cairo_close_path(cr);
  outlined(cr, strap, kLine * 0.8);
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    double x = kCx + s * 0.15, y = 0.285;
    circlePath(cr, x, y, 0.115);
    outlined(cr, brass);
    circlePath(cr, x, y, 0.08);
    paint::setColor(cr, glass, 0.9);
    // Preserving the path lets the same circle be stroked as the rim of the glass.
    cairo_fill_preserve(cr);
    paint::setColor(cr, inkOf(brass));
    cairo_set_line_width(cr, kLine * 0.6);
    cairo_stroke(cr);
    // The glint is not mirrored by s: it sits at the upper left of both lenses, so the light seems
    // to come from one side.
    cairo_move_to(cr, x - 0.04, y + 0.0);
    cairo_line_to(cr, x - 0.0, y - 0.04);
    paint::setColor(cr, paint::kWhite, 0.9);
    cairo_set_line_width(cr, 0.02);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void leafCap(cairo_t* cr) {
  const Rgb leaf = hex(0x5DBE4C);
  // The stalk is painted before the cap, which then covers its foot. One path is stroked twice, at
  // 0.06 in ink and 0.03 in brown, leaving an ink edge of 0.015 on each side.
  cairo_move_to(cr, kCx, 0.11);
  cairo_curve_to(cr, kCx + 0.01, 0.05, kCx + 0.04, 0.02, kCx + 0.08, 0.02);
  paint::setColor(cr, inkOf(hex(0x8A5A3C)));
  cairo_set_line_width(cr, 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  paint::setColor(cr, hex(0x8A5A3C));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // The cap: the top of the head with a scalloped leaf edge.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCx, kCy, kRadius + 0.025, kPi + 0.5, 2 * kPi - 0.5);
  // y and x1 repeat the point where the arc above ends, on the right, and x0 is its mirror image.
  // The angle 0.5 has to be the same in the arc and in both formulas, or the scallops will not
  // meet the dome.
  double y = kCy - (kRadius + 0.025) * std::sin(0.5);
  double x1 = kCx + (kRadius + 0.025) * std::cos(0.5), x0 = 2 * kCx - x1;
  for (int i = 0; i < 4; ++i) {
    // Each scallop spans a quarter of the width, going from right to left because the arc stops on
    // the right. The last one ends at x1 - (x1 - x0) = x0, the arc's start, so the outline closes
    // without a gap.
    double a = x1 - i * (x1 - x0) / 4, b = x1 - (i + 1) * (x1 - x0) / 4;
    cairo_curve_to(cr, a - 0.02, y + 0.08, b + 0.02, y + 0.08, b, y);
  }
  cairo_close_path(cr);
  shaded(cr, leaf);
  cairo_move_to(cr, kCx, 0.12);
  cairo_line_to(cr, kCx, 0.34);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kCx, 0.18);
    cairo_curve_to(cr, kCx + s * 0.1, 0.2, kCx + s * 0.2, 0.24, kCx + s * 0.26, 0.32);
  }
  paint::setColor(cr, paint::darker(leaf, 0.25));
  cairo_set_line_width(cr, kLine * 0.6);
  cairo_stroke(cr);
}

void bow(cairo_t* cr) {
  const Rgb red = hex(0xF0506E);
  cairo_save(cr);
  cairo_translate(cr, 0.86, 0.23);
  cairo_rotate(cr, rad(18));
  cairo_scale(cr, 1.3, 1.3);
  // Tails, loops and knot all meet at the local origin. They are painted in that order so the knot
  // hides the joint.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, s * 0.05, 0.13);
    cairo_line_to(cr, s * 0.1, 0.11);
    cairo_close_path(cr);
    outlined(cr, paint::darker(red, 0.1), kLine * 0.8);
  }
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * 0.06, -0.13, s * 0.18, -0.11, s * 0.17, 0.0);
    cairo_curve_to(cr, s * 0.18, 0.11, s * 0.06, 0.11, 0, 0);
    cairo_close_path(cr);
    shaded(cr, red);
  }
  paint::roundedRect(cr, -0.04, -0.045, 0.08, 0.09, 0.03);
  outlined(cr, paint::lighter(red, 0.15), kLine * 0.8);
  cairo_restore(cr);
}

void helmet(cairo_t* cr) {
  const Rgb shell = hex(0xFFC23A);
  domePath(cr, 0.035, 0.45);
  shaded(cr, shell);
  cairo_save(cr);
  // The same dome is built again as a clip, with the same arguments as the filled one. The stripe
  // is written from y 0 to 0.5 and relies on this clip to follow the shell.
  domePath(cr, 0.035, 0.45);
  cairo_clip(cr);
  paint::roundedRect(cr, kCx - 0.05, 0.0, 0.1, 0.5, 0.04);
  paint::setColor(cr, paint::kWhite, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  paint::roundedRect(cr, 0.07, 0.33, 1.06, 0.075, 0.035);
  outlined(cr, paint::darker(shell, 0.1));
  paint::starPath(cr, 0.36, 0.27, 0.055, 0.025);
  outlined(cr, hex(0xF0506E), kLine * 0.6);
}

void scarf(cairo_t* cr) {
  const Rgb wool = hex(0xF0506E), stripe = paint::kCream;
  // The hanging end first, so the wrap covers its top.
  cairo_save(cr);
  cairo_translate(cr, 0.84, 0.95);
  cairo_rotate(cr, rad(-14));
  paint::roundedRect(cr, -0.07, 0.0, 0.14, 0.2, 0.03);
  outlined(cr, wool);
  for (double y : {0.07, 0.13}) {
    cairo_rectangle(cr, -0.055, y, 0.11, 0.025);
    paint::setColor(cr, stripe);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_move_to(cr, 0.11, 0.84);
  cairo_curve_to(cr, 0.3, 0.96, 0.9, 0.96, 1.09, 0.84);
  cairo_curve_to(cr, 1.1, 0.9, 1.08, 0.95, 1.04, 0.98);
  cairo_curve_to(cr, 0.86, 1.08, 0.34, 1.08, 0.16, 0.98);
  cairo_curve_to(cr, 0.12, 0.95, 0.1, 0.9, 0.11, 0.84);
  cairo_close_path(cr);
  // The wrap's shape is needed again after the fill, first to clip the stripes and then for the
  // last outline. The copy is freed once it has been appended for the second time.
  cairo_path_t* wrap = cairo_copy_path(cr);
  shaded(cr, wool);
  cairo_save(cr);
  cairo_append_path(cr, wrap);
  cairo_clip(cr);
  // Six slanted stripes start at x 0.22 to 1.02. Each is 0.04 wide and shifts 0.04 to the left on
  // its way down; they overshoot the wrap above and below, and the clip trims them.
  for (double x = 0.22; x < 1.1; x += 0.16) {
    cairo_move_to(cr, x, 0.8);
    cairo_line_to(cr, x + 0.04, 0.8);
    cairo_line_to(cr, x + 0.0, 1.1);
    cairo_line_to(cr, x - 0.04, 1.1);
    cairo_close_path(cr);
  }
  paint::setColor(cr, stripe);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The stripes have covered the inner half of the first outline, so it is stroked again over
  // them.
  cairo_append_path(cr, wrap);
  cairo_path_destroy(wrap);
  paint::setColor(cr, inkOf(wool));
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

void eyeMask(cairo_t* cr) {
  const Rgb cloth = hex(0xE8465A);
  // The knot's ribbons flutter out on the left.
  for (double dy : {-0.04, 0.04}) {
    cairo_move_to(cr, 0.16, 0.54);
    cairo_curve_to(cr, 0.1, 0.5 + dy, 0.06, 0.52 + 2 * dy, 0.03, 0.5 + 2.5 * dy);
    cairo_line_to(cr, 0.07, 0.55 + 2 * dy);
    cairo_close_path(cr);
    outlined(cr, cloth, kLine * 0.8);
  }
  cairo_move_to(cr, 0.12, 0.5);
  cairo_curve_to(cr, 0.3, 0.45, 0.9, 0.45, 1.08, 0.5);
  cairo_curve_to(cr, 1.08, 0.58, 1.02, 0.66, 0.9, 0.66);
  cairo_curve_to(cr, 0.76, 0.66, 0.7, 0.6, 0.6, 0.6);
  cairo_curve_to(cr, 0.5, 0.6, 0.44, 0.66, 0.3, 0.66);
  cairo_curve_to(cr, 0.18, 0.66, 0.12, 0.58, 0.12, 0.5);
  cairo_close_path(cr);
  // The eye ovals join the mask's own path. With the even-odd rule they count twice and stay
  // unpainted, so whatever was drawn beneath shows through. The ovals must stay inside the cloth
  // for this to work.
  for (int s : {-1, 1}) ellipse(cr, kCx + s * kEyeDx, kEyeY, 0.09, 0.085);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  shaded(cr, cloth);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void witchHat(cairo_t* cr) {
  const Rgb felt = hex(0x7B5CD6);
  cairo_save(cr);
  // The brim's centre drops from 0.225 to 0.285 and its half width grows from 0.31 to about 0.39.
  // The brim is painted before the cone so that the cone stands on it.
  grow(cr, kCx, 0.225, 1.25, 0.06);
  ellipse(cr, 0.6, 0.225, 0.31, 0.06);
  shaded(cr, felt);
  cairo_move_to(cr, 0.42, 0.22);
  cairo_curve_to(cr, 0.5, 0.12, 0.56, 0.04, 0.72, 0.02);
  cairo_curve_to(cr, 0.8, 0.01, 0.86, 0.04, 0.88, 0.08);
  cairo_curve_to(cr, 0.8, 0.07, 0.74, 0.1, 0.72, 0.14);
  cairo_line_to(cr, 0.78, 0.22);
  cairo_curve_to(cr, 0.66, 0.25, 0.54, 0.25, 0.42, 0.22);
  cairo_close_path(cr);
  shaded(cr, paint::lighter(felt, 0.08));
  cairo_move_to(cr, 0.435, 0.2);
  cairo_line_to(cr, 0.465, 0.16);
  cairo_curve_to(cr, 0.57, 0.175, 0.67, 0.175, 0.755, 0.16);
  cairo_line_to(cr, 0.77, 0.2);
  cairo_curve_to(cr, 0.66, 0.225, 0.54, 0.225, 0.435, 0.2);
  cairo_close_path(cr);
  outlined(cr, paint::kSun, kLine * 0.6);
  paint::starPath(cr, 0.52, 0.1, 0.04, 0.018, 5, -10);
  outlined(cr, paint::kSun, kLine * 0.5);
  cairo_restore(cr);
}

void headphones(cairo_t* cr) {
  const Rgb band = hex(0x5A4670), cup = hex(0xFF7A6B);
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kRadius + 0.035, kPi + 0.4, 2 * kPi - 0.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::setColor(cr, inkOf(band));
  // The ink stroke is wider than the band by 0.8 * kLine on each side, and that surplus remains as
  // the outline once the band is stroked over it.
  cairo_set_line_width(cr, 0.07 + 2 * kLine * 0.8);
  cairo_stroke_preserve(cr);
  paint::setColor(cr, band);
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    double x = kCx + s * 0.49;
    paint::roundedRect(cr, x - 0.065, 0.44, 0.13, 0.25, 0.06);
    shaded(cr, cup);
    // The pad lies flush with the cup's inner edge on both sides: from x + 0.02 to x + 0.065 on
    // the left, and from x - 0.065 to x - 0.02 on the right.
    paint::roundedRect(cr, x - (s < 0 ? -0.02 : 0.065), 0.48, 0.045, 0.17, 0.02);
    outlined(cr, band, kLine * 0.6);
  }
}

void partyHat(cairo_t* cr) {
  cairo_save(cr);
  // Worn at a jaunty angle on the side of the head, where the box has room for it.
  Pt base = onBody(-38, 0.42);
  cairo_translate(cr, base.x, base.y);
  // The same -38 sets the hat's place on the head and its tilt, so change the two together.
  cairo_rotate(cr, rad(-38));
  cairo_scale(cr, 1.3, 1.3);
  cairo_move_to(cr, -0.13, 0);
  cairo_line_to(cr, 0, -0.2);
  cairo_line_to(cr, 0.13, 0);
  cairo_curve_to(cr, 0.06, 0.03, -0.06, 0.03, -0.13, 0);
  cairo_close_path(cr);
  // A copied path holds coordinates of the current transform. It must be replayed before the outer
  // restore, or the clip and outline would land elsewhere at another size.
  cairo_path_t* cone = cairo_copy_path(cr);
  shaded(cr, hex(0xFF7AB0));
  cairo_save(cr);
  cairo_append_path(cr, cone);
  cairo_clip(cr);
  for (double y : {-0.15, -0.08, -0.01}) {
    cairo_move_to(cr, -0.2, y + 0.05);
    cairo_line_to(cr, 0.2, y - 0.03);
    cairo_line_to(cr, 0.2, y - 0.0);
    cairo_line_to(cr, -0.2, y + 0.08);
    cairo_close_path(cr);
  }
  paint::setColor(cr, paint::kSun);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, cone);
  cairo_path_destroy(cone);
  paint::setColor(cr, inkOf(hex(0xFF7AB0)));
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
  circlePath(cr, 0, -0.205, 0.04);
  outlined(cr, paint::kMint);
  cairo_restore(cr);
}

void beanie(cairo_t* cr) {
  const Rgb knit = hex(0x3FB8A0), cuff = paint::kCream;
  // The bobble is painted first, so the dome overlaps its lower part.
  circlePath(cr, kCx, 0.075, 0.065);
  outlined(cr, cuff);
  domePath(cr, 0.03, 0.55);
  shaded(cr, knit);
  cairo_save(cr);
  domePath(cr, 0.03, 0.55);
  cairo_clip(cr);
  // Seven ribs fan out downward: the outermost go from 0.33 to 0.45 away from the centre. The clip
  // keeps them on the knit, and the cuff, spanning 0.28 to 0.38, hides their ends at 0.36.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, kCx + i * 0.11, 0.12);
    cairo_curve_to(cr, kCx + i * 0.13, 0.2, kCx + i * 0.14, 0.28, kCx + i * 0.15, 0.36);
  }
  paint::setColor(cr, paint::darker(knit, 0.18));
  cairo_set_line_width(cr, kLine * 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  paint::roundedRect(cr, 0.1, 0.28, 1.0, 0.1, 0.05);
  outlined(cr, cuff);
  // Eleven ticks, from 0.2 to 1.0. The limit of 1.05 falls between two steps, so rounding in the
  // repeated addition cannot change the count.
  for (double x = 0.2; x < 1.05; x += 0.08) {
    cairo_move_to(cr, x, 0.3);
    cairo_line_to(cr, x, 0.36);
  }
  paint::setColor(cr, paint::darker(cuff, 0.15));
  cairo_set_line_width(cr, kLine * 0.45);
  cairo_stroke(cr);
}

}  // namespace

// Draws the item for k = figure id - 35 and does nothing when k is out of range. The list's order
// is the only link between figure and item. kWorn must grow together with the list, since a spare
// slot would hold a null pointer that the range check lets through.
void paintWorn(cairo_t* cr, int k) {
  // One painter per item, in the order of the figures that wear them (35 … 47).
  void (*const items[kWorn])(cairo_t*) = {topHat,     crown,    flowerCrown, goggles, leafCap,
                                          bow,        helmet,   scarf,       eyeMask, witchHat,
                                          headphones, partyHat, beanie};
  if (k < 0 || k >= kWorn) return;
  // Some painters, such as goggles and leafCap, change the line cap, width and colour without
  // saving them, so this pair keeps those changes from reaching the caller.
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  items[k](cr);
  cairo_restore(cr);
}

}  // namespace bp::figure_art
