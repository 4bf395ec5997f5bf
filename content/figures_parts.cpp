// The parametric parts of a figure body: its shape, its markings, what grows on its head and
// what it has at the sides (feet, arms, tails, wings). All in design units (content/figure_art.h).
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "content/figure_art.h"

namespace bp::figure_art {

namespace {

constexpr double kPi = 3.14159265358979;

double rad(double degrees) {
  return degrees * kPi / 180;
}

// Adds an ellipse turned clockwise by the given degrees. The unit circle is built under a
// temporary matrix; cairo keeps the path after the restore, so a later stroke has an even width
// instead of one stretched by rx and ry.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double degrees = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, rad(degrees));
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void triangle(cairo_t* cr, Pt a, Pt b, Pt c) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_close_path(cr);
}

// A closed curve through n points r(t) around the centre, t from 0 to 2π.
template <class F>
void polarPath(cairo_t* cr, F point, int n = 96) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    // The first cairo_line_to has no current point after cairo_new_sub_path, so it acts as a move.
    Pt p = point(2 * kPi * i / n);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// The cloud edge of the fluffy body: a ring of overlapping circles, traced along their outer arcs.
void fluffyPath(cairo_t* cr, double cx, double cy, double ringR, double bumpR, int n) {
  // Half the angle between neighbouring bumps. They must overlap: bumpR has to be at least ringR ·
  // sin(half), or the square root below gets a negative number and the whole path turns into NaN.
  // For the fluffy body (0.41, 0.11, 14 bumps) the crossing lies at d ≈ 0.461, while the bumps
  // reach out to 0.52.
  double half = kPi / n;
  // Where two neighbouring bumps cross, on the ray between them.
  double d =
      ringR * std::cos(half) + std::sqrt(bumpR * bumpR - std::pow(ringR * std::sin(half), 2));
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    // The quarter turn back puts the first bump straight up.
    double a = 2 * kPi * i / n - kPi / 2;
    double bx = cx + ringR * std::cos(a), by = cy + ringR * std::sin(a);
    double a0 = a - half, a1 = a + half;
    double from = std::atan2(cy + d * std::sin(a0) - by, cx + d * std::cos(a0) - bx);
    double to = std::atan2(cy + d * std::sin(a1) - by, cx + d * std::cos(a1) - bx);
    // atan2 returns angles within ±π, so a bump on the left can have its end angle wrap below its
    // start. Adding a full turn keeps the arc running clockwise along the outside. Each arc starts
    // where the last one ended, so no visible joins appear.
    if (to < from) to += 2 * kPi;
    cairo_arc(cr, bx, by, bumpR, from, to);
  }
  cairo_close_path(cr);
}

using paint::darker;

// Strokes one curve twice: a wide ink line first, then the colour on top, leaving an ink rim of
// 0.75 · kLine = 0.027 on each side. The point c1 serves as both control points, so the curve
// bends towards it without touching it.
void stemLine(cairo_t* cr, Pt a, Pt c1, Pt b, Rgb color, double width) {
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, c1.x, c1.y, c1.x, c1.y, b.x, b.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::setColor(cr, inkOf(color));
  cairo_set_line_width(cr, width + 2 * kLine * 0.75);
  cairo_stroke_preserve(cr);
  paint::setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Here (x, y) is the base of the leaf, and degrees turn clockwise from straight up, as in onBody.
// The vein follows the same direction for 70 % of the length, so it stops short of the tip.
void leafWithVein(cairo_t* cr, double x, double y, double length, double width, double degrees,
                  Rgb color) {
  paint::leafPath(cr, x, y, length, width, degrees);
  outlined(cr, color, kLine * 0.8);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 0.7 * length * std::sin(rad(degrees)),
                y - 0.7 * length * std::cos(rad(degrees)));
  paint::setColor(cr, darker(color, 0.25));
  cairo_set_line_width(cr, kLine * 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The petals stand 72° apart around (x, y). The heart comes last because it has to cover the point
// where their bases meet.
void smallFlower(cairo_t* cr, double x, double y, double size, Rgb petals, Rgb heart) {
  for (int i = 0; i < 5; ++i) {
    paint::petalPath(cr, x, y, size, size * 0.9, i * 72);
    outlined(cr, petals, kLine * 0.7);
  }
  circlePath(cr, x, y, size * 0.42);
  outlined(cr, heart, kLine * 0.7);
}

}  // namespace

// Blending the darkened fill with the common ink keeps a tint of each part's own colour in its
// outline.
Rgb inkOf(Rgb fill) {
  return paint::mix(paint::darker(fill, 0.55), paint::kInk, 0.6);
}

void outlined(cairo_t* cr, Rgb fillColor, double width) {
  paint::fillOutlined(cr, fillColor, width);
}

void fillInk(cairo_t* cr) {
  fill(cr, paint::kInk);
}

// cairo_fill also clears the current path, so the next shape starts afresh. Code that needs the
// path again has to use cairo_fill_preserve.
void fill(cairo_t* cr, Rgb c, double alpha) {
  paint::setColor(cr, c, alpha);
  cairo_fill(cr);
}

// Starting a new subpath stops cairo from drawing a line from the previous point to the circle.
// Callers rely on this to collect several circles and fill them at once.
void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

// With y pointing down, 0° at r = 0.5 gives (0.6, 0.1) and 90° gives (1.1, 0.6). Negative angles
// fall on the left, so multiplying an angle by s = ±1 mirrors a part.
Pt onBody(double degrees, double r) {
  return {kCx + r * std::sin(rad(degrees)), kCy - r * std::cos(rad(degrees))};
}

// Only adds the outline to the current path; filling, stroking or clipping is left to the caller.
void bodyPath(cairo_t* cr, Body b) {
  switch (b) {
    case Body::Round:
      circlePath(cr, kCx, kCy, kRadius);
      break;
    case Body::Squat:
      // Lowering the centre by 0.04 while cutting the half-height to 0.46 keeps the bottom at y =
      // 1.10, level with the round body; only the top sinks, to 0.18.
      ellipse(cr, kCx, kCy + 0.04, 0.53, 0.46);
      break;
    case Body::Drop:  // a water drop with a soft tip on top
      cairo_move_to(cr, kCx, 0.05);
      cairo_curve_to(cr, 0.74, 0.2, 1.1, 0.38, 1.1, 0.66);
      cairo_curve_to(cr, 1.1, 0.94, 0.88, 1.12, kCx, 1.12);
      cairo_curve_to(cr, 0.32, 1.12, 0.1, 0.94, 0.1, 0.66);
      cairo_curve_to(cr, 0.1, 0.38, 0.46, 0.2, kCx, 0.05);
      cairo_close_path(cr);
      break;
    case Body::Fluffy:
      fluffyPath(cr, kCx, kCy, 0.41, 0.11, 14);
      break;
    case Body::Mochi:  // a soft rounded square, a little wider than tall
      polarPath(cr, [](double t) {
        double c = std::cos(t), s = std::sin(t);
        double n = 2.0 / 3.0;  // superellipse exponent 3
        // The power is taken of the absolute value and the sign put back afterwards, since a
        // negative base with a fractional exponent gives NaN. At 45° the factor is 0.707^(2/3) ≈
        // 0.794 instead of 0.707, which pushes the corners outwards.
        return Pt{kCx + 0.51 * std::copysign(std::pow(std::abs(c), n), c),
                  kCy + 0.03 + 0.47 * std::copysign(std::pow(std::abs(s), n), s)};
      });
      break;
    case Body::Egg:  // wider at the bottom, like a pear
      polarPath(cr, [](double t) {
        double s = std::sin(t);
        // A positive s lies in the lower half because y points down, so the width grows there. At
        // t = 30° the half-width is about 0.43, against 0.38 at −30°.
        return Pt{kCx + 0.47 * std::cos(t) * (1 + 0.11 * s), kCy + 0.02 + 0.51 * s};
      });
      break;
  }
}

// Several markings run past the body on purpose and count on the caller's clip to give them its
// edge. Without it, the bands would cross the whole box.
void paintMarking(cairo_t* cr, const Look& l) {
  Rgb m = l.mark;
  switch (l.marking) {
    case Marking::None:
      break;
    case Marking::Belly:
      // This ellipse reaches down to y = 1.23, below the bottom of all the body shapes, so the
      // clip trims it to the body's own curve.
      ellipse(cr, kCx, 0.98, 0.31, 0.25);
      fill(cr, m);
      break;
    case Marking::Muzzle:
      ellipse(cr, kCx, 0.74, 0.28, 0.17);
      fill(cr, m);
      break;
    case Marking::Spots: {
      // Each row holds x, y and radius.
      const double spots[][3] = {{0.3, 0.32, 0.08},  {0.84, 0.3, 0.095}, {0.97, 0.72, 0.07},
                                 {0.24, 0.9, 0.085}, {0.78, 1.02, 0.06}, {0.56, 0.2, 0.05}};
      for (auto& s : spots) circlePath(cr, s[0], s[1], s[2]);
      fill(cr, m);
      break;
    }
    case Marking::Stripes:  // a tabby forehead and two stripes on each side
      for (int i = -1; i <= 1; ++i) {
        double x = kCx + 0.13 * i;
        cairo_move_to(cr, x - 0.045, 0.0);
        cairo_line_to(cr, x + 0.045, 0.0);
        // The middle stripe reaches down to y = 0.3 and its neighbours to 0.24.
        cairo_line_to(cr, x, 0.3 - 0.06 * std::abs(i));
        cairo_close_path(cr);
      }
      for (int s : {-1, 1})
        for (double y : {0.66, 0.84}) {
          // The wedges start 0.56 from the centre, outside the round body, so their blunt ends are
          // clipped away and just the points show.
          double edge = kCx + s * 0.56;
          cairo_move_to(cr, edge, y - 0.05);
          cairo_line_to(cr, edge, y + 0.05);
          cairo_line_to(cr, kCx + s * 0.36, y);
          cairo_close_path(cr);
        }
      fill(cr, m);
      break;
    case Marking::Bands:
      // The bands leave y from 0.22 to 0.84 free, where the eyes (0.56) and the mouth (0.765) sit.
      cairo_rectangle(cr, 0, 0.84, kBox, 0.1);
      cairo_rectangle(cr, 0, 1.02, kBox, 0.1);
      cairo_rectangle(cr, 0, 0.0, kBox, 0.22);
      fill(cr, m);
      break;
    case Marking::Cap: {  // a mushroom cap with pale dots
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, kBox, 0);
      cairo_line_to(cr, kBox, 0.44);
      // The lower edge runs from right to left in five scallops, each 0.24 wide. The first goes
      // from x = 1.2 to 0.96, sagging below its ends at y = 0.44.
      for (int i = 0; i < 5; ++i) {
        double x0 = kBox - i * kBox / 5, x1 = x0 - kBox / 5;
        cairo_curve_to(cr, x0 - 0.04, 0.5, x1 + 0.04, 0.5, x1, 0.44);
      }
      cairo_close_path(cr);
      fill(cr, m);
      circlePath(cr, 0.42, 0.24, 0.065);
      circlePath(cr, 0.74, 0.18, 0.05);
      circlePath(cr, 0.96, 0.34, 0.055);
      circlePath(cr, 0.2, 0.4, 0.045);
      fill(cr, l.accent);
      break;
    }
    case Marking::Heart:
      paint::heartPath(cr, kCx, 0.97, 0.3);
      fill(cr, m);
      break;
    case Marking::Star:
      paint::starPath(cr, kCx, 0.97, 0.17, 0.08);
      fill(cr, m);
      break;
    case Marking::Patch:
      // The first patch lies behind the right eye at (0.78, 0.56); the second balances it at the
      // lower left.
      ellipse(cr, 0.8, 0.5, 0.19, 0.17, -20);
      ellipse(cr, 0.26, 0.98, 0.16, 0.12, 20);
      fill(cr, m);
      break;
    case Marking::Freckles:
      for (int s : {-1, 1}) {
        circlePath(cr, kCx + s * 0.26, 0.66, 0.018);
        circlePath(cr, kCx + s * 0.32, 0.7, 0.018);
        circlePath(cr, kCx + s * 0.25, 0.72, 0.018);
      }
      fill(cr, m);
      break;
  }
}

// Each headgear except None draws in just one of the two passes, so a caller needs both: front =
// false before the body is painted, and front = true after it.
void paintHeadgear(cairo_t* cr, const Look& l, Headgear h, bool front) {
  const Rgb skin = l.skin, mark = l.mark, acc = l.accent;
  // Parts behind the body only show outside it; parts in front overlap the forehead.
  bool behind = !front;
  switch (h) {
    case Headgear::None:
      break;
    case Headgear::CatEars:
      if (behind)
        for (int s : {-1, 1}) {
          // The base corners lie at 0.45, inside the round body's 0.5, so the body painted later
          // hides the base line and the ear seems to grow out of it. The other parts behind the
          // body use the same trick.
          triangle(cr, onBody(s * 14, 0.45), onBody(s * 38, 0.71), onBody(s * 60, 0.45));
          outlined(cr, skin);
          triangle(cr, onBody(s * 24, 0.47), onBody(s * 38, 0.63), onBody(s * 51, 0.47));
          fill(cr, mark);
        }
      break;
    case Headgear::FoxEars:
      if (behind)
        for (int s : {-1, 1}) {
          triangle(cr, onBody(s * 8, 0.44), onBody(s * 32, 0.72), onBody(s * 56, 0.44));
          outlined(cr, skin);
          // The coloured tip is painted over the ear and spans 0.62 to 0.7; the inner ear ends at
          // 0.6, so the two stay apart.
          triangle(cr, onBody(s * 25, 0.62), onBody(s * 32, 0.7), onBody(s * 40, 0.62));
          fill(cr, acc);
          triangle(cr, onBody(s * 18, 0.47), onBody(s * 32, 0.6), onBody(s * 46, 0.47));
          fill(cr, mark);
        }
      break;
    case Headgear::BearEars:
      if (behind)
        for (int s : {-1, 1}) {
          Pt p = onBody(s * 42, 0.5);
          circlePath(cr, p.x, p.y, 0.14);
          outlined(cr, skin);
          circlePath(cr, p.x, p.y, 0.075);
          fill(cr, mark);
        }
      break;
    case Headgear::MouseEars:
      if (behind)
        for (int s : {-1, 1}) {
          Pt p = onBody(s * 50, 0.53);
          circlePath(cr, p.x, p.y, 0.16);
          outlined(cr, skin);
          circlePath(cr, p.x + s * 0.01, p.y, 0.1);
          fill(cr, mark);
        }
      break;
    case Headgear::BunnyEars:
      if (behind)
        for (int s : {-1, 1}) {
          Pt p = onBody(s * 30, 0.56);
          // Turning the ellipse by the same 30° as its position makes the ear point straight away
          // from the body centre.
          ellipse(cr, p.x, p.y, 0.1, 0.21, s * 30);
          outlined(cr, skin);
          ellipse(cr, p.x, p.y + 0.01, 0.05, 0.16, s * 30);
          fill(cr, mark);
        }
      break;
    case Headgear::DroopEars:
      if (front)
        for (int s : {-1, 1}) {
          // The opposite turn leans the tops inwards and lets the lower ends flare out.
          ellipse(cr, kCx + s * 0.45, 0.5, 0.11, 0.22, -s * 16);
          outlined(cr, mark);
        }
      break;
    case Headgear::LeafEars:
      if (behind)
        for (int s : {-1, 1}) {
          Pt p = onBody(s * 56, 0.36);
          leafWithVein(cr, p.x, p.y, 0.32, 0.17, s * 56, acc);
        }
      break;
    case Headgear::Horns:
      if (behind)
        for (int s : {-1, 1}) {
          Pt a = onBody(s * 16, 0.42), b = onBody(s * 40, 0.42), tip = onBody(s * 35, 0.71);
          Pt bend = onBody(s * 22, 0.66);
          cairo_move_to(cr, a.x, a.y);
          // The second control point equals the tip, here and in the next curve, which makes the
          // horn end in a sharp point.
          cairo_curve_to(cr, bend.x, bend.y, tip.x, tip.y, tip.x, tip.y);
          cairo_curve_to(cr, tip.x, tip.y, b.x + s * 0.02, b.y - 0.1, b.x, b.y);
          cairo_close_path(cr);
          outlined(cr, acc);
          Pt r1 = onBody(s * 23, 0.56), r2 = onBody(s * 37, 0.55);
          cairo_move_to(cr, r1.x, r1.y);
          cairo_line_to(cr, r2.x, r2.y);
          paint::setColor(cr, darker(acc, 0.25));
          cairo_set_line_width(cr, kLine * 0.6);
          cairo_stroke(cr);
        }
      break;
    case Headgear::Antennae:
      if (behind)
        for (int s : {-1, 1}) {
          Pt a = onBody(s * 10, 0.3), c = onBody(s * 16, 0.62), b = onBody(s * 32, 0.66);
          cairo_move_to(cr, a.x, a.y);
          cairo_curve_to(cr, c.x, c.y, c.x, c.y, b.x, b.y);
          paint::inkStroke(cr, 0.03);
          // The ball is painted after the line so that it covers its end.
          circlePath(cr, b.x, b.y, 0.065);
          outlined(cr, acc);
        }
      break;
    case Headgear::Sprout:
      if (front) {
        // The stem goes first, so the leaves growing from its upper end at (0.6, 0.13) cover the
        // join.
        stemLine(cr, {kCx, 0.24}, {kCx + 0.01, 0.17}, {kCx, 0.13}, hex(0x5BB04A), 0.03);
        leafWithVein(cr, kCx, 0.13, 0.21, 0.13, -62, acc);
        leafWithVein(cr, kCx, 0.13, 0.23, 0.14, 58, acc);
      }
      break;
    case Headgear::Flower:
      if (front) {
        Pt p = onBody(36, 0.41);
        leafWithVein(cr, p.x, p.y, 0.14, 0.09, 110, hex(0x6CC24A));
        smallFlower(cr, p.x, p.y, 0.1, acc, paint::kSun);
      }
      break;
    case Headgear::Stem:
      if (front) {
        stemLine(cr, {kCx, 0.22}, {kCx - 0.01, 0.1}, {kCx + 0.05, 0.03}, hex(0x8A5A3C), 0.035);
        leafWithVein(cr, kCx + 0.02, 0.12, 0.22, 0.13, 68, acc);
      }
      break;
    case Headgear::Tuft:
      if (front) {
        Rgb hair = darker(skin, 0.12);
        paint::petalPath(cr, kCx - 0.02, 0.24, 0.18, 0.1, -32);
        outlined(cr, hair);
        paint::petalPath(cr, kCx + 0.02, 0.24, 0.18, 0.1, 30);
        outlined(cr, hair);
        // The middle lock comes last to overlap the two side locks.
        paint::petalPath(cr, kCx, 0.25, 0.23, 0.12, 0);
        outlined(cr, hair);
      }
      break;
    case Headgear::Fins:
      if (behind) {
        for (int s : {-1, 1}) {
          triangle(cr, onBody(s * 62, 0.42), onBody(s * 62, 0.65), onBody(s * 104, 0.44));
          outlined(cr, acc);
        }
        cairo_move_to(cr, onBody(-20, 0.44).x, onBody(-20, 0.44).y);
        cairo_curve_to(cr, onBody(-8, 0.62).x, onBody(-8, 0.62).y, onBody(8, 0.6).x,
                       onBody(8, 0.6).y, onBody(10, 0.58).x, onBody(10, 0.58).y);
        cairo_line_to(cr, onBody(22, 0.44).x, onBody(22, 0.44).y);
        cairo_close_path(cr);
        outlined(cr, acc);
      }
      break;
    case Headgear::UniHorn:
      if (front) {
        cairo_move_to(cr, kCx - 0.075, 0.25);
        cairo_line_to(cr, kCx, 0.015);
        cairo_line_to(cr, kCx + 0.075, 0.25);
        cairo_close_path(cr);
        outlined(cr, acc);
        for (double y : {0.1, 0.17}) {
          // The ridges widen with the horn: the half-width is 0.0425 at y = 0.1 and 0.06 at y =
          // 0.17. Their left ends sit lower, which gives the slant.
          cairo_move_to(cr, kCx - 0.03 - (y - 0.05) * 0.25, y + 0.02);
          cairo_line_to(cr, kCx + 0.03 + (y - 0.05) * 0.25, y - 0.01);
        }
        paint::setColor(cr, darker(acc, 0.22));
        cairo_set_line_width(cr, kLine * 0.6);
        cairo_stroke(cr);
      }
      break;
    case Headgear::Spikes:
      if (behind)
        for (int a = -44; a <= 44; a += 22) {
          // Five spikes at −44°, −22°, 0°, 22° and 44°; the outer ones are slightly shorter, 0.582
          // against 0.6.
          triangle(cr, onBody(a - 10, 0.45), onBody(a, 0.6 - std::abs(a) * 0.0004),
                   onBody(a + 10, 0.45));
          outlined(cr, acc);
        }
      break;
    case Headgear::SunMane:  // alternating long and short rays; the long ones reach the corners
      if (behind)
        for (int i = 0; i < 16; ++i) {
          double a = i * 22.5 + 22.5;
          double reach = i % 2 ? 0.78 : 0.6;
          // The distance from the centre to a square of half-size 0.575 in this direction, which
          // keeps the rays and their outlines inside the 1.2 box. An odd ray at 45° has an edge of
          // 0.813 and keeps its 0.78, but one at 90° is cut to 0.575, shorter than the 0.6 of the
          // even rays.
          double edge = 0.575 / std::max(std::abs(std::sin(rad(a))), std::abs(std::cos(rad(a))));
          reach = std::min(reach, edge);
          Pt b = onBody(a, 0.4);
          paint::petalPath(cr, b.x, b.y, reach - 0.4, i % 2 ? 0.2 : 0.17, a);
          outlined(cr, i % 2 ? acc : mark);
        }
      break;
    case Headgear::PetalRing:
      if (behind)
        for (int i = 0; i < 8; ++i) {
          double a = i * 45 + 22.5;
          // The half-step offset keeps all eight petals equally far from the axes, so each gets
          // the same edge, about 0.617, and the same length.
          double edge = 0.57 / std::max(std::abs(std::sin(rad(a))), std::abs(std::cos(rad(a))));
          Pt b = onBody(a, 0.3);
          paint::petalPath(cr, b.x, b.y, edge - 0.3, 0.36, a);
          outlined(cr, acc);
        }
      break;
  }
}

// Works in the same two passes as the headgear: feet and arms go over the body, tails and wings
// behind it.
void paintExtra(cairo_t* cr, const Look& l, bool front) {
  const Rgb skin = l.skin, mark = l.mark, acc = l.accent;
  switch (l.extra) {
    case Extra::None:
      break;
    case Extra::Feet:
      if (front)
        for (int s : {-1, 1}) {
          ellipse(cr, kCx + s * 0.2, 1.085, 0.13, 0.075);
          outlined(cr, darker(skin, 0.12));
        }
      break;
    case Extra::Arms:
      if (front)
        for (int s : {-1, 1}) {
          ellipse(cr, kCx + s * 0.48, 0.82, 0.075, 0.11, s * 28);
          outlined(cr, skin);
        }
      break;
    case Extra::CurlyTail:
      if (!front) {
        // The tail starts about 0.47 from the centre, just inside the round body, which hides its
        // root. The path stays open, and the two strokes leave an ink rim of 0.02 on each side.
        cairo_move_to(cr, 0.95, 0.92);
        cairo_curve_to(cr, 1.06, 0.9, 1.16, 0.98, 1.12, 1.06);
        cairo_curve_to(cr, 1.08, 1.14, 0.98, 1.1, 1.02, 1.03);
        cairo_curve_to(cr, 1.05, 0.99, 1.1, 1.02, 1.08, 1.06);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        paint::setColor(cr, inkOf(skin));
        cairo_set_line_width(cr, 0.075);
        cairo_stroke_preserve(cr);
        paint::setColor(cr, skin);
        cairo_set_line_width(cr, 0.035);
        cairo_stroke(cr);
      }
      break;
    case Extra::FluffyTail:
      if (!front) {
        Pt p = onBody(128, 0.55);
        fluffyPath(cr, p.x, p.y, 0.08, 0.06, 8);
        outlined(cr, mark);
      }
      break;
    case Extra::StarTail:
      if (!front) {
        stemLine(cr, {0.96, 0.88}, {1.1, 0.92}, {1.05, 1.03}, skin, 0.035);
        // Painted after the stem to cover its end.
        paint::starPath(cr, 1.06, 1.06, 0.11, 0.05, 5, 12);
        outlined(cr, acc);
      }
      break;
    case Extra::Wings:
      if (!front)
        for (int s : {-1, 1}) {
          Pt b = onBody(s * 72, 0.4);
          // Each row holds an angle from straight up and a length. The feathers share one root
          // inside the body and get shorter downwards, each overlapping the one above; s mirrors
          // the angle for the left wing.
          const double feathers[][2] = {{54, 0.25}, {76, 0.22}, {98, 0.18}};
          for (auto& f : feathers) {
            paint::petalPath(cr, b.x, b.y, f[1], 0.14, s * f[0]);
            outlined(cr, acc);
          }
        }
      break;
  }
}

}  // namespace bp::figure_art
