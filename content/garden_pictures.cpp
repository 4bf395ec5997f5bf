// The garden screen's pictures: the backdrop, the three pieces, the pots, the buttons, the
// hints, the all-won sign and the flower marks the mystery figure leaves where it bounces.
#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "content/garden_art.h"

namespace bp::garden_art {

namespace {

using paint::Rgb;

// The backdrop is painted in world units: picture x = world x + 5.4, picture y = 9.6 − world y.
double px(double worldX) {
  // The backdrop picture is 10.8 wide and its object stands at the world origin, so world x -5.4
  // falls on the left edge (0) and 5.4 on the right edge (10.8).
  return worldX + 5.4;
}
double py(double worldY) {
  // Cairo's y grows downward while the world's grows upward, hence the subtraction: world 9.6 is
  // picture 0 and world -9.6 is 19.2, the bottom. Heights convert with the opposite sign, so
  // "above" in the picture means a smaller y.
  return 9.6 - worldY;
}

void fillFlat(cairo_t* cr, Rgb c, double alpha = 1) {
  paint::setColor(cr, c, alpha);
  cairo_fill(cr);
}

// Strokes whatever path is current along with its own segment, so callers must have filled or
// stroked their shape first. The round caps add half the width beyond both ends.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c,
          double alpha = 1) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  paint::setColor(cr, c, alpha);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Petals are spread evenly over 360 degrees starting at turn, so five of them stand 72 degrees
// apart. The heart goes on last, over the petals' inner ends. Outline widths follow r, so small
// and large flowers keep the same look.
void smallFlower(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb heart, int petals = 5,
                 double turn = 0) {
  for (int i = 0; i < petals; ++i) {
    paint::petalPath(cr, cx, cy, r, r * 0.8, turn + i * 360.0 / petals);
    paint::fillOutlined(cr, petal, r * 0.12);
  }
  paint::blob(cr, cx, cy, r * 0.36, r * 0.36, heart, r * 0.1);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha) {
  const double r = h * 0.5;
  // The three puffs are gathered in one path and filled once. Filled one by one with an alpha
  // below 1, their overlaps would show as denser patches.
  cairo_new_path(cr);
  paint::ellipsePath(cr, cx - w * 0.28, cy + h * 0.1, w * 0.24, r * 0.8);
  paint::ellipsePath(cr, cx, cy - h * 0.12, w * 0.3, r);
  paint::ellipsePath(cr, cx + w * 0.28, cy + h * 0.08, w * 0.24, r * 0.85);
  paint::setColor(cr, paint::kWhite, alpha);
  cairo_fill(cr);
}

// A soft round bush made of overlapping blobs.
void bush(cairo_t* cr, double cx, double base, double w, Rgb c) {
  // For w = 1.9 the radius is 0.57: the outer blobs are centred 0.57 above the base and the middle
  // one 0.77 above it, which gives the domed top. The blobs reach 0.6 w to each side, so a bush is
  // wider than w.
  const double r = w * 0.3;
  for (int i = 0; i < 3; ++i) {
    double x = cx + (i - 1) * w * 0.3, y = base - r * (i == 1 ? 1.35 : 1.0);
    paint::blob(cr, x, y, r, r * 0.95, c, 0.05);
  }
}

void sky(cairo_t* cr, double w, double h) {
  // The stops run from the top of the picture down. The change from pale sky to grass lies between
  // 0.52 and 0.56 of 19.2, about world y -0.38 to -1.15, just above the hedges' base at -1.2. Move
  // the two together or the horizon parts from the hedge.
  paint::verticalGradient(cr, w, h,
                          {{0.0, {0.50, 0.82, 0.92}},
                           {0.35, {0.80, 0.94, 0.93}},
                           {0.52, {0.97, 0.96, 0.84}},
                           {0.56, {0.70, 0.88, 0.52}},
                           {1.0, {0.46, 0.74, 0.36}}});
  cloud(cr, px(-3.2), py(6.9), 2.6, 0.9, 0.6);
  cloud(cr, px(0.8), py(8.3), 2.2, 0.7, 0.5);
  cloud(cr, px(-1.0), py(3.4), 2.0, 0.6, 0.4);
}

// Hedges and trees along the garden wall in the distance.
void hedges(cairo_t* cr, double w) {
  const double base = py(-1.2);
  for (int i = 0; i < 7; ++i) {
    // Spaces seven bushes from 0.4 to w - 0.4. At w = 10.8 that is 1.67 apart while each is 2.28
    // wide, so they overlap into one hedge; the strip painted next closes the gaps along the base.
    double x = 0.4 + i * (w - 0.8) / 6;
    bush(cr, x, base, 1.9, i % 2 ? Rgb{0.38, 0.66, 0.36} : Rgb{0.33, 0.60, 0.34});
  }
  cairo_rectangle(cr, 0, base - 0.3, w, 0.5);
  fillFlat(cr, {0.36, 0.62, 0.34});
  // Tree tops peeking over the hedge.
  for (double x : {1.2, 9.2}) {
    paint::blob(cr, x, base - 1.9, 1.1, 1.0, {0.30, 0.58, 0.33}, 0.05);
    paint::blob(cr, x + 0.5, base - 1.5, 0.8, 0.7, {0.36, 0.65, 0.36}, 0.05);
  }
}

void fence(cairo_t* cr, double w) {
  const double top = py(-5.8), bottom = py(-7.1);
  // Pickets are 0.4 wide at a pitch of 0.62, leaving gaps of 0.22 through which the lawn shows.
  // The rails are painted after them and so run across their fronts.
  for (double x = 0.25; x < w; x += 0.62) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 0.2, bottom);
    cairo_line_to(cr, x - 0.2, top + 0.18);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + 0.2, top + 0.18);
    cairo_line_to(cr, x + 0.2, bottom);
    cairo_close_path(cr);
    paint::fillOutlined(cr, {0.98, 0.96, 0.90}, 0.04);
  }
  for (double y : {top + 0.42, bottom - 0.32}) {
    cairo_rectangle(cr, 0, y - 0.08, w, 0.16);
    paint::fillOutlined(cr, {0.95, 0.92, 0.85}, 0.03);
  }
}

// The stand the three pots sit on.
void bench(cairo_t* cr) {
  // The top must match the underside of the pots: a pot's picture is centred at -4.625 and 1.9
  // tall, so it ends at -5.575. If kPotFloor in garden_art.cpp moves, this has to move too. The
  // legs come first so that the board covers their upper ends.
  const double x0 = px(-2.75), x1 = px(2.75), top = py(-5.58);
  for (double x : {x0 + 0.35, x1 - 0.35}) {
    cairo_rectangle(cr, x - 0.14, top, 0.28, py(-8.1) - top);
    paint::fillOutlined(cr, paint::darker(paint::kSoil, 0.1), 0.04);
  }
  paint::panel(cr, x0, top, x1 - x0, 0.34, 0.12, paint::lighter(paint::kSoil, 0.15), 0.05);
}

void lawnFlowers(cairo_t* cr) {
  const struct {
    double x, y, r;
    Rgb petal;
  } flowers[] = {{-4.6, -7.6, 0.2, paint::kPink},   {-3.4, -8.4, 0.16, paint::kSun},
                 {-1.2, -8.7, 0.18, paint::kWhite}, {0.9, -8.2, 0.16, paint::kLavender},
                 {3.3, -8.6, 0.2, paint::kCoral},   {4.7, -7.7, 0.16, paint::kWhite},
                 {-4.9, -4.2, 0.15, paint::kSun},   {4.9, -4.6, 0.15, paint::kPink}};
  // The table is in world units and converted here. soil() paints later and covers what lies below
  // about -9, so flowers belong above that height.
  for (const auto& f : flowers) smallFlower(cr, px(f.x), py(f.y), f.r, f.petal, paint::kSun);
}

// The soil at the very bottom, where figures that fall through come to lie.
void soil(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, py(-9.05));
  // Each step adds one low mound 0.6 wide that ends where the next begins. The curve rises three
  // quarters of the way to its control points, so the crests reach about -8.975. The 0.01 absorbs
  // rounding in the summed x; a mound past the right edge is simply cut off by the picture.
  for (double x = 0; x <= w + 0.01; x += 0.6)
    cairo_curve_to(cr, x + 0.15, py(-8.95), x + 0.45, py(-8.95), x + 0.6, py(-9.05));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fillFlat(cr, {0.55, 0.38, 0.27});
}

// The little cloud the mystery figure waits on.
void perch(cairo_t* cr) {
  // Tied to kStart (4.3, 6.6) in garden_art.cpp: the figure's circle of radius 0.5 ends at 6.1 and
  // the cloud's top is at 6.33, so the figure sinks in slightly. Change one and the other must
  // follow.
  const double cx = px(4.3), cy = py(5.85);
  cairo_new_path(cr);
  paint::ellipsePath(cr, cx - 0.45, cy, 0.5, 0.3);
  paint::ellipsePath(cr, cx + 0.45, cy, 0.5, 0.3);
  paint::ellipsePath(cr, cx, cy - 0.12, 0.6, 0.36);
  paint::fillOutlined(cr, paint::kWhite, 0.05);
  for (double dx : {-0.5, 0.0, 0.5})
    line(cr, cx + dx - 0.1, cy + 0.34, cx + dx + 0.1, cy + 0.34, 0.05, paint::kSky, 0.6);
}

// The hanging board the garden's score is written on.
void scoreBoard(cairo_t* cr) {
  // The board covers world x -5.15 to -1.45 and y 9.5 to 8.5. Only the coin at its right end is
  // painted here; the space to its left stays empty for the score. The cords run 0.1 into the
  // board and are painted before it, which hides their ends.
  const double x0 = px(-5.15), y0 = py(9.5), w = 3.7, h = 1.0;
  line(cr, x0 + 0.4, 0, x0 + 0.4, y0 + 0.2, 0.06, paint::kSoil);
  line(cr, x0 + w - 0.4, 0, x0 + w - 0.4, y0 + 0.2, 0.06, paint::kSoil);
  paint::panel(cr, x0, y0, w, h, 0.25, {0.84, 0.62, 0.40}, 0.06);
  paint::blob(cr, x0 + w - 0.45, y0 + h / 2, 0.27, 0.27, paint::kSun, 0.04);
  paint::text(cr, "$", x0 + w - 0.45, y0 + h / 2, 0.34, paint::darker(paint::kSun, 0.45), false);
}

}  // namespace

// The order of the calls is the depth, since each layer covers the ones before it. The bench must
// follow the fence, because its legs pass in front of the pickets, and the soil must follow the
// hedges and lawn so that its edge stays unbroken.
void paintBackdrop(cairo_t* cr, double w, double h) {
  sky(cr, w, h);
  hedges(cr, w);
  fence(cr, w);
  lawnFlowers(cr);
  bench(cr);
  soil(cr, w, h);
  perch(cr);
  scoreBoard(cr);
}

// Shown above the figure's draw order to hide its lower part. With the picture centred at -9.33, y
// = 0.3 is world -9.33 and the crests reach about -9.24. A figure resting on the floor wall, whose
// top is at -9.7, has its centre at -9.2, so nearly its lower half is covered. The brown must stay
// equal to the one in soil(), or a seam shows.
void paintSoilFront(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0.3);
  for (double x = 0; x <= w + 0.01; x += 0.6)
    cairo_curve_to(cr, x + 0.15, 0.18, x + 0.45, 0.18, x + 0.6, 0.3);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fillFlat(cr, {0.55, 0.38, 0.27});
  // Grass tufts along the edge.
  for (double x = 0.3; x < w; x += 0.9) {
    // Three blades fan out from one root at y = 0.3. Their tips at 0.08 plus half the stroke width
    // stay inside the picture.
    for (int i = -1; i <= 1; ++i)
      line(cr, x, 0.3, x + i * 0.09, 0.08, 0.05, paint::darker(paint::kLeaf, 0.05));
  }
  for (double x = 0.7; x < w; x += 1.3) paint::blob(cr, x, 0.45, 0.07, 0.05, {0.45, 0.3, 0.22}, 0);
}

// Painted level, because the object's own rotation of -10 tilts picture and collider together. At
// w = 2.2 the tips lie at -0.97 and 0.99 from the centre, close to the collider's ±1.0, so
// changing the width means changing the outline in garden_art.cpp.
void paintLeafPad(cairo_t* cr, double w, double h) {
  const double cy = h / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, 0.06 * w, cy);
  cairo_curve_to(cr, 0.3 * w, 0.02 * h, 0.75 * w, 0.05 * h, 0.95 * w, cy);
  cairo_curve_to(cr, 0.75 * w, 0.95 * h, 0.3 * w, 0.98 * h, 0.06 * w, cy);
  cairo_close_path(cr);
  paint::fillShaded(cr, paint::kLeaf, 0.05);
  line(cr, 0.1 * w, cy, 0.9 * w, cy, 0.05, paint::lighter(paint::kLeaf, 0.45));
  for (int i = 1; i <= 4; ++i) {
    double x = 0.15 * w + i * 0.15 * w;
    line(cr, x, cy, x + 0.12 * w, cy - 0.25 * h, 0.035, paint::lighter(paint::kLeaf, 0.45));
    line(cr, x, cy, x + 0.12 * w, cy + 0.25 * h, 0.035, paint::lighter(paint::kLeaf, 0.45));
  }
  // A dewdrop, so the leaf reads as springy rather than flat.
  paint::blob(cr, 0.7 * w, 0.32 * h, 0.07, 0.08, paint::lighter(paint::kSky, 0.5), 0.02);
}

void paintMushroom(cairo_t* cr, double w, double h) {
  // The cap matches the collider: its rim 0.05 below the centre, its top 0.65 above.
  const double cx = w / 2, rim = h / 2 + 0.05, top = h / 2 - 0.65;
  // With h = 1.6 the rim is at 0.85 and the top at 0.15, so the controls land at -0.083, outside
  // the picture. The curve's middle is 0.25 × 0.85 + 0.75 × -0.083 = 0.15, exactly the wanted top.
  const double ctrl = rim - (rim - top) / 0.75;  // a cubic peaks at 3/4 of its controls' rise
  paint::panel(cr, cx - 0.28, rim - 0.1, 0.56, h - rim + 0.05, 0.22, paint::kCream, 0.05);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 1.08, rim);
  cairo_curve_to(cr, cx - 1.1, ctrl, cx + 1.1, ctrl, cx + 1.08, rim);
  // The underside bulges about 0.09 below the rim, three quarters of 0.12. This is for the eye
  // only: the collider's lower edge is flat at the rim.
  cairo_curve_to(cr, cx + 0.6, rim + 0.12, cx - 0.6, rim + 0.12, cx - 1.08, rim);
  cairo_close_path(cr);
  paint::fillShaded(cr, paint::kCoral, 0.06);
  const double spots[][3] = {
      {-0.58, 0.5, 0.13}, {0.05, 0.28, 0.17}, {0.62, 0.5, 0.12}, {-0.2, 0.6, 0.09}};
  for (const auto& sp : spots)
    paint::blob(cr, cx + sp[0], top + sp[1], sp[2], sp[2] * 0.85, paint::kWhite, 0.02);
}

// The pad is what the figure hits. At h = 1.3 the collider's edges, 0.45 and 0.1 above the centre,
// fall at y 0.2 and 0.55, which padTop and padBottom follow. They are fixed numbers, so another
// picture height would part them from the collider.
void paintSpring(cairo_t* cr, double w, double h) {
  const double cx = w / 2, padTop = 0.2, padBottom = 0.56;
  // The coil under the pad.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each ring is stroked twice, wide and dark, then narrow and light, to look like round wire.
  // cairo_stroke clears the path, so the ellipse has to be laid again for the second stroke. The
  // pad is painted afterwards and hides the top of the first ring.
  for (int i = 0; i < 5; ++i) {
    double y = padBottom + 0.08 + i * 0.13;
    paint::ellipsePath(cr, cx, y, 0.42, 0.07);
    cairo_set_line_width(cr, 0.09);
    paint::setColor(cr, {0.55, 0.58, 0.66});
    cairo_stroke(cr);
    paint::ellipsePath(cr, cx, y, 0.42, 0.07);
    cairo_set_line_width(cr, 0.04);
    paint::setColor(cr, {0.85, 0.88, 0.94});
    cairo_stroke(cr);
  }
  paint::panel(cr, cx - 0.55, h - 0.2, 1.1, 0.16, 0.06, {0.45, 0.48, 0.56}, 0.03);
  // The pad: a fat flower-shaped cushion.
  paint::panel(cr, 0.08, padTop, w - 0.16, padBottom - padTop, 0.17, paint::kPink, 0.05);
  for (int i = 0; i < 5; ++i)
    paint::blob(cr, 0.3 + i * (w - 0.6) / 4, padTop + 0.17, 0.09, 0.09,
                paint::lighter(paint::kPink, 0.45), 0.02);
}

// Mixes fixed numbers with w and h and is laid out for 1.7 × 1.9; for another size scale the
// context, as paintHuntHint does. The width equals the pot spacing of 1.56 plus one rim wall of
// 0.14, so neighbouring pictures overlap exactly at the shared wall.
void paintPot(cairo_t* cr, double w, double h, int k) {
  static const std::array<Rgb, 3> bands = {paint::kSun, paint::kSky, paint::kLavender};
  const Rgb clay{0.86, 0.45, 0.30};
  const double rimTop = 0.2, rimBottom = 0.52, bottom = h - 0.04;
  // The dark inside, seen over the rim.
  paint::ellipsePath(cr, w / 2, rimTop + 0.06, w / 2 - 0.1, 0.1);
  // The opening spans y 0.16 to 0.36, and the rim painted last covers it from 0.2 down. Only a
  // dark sliver stays visible behind the rim.
  fillFlat(cr, {0.35, 0.2, 0.14});
  cairo_new_path(cr);
  cairo_move_to(cr, 0.12, rimBottom);
  cairo_line_to(cr, w - 0.12, rimBottom);
  cairo_line_to(cr, w - 0.28, bottom);
  cairo_line_to(cr, 0.28, bottom);
  cairo_close_path(cr);
  paint::fillShaded(cr, clay, 0.05);
  // A painted band with a flower: each pot its own colour.
  cairo_rectangle(cr, 0.2, 0.85, w - 0.4, 0.3);
  fillFlat(cr, bands[k % 3], 0.9);
  smallFlower(cr, w / 2, 1.0, 0.16, paint::kWhite, bands[k % 3], 5, k * 20);
  paint::panel(cr, 0.03, rimTop, w - 0.06, rimBottom - rimTop, 0.1, paint::lighter(clay, 0.1),
               0.05);
}

void paintAdButton(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, 0.4, paint::kSky, 0.06);
  paint::blob(cr, 0.72, h / 2, 0.4, 0.4, paint::kWhite, 0.04);
  cairo_new_path(cr);
  cairo_move_to(cr, 0.6, h / 2 - 0.22);
  cairo_line_to(cr, 0.92, h / 2);
  cairo_line_to(cr, 0.6, h / 2 + 0.22);
  cairo_close_path(cr);
  fillFlat(cr, paint::kCoral);
  // The label is centred 0.45 right of the middle to clear the round icon, which ends at 1.12. The
  // amount is part of the picture and does not follow a value in the game, as with the price on
  // the buy button and the cost in the hunt hint.
  paint::text(cr, "Watch +200", w / 2 + 0.45, h / 2, 0.44, paint::kWhite);
}

void paintBuyButton(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, 0.4, paint::kSun, 0.06);
  paint::panel(cr, 0.35, h / 2 - 0.25, 0.7, 0.5, 0.08, paint::kSoil, 0.04);
  cairo_rectangle(cr, 0.35, h / 2 - 0.06, 0.7, 0.1);
  fillFlat(cr, paint::kSun);
  paint::text(cr, "Buy  -1000", w / 2 + 0.4, h / 2, 0.44, paint::kWhite);
}

void paintThrowHint(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.06, 0.06, w - 0.12, h - 0.12, 0.45, paint::lighter(paint::kCream, 0.3), 0.07);
  paint::text(cr, "Throw the mystery friend!", w / 2, 0.55, 0.42, paint::kOrange);
  // Base line of the three steps, whose fixed x positions are made for a 7.6 wide sign. Press,
  // hold and let go sit around x 1.3, 3.8 and 6, and each caption is 0.62 below this line.
  const double y = 1.75;
  // Press: a fingertip on a dot.
  paint::blob(cr, 1.3, y + 0.15, 0.3, 0.12, paint::lighter(paint::kSky, 0.3), 0.02);
  paint::panel(cr, 1.12, y - 0.65, 0.36, 0.8, 0.18, {1.0, 0.85, 0.72}, 0.04);
  // Hold: a gauge filling up.
  paint::panel(cr, 2.95, y - 0.5, 1.7, 0.5, 0.2, paint::kWhite, 0.04);
  // The fill takes 1.1 of the 1.6 inside the gauge's margins, so it reads as still rising.
  paint::panel(cr, 3.0, y - 0.45, 1.1, 0.4, 0.16, paint::kCoral, 0.0);
  // Let go: the figure flies off to the left.
  paint::blob(cr, 6.2, y - 0.25, 0.34, 0.34, paint::kMint, 0.04);
  for (int i = 0; i < 3; ++i)
    line(cr, 6.65 + i * 0.18, y - 0.45 + i * 0.2, 6.95 + i * 0.18, y - 0.45 + i * 0.2, 0.06,
         paint::kInk, 0.5);
  line(cr, 5.75, y - 0.25, 5.3, y - 0.25, 0.1, paint::kOrange);
  cairo_new_path(cr);
  cairo_move_to(cr, 5.05, y - 0.25);
  cairo_line_to(cr, 5.35, y - 0.47);
  cairo_line_to(cr, 5.35, y - 0.03);
  cairo_close_path(cr);
  fillFlat(cr, paint::kOrange);
  const Rgb ink = paint::darker(paint::kLeaf, 0.45);
  paint::text(cr, "press", 1.3, y + 0.62, 0.32, ink, false);
  paint::text(cr, "hold", 3.8, y + 0.62, 0.32, ink, false);
  paint::text(cr, "let go!", 6.0, y + 0.62, 0.32, ink, false);
  paint::text(cr, "Hold longer to throw farther", w / 2, h - 0.5, 0.34, paint::kSky);
}

void paintHuntHint(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.06, 0.06, w - 0.12, h - 0.12, 0.45, paint::lighter(paint::kCream, 0.3), 0.07);
  paint::text(cr, "Find the hidden treasure!", w / 2, 0.55, 0.42, paint::kOrange);
  for (int k = 0; k < 3; ++k) {
    const double cx = w / 2 + (k - 1) * 1.5, top = 1.5;
    // Without the save and restore the scales would multiply: the second pot would come out at
    // 0.53 × 0.53 = 0.28 of its size and in the wrong place.
    cairo_save(cr);
    cairo_translate(cr, cx - 0.45, top);
    // Shrinks the 1.7 wide pot to 0.90, which the shift of 0.45 centres on cx. Outlines shrink
    // with it.
    cairo_scale(cr, 0.53, 0.53);
    paintPot(cr, 1.7, 1.9, k);
    cairo_restore(cr);
    paint::blob(cr, cx, top - 0.3, 0.28, 0.28, paint::kSun, 0.04);
    paint::text(cr, k < 2 ? "!" : "?", cx, top - 0.3, 0.34, paint::kWhite);
  }
  const Rgb ink = paint::darker(paint::kLeaf, 0.45);
  paint::text(cr, "Land in all three pots to win it", w / 2, h - 0.95, 0.32, ink, false);
  paint::text(cr, "Each throw costs 50", w / 2, h - 0.48, 0.32, paint::kSky);
}

void paintAllWon(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.06, 0.06, w - 0.12, h - 0.12, 0.45, paint::lighter(paint::kSun, 0.55), 0.07);
  for (int i = 0; i < 7; ++i) {
    // Index 3 is the middle star, so the row stays centred for any width; at w = 7.6 it runs from
    // 1.55 to 6.05.
    paint::starPath(cr, w / 2 + (i - 3) * 0.75, 0.7, 0.28, 0.12);
    paint::fillOutlined(cr, i % 2 ? paint::kOrange : paint::kSun, 0.03);
  }
  paint::text(cr, "All seven treasures found!", w / 2, 1.55, 0.44, paint::kOrange);
  paint::text(cr, "Throw just for fun - it's free", w / 2, 2.3, 0.32,
              paint::darker(paint::kLeaf, 0.45), false);
}

void paintFlowerMark(cairo_t* cr, double w, double h, int k) {
  static const std::array<Rgb, 6> petals = {paint::kPink,     paint::kSun,   paint::kWhite,
                                            paint::kLavender, paint::kCoral, paint::kSky};
  // Drawn in a unit box scaled to the picture: the touch point is the box's centre.
  cairo_save(cr);
  // Line widths scale as well: 0.04 becomes 0.052 in a 1.3 wide picture. Both ways out of this
  // function must restore the context.
  cairo_scale(cr, w, h);
  const double cx = 0.5, cy = 0.5;
  const Rgb stem = paint::darker(paint::kLeaf, 0.1);
  if (k == 12) {
    // A bluebell hanging from where the figure touched.
    line(cr, cx, cy, cx + 0.05, cy + 0.16, 0.04, stem);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.16, cy + 0.44);
    cairo_curve_to(cr, cx - 0.16, cy + 0.1, cx + 0.26, cy + 0.1, cx + 0.26, cy + 0.44);
    // Cuts the bell's scalloped hem from right to left. Five steps of 0.084 make up its width of
    // 0.42, and the points alternate between 0.37 and 0.44 below the centre.
    for (int i = 0; i < 5; ++i)
      cairo_line_to(cr, cx + 0.26 - 0.084 * (i + 0.5), cy + (i % 2 ? 0.44 : 0.37));
    cairo_close_path(cr);
    paint::fillShaded(cr, {0.45, 0.55, 0.95}, 0.025);
    cairo_restore(cr);
    return;
  }
  // A flower sprouting from the touch point: the stem starts at the centre and the bloom
  // sits in the upper half, so the mark's up direction points to the bloom.
  line(cr, cx, cy, cx, cy - 0.2, 0.04, stem);
  paint::leafPath(cr, cx, cy - 0.04, 0.16, 0.08, k % 2 ? 50 : -50);
  paint::fillOutlined(cr, paint::kLeaf, 0.015);
  // Gives 4 to 7 petals. Colour repeats every 6 marks and count every 4, so the pair repeats only
  // after 12 and marks 0 to 11 all differ: 0 and 6 are both pink, but with 4 and 6 petals.
  const int count = 4 + k % 4;
  smallFlower(cr, cx, cy - 0.27, 0.17 + 0.015 * (k % 3), petals[k % 6],
              k % 5 == 2 ? paint::kOrange : paint::kSun, count, k * 11);
  cairo_restore(cr);
}

}  // namespace bp::garden_art
