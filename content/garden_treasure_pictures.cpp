// The seven treasures and the parts of their menu displays: a pinwheel, a jar of bubbles, a
// fairy lantern, a crystal, a bell, a moon lamp and a treasure chest, plus the garden gate and
// the chest's lights. Every part is drawn in proportion to its box, so the garden's large
// pieces and the menu's small displays share one drawing.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/garden_art.h"

namespace bp::garden_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;
constexpr Rgb kGold{1.0, 0.78, 0.22};
constexpr Rgb kGlass{0.78, 0.92, 1.0};
constexpr Rgb kWood{0.72, 0.45, 0.26};
constexpr Rgb kGem{0.62, 0.42, 0.95};

// Fills the current path and clears it, as cairo_fill does, so the next shape starts from an empty
// path. The colour stays set on the context afterwards.
void fillFlat(cairo_t* cr, Rgb c, double alpha = 1) {
  paint::setColor(cr, c, alpha);
  cairo_fill(cr);
}

// Draws `paint` into the box (x, y, w, h) of the current picture.
template <class F>
void inBox(cairo_t* cr, double x, double y, double w, double h, F paint) {
  // The painter draws from (0, 0) with the box's own width and height. The box moves the origin
  // but neither scales nor clips, so a painter that draws past w or h spills outside it. The
  // restore puts the origin back for the next part.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  paint(cr, w, h);
  cairo_restore(cr);
}

// Draws a four-pointed star with tips at distance r. Both control points of a side sit at the same
// spot near the centre, which pulls the side inwards: halfway along it passes 0.75 * 0.12 r +
// 0.125 r = 0.215 r from the centre on each axis.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  fillFlat(cr, c);
}

// Fills a disc whose colour fades from `alpha` at the centre to clear at r, so it has no visible
// edge. The arc joins on to whatever path is current, so callers must have finished their own path
// first.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern once it is the source, so this releases
  // just the one taken at creation. Without it each call would leak a pattern.
  cairo_pattern_destroy(g);
}

// ---- Treasure 0: the pinwheel ------------------------------------------------------------

void blades(cairo_t* cr, double cx, double cy, double r) {
  static const std::array<Rgb, 4> colors = {paint::kCoral, paint::kSun, paint::kSky, paint::kMint};
  for (int i = 0; i < 4; ++i) {
    // Each blade is drawn pointing straight up and turned a further quarter: 0, 90, 180 and 270
    // degrees. The save and restore keep the turns and the move to the hub from adding up from one
    // blade to the next.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * kPi / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r);
    // The far side bulges to the right and ends beside the hub rather than on it, so the blade is
    // lopsided and the four seem to spin the same way.
    cairo_curve_to(cr, r * 0.55, -r * 0.95, r * 0.75, -r * 0.45, r * 0.2, -r * 0.12);
    cairo_close_path(cr);
    paint::fillShaded(cr, colors[i], r * 0.06);
    cairo_restore(cr);
  }
  // The hub goes on last, to cover the point where the four blades meet.
  paint::blob(cr, cx, cy, r * 0.14, r * 0.14, paint::kWhite, r * 0.04);
}

// `top` and `bottom` are y positions, not a length, and bottom must be the larger. A corner radius
// of half the width rounds both ends fully.
void stick(cairo_t* cr, double cx, double top, double bottom, double width) {
  paint::panel(cr, cx - width / 2, top, width, bottom - top, width / 2, kWood, width * 0.18);
}

// ---- Treasure 1: the jar of bubbles ------------------------------------------------------

void bubble(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  paint::setColor(cr, paint::lighter(paint::kSky, 0.35), 0.5);
  // Keeps the circle as the current path, so the rim below strokes the very outline that was just
  // filled.
  cairo_fill_preserve(cr);
  paint::strokeRound(cr, paint::darker(paint::kSky, 0.1), r * 0.12, 0.8);
  cairo_new_path(cr);
  // Angles grow clockwise on screen because y points down, so -2.6 to -1.6 radians is the upper
  // left: the highlight.
  cairo_arc(cr, cx, cy, r * 0.68, -2.6, -1.6);
  paint::strokeRound(cr, paint::kWhite, r * 0.16, 0.95);
  cairo_new_path(cr);
  // The pink reflection sits at the lower right. Its centre is 0.42 r from the bubble's centre and
  // its radius is 0.5 r, so it reaches about 0.92 r and stays inside the rim.
  cairo_arc(cr, cx + r * 0.3, cy + r * 0.3, r * 0.5, 0.1, 1.2);
  paint::strokeRound(cr, paint::kPink, r * 0.1, 0.8);
}

void jar(cairo_t* cr, double w, double h) {
  // The wand's ring pokes out of the jar's neck.
  cairo_new_path(cr);
  // The wand is drawn before the neck, whose panel spans 0.28 h to 0.40 h and so covers the
  // handle's lower end at 0.35 h.
  cairo_move_to(cr, w * 0.55, h * 0.35);
  cairo_line_to(cr, w * 0.66, h * 0.12);
  paint::strokeRound(cr, paint::kBerry, w * 0.05);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.7, h * 0.09, w * 0.11, 0, 2 * kPi);
  paint::strokeRound(cr, paint::kBerry, w * 0.05);
  paint::panel(cr, w * 0.3, h * 0.28, w * 0.4, h * 0.12, w * 0.05, paint::kPink);
  paint::panel(cr, w * 0.12, h * 0.38, w * 0.76, h * 0.58, w * 0.2, kGlass);
  // The liquid is a translucent wash over the glass, from 0.62 h to 0.90 h. It must stay inside
  // the glass panel, which ends at 0.96 h, as nothing clips it.
  cairo_rectangle(cr, w * 0.18, h * 0.62, w * 0.64, h * 0.28);
  fillFlat(cr, paint::kPink, 0.45);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.25, h * 0.5);
  cairo_line_to(cr, w * 0.25, h * 0.78);
  paint::strokeRound(cr, paint::kWhite, w * 0.05, 0.8);
}

// ---- Treasure 2: the fairy lantern -------------------------------------------------------

void lantern(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  // From pi to 2 pi is the upper half of the circle with y pointing down, which makes the carrying
  // handle.
  cairo_arc(cr, w / 2, h * 0.1, w * 0.12, kPi, 2 * kPi);
  paint::strokeRound(cr, paint::kInk, w * 0.05);
  paint::panel(cr, w * 0.25, h * 0.12, w * 0.5, h * 0.1, w * 0.04, kGold);
  // The glow has to come before the body. It reaches 0.5 w from the middle and the body 0.34 w, so
  // a halo 0.16 w wide is left showing on either side.
  radialGlow(cr, w / 2, h * 0.55, w * 0.5, paint::kSun, 0.7);
  paint::panel(cr, w * 0.16, h * 0.22, w * 0.68, h * 0.62, w * 0.22,
               paint::lighter(paint::kSun, 0.6));
  // Two frame bars and the warm flame inside.
  for (double x : {0.38, 0.62}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * x, h * 0.24);
    cairo_line_to(cr, w * x, h * 0.82);
    paint::strokeRound(cr, kGold, w * 0.03, 0.8);
  }
  // Drawn after the bars, since the flame's side tips at 0.33 w and 0.67 w cross them at 0.38 w
  // and 0.62 w.
  twinkle(cr, w / 2, h * 0.53, w * 0.17, paint::kOrange);
  twinkle(cr, w / 2, h * 0.53, w * 0.08, paint::kWhite);
  paint::panel(cr, w * 0.22, h * 0.82, w * 0.56, h * 0.12, w * 0.04, kGold);
}

// ---- Treasure 3: the crystal -------------------------------------------------------------

void crystal(cairo_t* cr, double w, double h) {
  // The foot goes first: the gem's lower point at 0.80 h reaches past the foot's top edge at 0.78
  // h, so the gem appears to stand in front of it.
  paint::panel(cr, w * 0.12, h * 0.78, w * 0.76, h * 0.18, h * 0.08, paint::kBerry);
  const double cx = w / 2, top = h * 0.06, mid = h * 0.36, bottom = h * 0.8;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, w * 0.86, mid);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, w * 0.14, mid);
  cairo_close_path(cr);
  paint::fillShaded(cr, kGem, w * 0.04);
  // Facets.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.14, mid);
  cairo_line_to(cr, w * 0.86, mid);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, w * 0.36, mid);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, w * 0.64, mid);
  // Closes just the second run of lines, the narrow inner diamond. The line across the widest part
  // is a subpath of its own and stays open.
  cairo_close_path(cr);
  paint::strokeRound(cr, paint::lighter(kGem, 0.55), w * 0.025, 0.9);
  cairo_new_path(cr);
  // A pale wash on the upper left facet. Its corners repeat those of the facet lines above, so the
  // two must be changed together.
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, w * 0.36, mid);
  cairo_line_to(cr, w * 0.14, mid);
  cairo_close_path(cr);
  fillFlat(cr, paint::kWhite, 0.35);
}

// ---- Treasure 4: the bell ----------------------------------------------------------------

void bell(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_new_path(cr);
  // The hanging ring is drawn before the body, which then covers its lower part.
  cairo_arc(cr, cx, h * 0.1, w * 0.08, 0, 2 * kPi);
  paint::strokeRound(cr, kGold, w * 0.04);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.12, h * 0.8);
  // The two curves mirror each other about the middle: 0.12, 0.24 and 0.2 on the left answer 0.88,
  // 0.76 and 0.8 on the right. Change them in pairs, or the bell leans. Closing the path draws the
  // flat rim at 0.8 h.
  cairo_curve_to(cr, w * 0.24, h * 0.7, w * 0.2, h * 0.14, cx, h * 0.14);
  cairo_curve_to(cr, w * 0.8, h * 0.14, w * 0.76, h * 0.7, w * 0.88, h * 0.8);
  cairo_close_path(cr);
  paint::fillShaded(cr, kGold, w * 0.04);
  paint::blob(cr, cx, h * 0.86, w * 0.1, w * 0.1, paint::darker(kGold, 0.2), w * 0.03);
  // A ribbon bow at the top.
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    // s flips the loop to the left or right; both share the knot point at (cx, 0.2 h).
    cairo_move_to(cr, cx, h * 0.2);
    cairo_line_to(cr, cx + s * w * 0.2, h * 0.12);
    cairo_line_to(cr, cx + s * w * 0.2, h * 0.3);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::kCoral, w * 0.025);
  }
}

// ---- Treasure 5: the moon lamp -----------------------------------------------------------

// A crescent: the disc (cx, cy, r) less a disc of 0.8 r shifted up and to the right. The path
// runs along the outer rim between the two crossing points, then back along the bite.
void crescent(cairo_t* cr, double cx, double cy, double r) {
  // The crossing points follow from the two radii and the distance d between the centres. With r =
  // 1, d is about 0.539. Along the line of centres they lie a = 0.604 from the outer centre, and k
  // = 0.797 to either side of it. The square root needs the circles to cross: d must stay between
  // 0.2 r and 1.8 r if the shift is changed.
  const double bx = cx + 0.5 * r, by = cy - 0.2 * r, br = 0.8 * r;
  const double dx = bx - cx, dy = by - cy, d = std::hypot(dx, dy);
  const double a = (r * r - br * br + d * d) / (2 * d), k = std::sqrt(r * r - a * a);
  const double ux = dx / d, uy = dy / d;
  const double p1x = cx + a * ux - k * uy, p1y = cy + a * uy + k * ux;
  const double p2x = cx + a * ux + k * uy, p2y = cy + a * uy - k * ux;
  const double t1 = std::atan2(p1y - cy, p1x - cx), t2 = std::atan2(p2y - cy, p2x - cx);
  const double f1 = std::atan2(p1y - by, p1x - bx), f2 = std::atan2(p2y - by, p2x - bx);
  cairo_new_path(cr);
  // With r = 1 the crossings lie at about 31 and -75 degrees on the outer circle. Adding a full
  // turn makes the second 285, so the arc takes the long way round, through the bottom and the
  // left.
  cairo_arc(cr, cx, cy, r, t1, t2 < t1 ? t2 + 2 * kPi : t2);
  // Runs backwards, from about 253 down to 64 degrees, along the side of the smaller disc that
  // lies inside the moon. Going forwards would follow its outer side and add a bulge instead of a
  // bite. The path is left for the caller to paint.
  cairo_arc_negative(cr, bx, by, br, f2 < f1 ? f2 + 2 * kPi : f2, f1);
  cairo_close_path(cr);
}

void moonLamp(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.38, r = w * 0.36;
  paint::panel(cr, cx - w * 0.05, h * 0.62, w * 0.1, h * 0.24, w * 0.03, kWood);
  paint::panel(cr, w * 0.2, h * 0.84, w * 0.6, h * 0.12, w * 0.05, kWood);
  crescent(cr, cx, cy, r);
  paint::fillShaded(cr, paint::kSun, w * 0.035);
  // Both stars are placed in units of the moon's radius so that they fall inside the bite. If the
  // crescent's shift changes, they have to move with it.
  twinkle(cr, cx + r * 0.55, cy - r * 0.35, w * 0.09, paint::kSun);
  twinkle(cr, cx + r * 0.75, cy + r * 0.45, w * 0.06, paint::kWhite);
}

// ---- Treasure 6: the chest ---------------------------------------------------------------

void chestBox(cairo_t* cr, double x, double y, double w, double h) {
  // The gold bands sit at 0.16 and 0.84 of the width, just as on the lid, so they line up whenever
  // box and lid get the same x and w. The lock plate starts slightly above y to overlap the rim.
  paint::panel(cr, x, y, w, h, h * 0.12, kWood, h * 0.06);
  for (double bx : {0.16, 0.84}) {
    cairo_rectangle(cr, x + w * bx - w * 0.05, y + h * 0.02, w * 0.1, h * 0.96);
    paint::fillOutlined(cr, kGold, h * 0.03);
  }
  paint::panel(cr, x + w * 0.42, y - h * 0.02, w * 0.16, h * 0.36, w * 0.03, kGold, h * 0.03);
  paint::blob(cr, x + w / 2, y + h * 0.2, w * 0.025, w * 0.035, paint::kInk, 0);
}

// The dome stays inside its box although its control points lie above it: the top of the curve is
// at y + 0.25 h - 0.75 * 0.25 h, which is y + 0.0625 h.
void chestLid(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_curve_to(cr, x, y - h * 0.25, x + w, y - h * 0.25, x + w, y + h);
  cairo_close_path(cr);
  paint::fillShaded(cr, paint::darker(kWood, 0.08), h * 0.08);
  for (double bx : {0.16, 0.84}) {
    cairo_rectangle(cr, x + w * bx - w * 0.05, y + h * 0.15, w * 0.1, h * 0.82);
    paint::fillOutlined(cr, kGold, h * 0.04);
  }
}

}  // namespace

// Draws the whole treasure `t` in one picture, from the same helpers as the separate parts below.
// A number outside 0 to 5 gives the chest, so treasure 6 needs no case of its own.
void paintTreasure(cairo_t* cr, double w, double h, int t) {
  switch (t) {
    case 0:
      // The stick starts at the hub's height and goes first, so the blades hide its upper end.
      stick(cr, w / 2, w / 2, h - 0.03, w * 0.12);
      blades(cr, w / 2, w / 2, w * 0.47);
      break;
    case 1:
      // The jar gets the lower 68 percent of the box. The bubbles are placed in the full box and
      // drawn afterwards, so they float above the jar and in front of it.
      inBox(cr, 0, h * 0.32, w, h * 0.68, jar);
      bubble(cr, w * 0.35, h * 0.16, w * 0.16);
      bubble(cr, w * 0.72, h * 0.25, w * 0.11);
      bubble(cr, w * 0.2, h * 0.35, w * 0.08);
      break;
    case 2:
      inBox(cr, w * 0.05, h * 0.12, w * 0.9, h * 0.86, lantern);
      twinkle(cr, w * 0.8, h * 0.1, w * 0.1, paint::kWhite);
      break;
    case 3:
      crystal(cr, w, h);
      break;
    case 4:
      bell(cr, w, h);
      break;
    case 5:
      moonLamp(cr, w, h);
      break;
    default:
      // The lid comes first because its lower edge, at 0.40 h, runs 0.02 h behind the top of the
      // box at 0.38 h. The matching x and width keep the gold bands in line.
      chestLid(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.36);
      chestBox(cr, w * 0.04, h * 0.38, w * 0.92, h * 0.58);
      break;
  }
}

void paintPinwheelStick(cairo_t* cr, double w, double h) {
  stick(cr, w / 2, 0.12, h - 0.03, w * 0.24);
}

// The height is ignored: the hub sits at (w/2, w/2), the middle of the picture just when the
// picture is square. The same holds for the other painters here that leave the height unnamed.
void paintPinwheelBlades(cairo_t* cr, double w, double) {
  blades(cr, w / 2, w / 2, w * 0.47);
}

void paintBubbleJar(cairo_t* cr, double w, double h) {
  jar(cr, w, h);
}

void paintBubble(cairo_t* cr, double w, double) {
  bubble(cr, w / 2, w / 2, w * 0.45);
}

void paintLantern(cairo_t* cr, double w, double h) {
  lantern(cr, w, h);
}

void paintGlimmer(cairo_t* cr, double w, double) {
  radialGlow(cr, w / 2, w / 2, w / 2, paint::lighter(paint::kSun, 0.3), 0.8);
  // Tiny wings and a bright heart: a fairy light.
  paint::ellipsePath(cr, w * 0.33, w * 0.4, w * 0.13, w * 0.08);
  // Both wings are gathered into one path and painted by a single translucent fill.
  paint::ellipsePath(cr, w * 0.67, w * 0.4, w * 0.13, w * 0.08);
  fillFlat(cr, paint::kWhite, 0.8);
  twinkle(cr, w / 2, w / 2, w * 0.2, paint::kWhite);
}

void paintCrystal(cairo_t* cr, double w, double h) {
  crystal(cr, w, h);
}

void paintSparkle(cairo_t* cr, double w, double) {
  twinkle(cr, w / 2, w / 2, w * 0.48, paint::lighter(paint::kSun, 0.4));
  twinkle(cr, w / 2, w / 2, w * 0.22, paint::kWhite);
}

void paintBellHanger(cairo_t* cr, double w, double h) {
  paint::panel(cr, w * 0.05, h * 0.15, w * 0.9, h * 0.5, h * 0.2, kWood, h * 0.08);
  paint::blob(cr, w / 2, h * 0.7, w * 0.08, w * 0.08, kGold, h * 0.05);
}

void paintBell(cairo_t* cr, double w, double h) {
  bell(cr, w, h);
}

void paintMoonLamp(cairo_t* cr, double w, double h) {
  moonLamp(cr, w, h);
}

void paintGlow(cairo_t* cr, double w, double) {
  radialGlow(cr, w / 2, w / 2, w / 2, paint::lighter(paint::kSun, 0.4), 1.0);
}

void paintChest(cairo_t* cr, double w, double h) {
  // The side margins are fixed and equal to the lid's in paintChestLid. Pictures of the same width
  // therefore keep their gold bands in line.
  chestBox(cr, 0.04, 0.05, w - 0.08, h - 0.08);
}

void paintChestLid(cairo_t* cr, double w, double h) {
  chestLid(cr, 0.04, 0.04, w - 0.08, h - 0.08);
}

void paintChestContent(cairo_t* cr, double w, double h) {
  // Rays and the heap of riches that rise from the open chest; the bottom edge meets the
  // chest's rim.
  const double rim = h * 0.62, cx = w / 2;
  paint::setColor(cr, paint::lighter(paint::kSun, 0.5), 0.55);
  for (int i = 0; i < 7; ++i) {
    // The seven rays fan from 27 to 153 degrees, with i = 3 pointing straight up. They stand about
    // 0.37 radians apart and each is 0.14 wide, which leaves gaps between them.
    double a = kPi * (0.15 + 0.7 * i / 6.0);
    cairo_move_to(cr, cx, rim);
    cairo_line_to(cr, cx - std::cos(a - 0.07) * h, rim - std::sin(a - 0.07) * h);
    cairo_line_to(cr, cx - std::cos(a + 0.07) * h, rim - std::sin(a + 0.07) * h);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // The coins alternate between two heights, 0.08 and 0.16 above the rim. Their spacing follows
    // the width while their size is fixed, so a wider picture spreads them out without enlarging
    // them.
    double x = w * (0.2 + 0.12 * i), y = rim - 0.08 - (i % 2) * 0.08;
    paint::blob(cr, x, y, 0.12, 0.1, kGold, 0.025);
  }
  cairo_new_path(cr);
  // The crown has fixed measures around cx and is drawn over the coins. The highest part of the
  // heap is the twinkle's tip, 0.71 above the rim; with the rim at 0.62 h, the picture must be at
  // least about 1.15 high to hold it.
  cairo_move_to(cr, cx - 0.3, rim - 0.2);
  cairo_line_to(cr, cx - 0.32, rim - 0.55);
  cairo_line_to(cr, cx - 0.15, rim - 0.38);
  cairo_line_to(cr, cx, rim - 0.6);
  cairo_line_to(cr, cx + 0.15, rim - 0.38);
  cairo_line_to(cr, cx + 0.32, rim - 0.55);
  cairo_line_to(cr, cx + 0.3, rim - 0.2);
  cairo_close_path(cr);
  paint::fillShaded(cr, kGold, 0.03);
  paint::blob(cr, cx, rim - 0.3, 0.06, 0.06, paint::kCoral, 0.015);
  paint::starPath(cr, w * 0.22, rim - 0.3, 0.1, 0.045);
  paint::fillOutlined(cr, kGem, 0.02);
  paint::starPath(cr, w * 0.8, rim - 0.28, 0.09, 0.04);
  paint::fillOutlined(cr, paint::kMint, 0.02);
  twinkle(cr, w * 0.68, rim - 0.62, 0.09, paint::kWhite);
}

void paintGate(cairo_t* cr, double w, double h) {
  // A hedge arch with its little gate swung open onto a path into the garden.
  const double cx = w / 2, inner = w * 0.28, top = h * 0.18;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.04, h * 0.98);
  cairo_line_to(cr, w * 0.04, h * 0.4);
  cairo_curve_to(cr, w * 0.04, h * 0.02, w * 0.96, h * 0.02, w * 0.96, h * 0.4);
  cairo_line_to(cr, w * 0.96, h * 0.98);
  cairo_close_path(cr);
  paint::fillShaded(cr, {0.36, 0.66, 0.36}, 0.06);
  // The opening, with a glimpse of the sunny garden and the path.
  cairo_new_path(cr);
  // The opening is not a hole: it is painted over the hedge, so it must come after it.
  cairo_move_to(cr, cx - inner, h * 0.98);
  cairo_line_to(cr, cx - inner, h * 0.48);
  cairo_curve_to(cr, cx - inner, top + 0.2, cx + inner, top + 0.2, cx + inner, h * 0.48);
  cairo_line_to(cr, cx + inner, h * 0.98);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::lighter(paint::kSun, 0.55), 0.05);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - inner * 0.9, h * 0.98);
  // The path narrows from 0.9 of the opening to a fixed 0.16 at its far end, which gives the
  // depth.
  cairo_line_to(cr, cx - 0.08, h * 0.62);
  cairo_line_to(cr, cx + 0.08, h * 0.62);
  cairo_line_to(cr, cx + inner * 0.9, h * 0.98);
  cairo_close_path(cr);
  fillFlat(cr, paint::lighter(paint::kSoil, 0.35));
  // The open gate leaf on the left, the flowers on the hedge.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - inner, h * 0.97);
  // The free edge is 0.35 h tall against 0.45 h at the hinge, so the leaf seems to swing away from
  // the viewer.
  cairo_line_to(cr, cx - inner - 0.28, h * 0.9);
  cairo_line_to(cr, cx - inner - 0.28, h * 0.55);
  cairo_line_to(cr, cx - inner, h * 0.52);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::kCream, 0.04);
  const double flowers[][2] = {{0.2, 0.3}, {0.5, 0.12}, {0.8, 0.3}, {0.12, 0.62}, {0.88, 0.64}};
  for (const auto& f : flowers) {
    for (int i = 0; i < 5; ++i) {
      paint::petalPath(cr, w * f[0], h * f[1], 0.13, 0.11, i * 72);
      paint::fillOutlined(cr, paint::kPink, 0.015);
    }
    paint::blob(cr, w * f[0], h * f[1], 0.05, 0.05, paint::kSun, 0.01);
  }
  paint::panel(cr, cx - 0.75, h * 0.76, 1.5, 0.42, 0.12, paint::kCream, 0.04);
  // The extra 0.21 is half the sign's height of 0.42 and centres the word; change both together.
  paint::text(cr, "Garden", cx, h * 0.76 + 0.21, 0.28, paint::kLeaf);
}

void paintBulb(cairo_t* cr, double w, double h, int kind) {
  // The smaller side sets the radius, so the light stays round and inside a box that is not
  // square.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  // Drawn light grey and white: the palette colour set by code tints the whole light.
  radialGlow(cr, cx, cy, r, paint::kWhite, 0.55);
  // Kind 1 is a star and other values give a round bulb. The body is a little darker than white so
  // that the highlight below still stands out on it.
  if (kind == 1) {
    paint::starPath(cr, cx, cy, r * 0.78, r * 0.38);
    paint::fillOutlined(cr, {0.92, 0.92, 0.92}, r * 0.06);
  } else {
    paint::blob(cr, cx, cy, r * 0.55, r * 0.55, {0.92, 0.92, 0.92}, r * 0.06);
  }
  paint::blob(cr, cx - r * 0.15, cy - r * 0.18, r * 0.16, r * 0.12, paint::kWhite, 0);
}

void paintChainBulb(cairo_t* cr, double w, double h) {
  // The cap reaches 0.02 below the bulb's top edge at 0.26 h, and the bulb is painted over it, so
  // no gap shows between them.
  paint::panel(cr, w * 0.32, 0.02, w * 0.36, h * 0.26, w * 0.06, {0.35, 0.35, 0.38}, 0.015);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.3, h * 0.26);
  // The two curves mirror each other about 0.5 w and meet at the bottom. Change their numbers in
  // pairs to keep the bulb even.
  cairo_curve_to(cr, w * 0.02, h * 0.55, w * 0.2, h * 0.96, w * 0.5, h * 0.96);
  cairo_curve_to(cr, w * 0.8, h * 0.96, w * 0.98, h * 0.55, w * 0.7, h * 0.26);
  cairo_close_path(cr);
  paint::fillShaded(cr, {0.93, 0.93, 0.93}, 0.02);
}

}  // namespace bp::garden_art
