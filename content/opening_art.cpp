// The opening's content: the story root "opp" with its panels, the grumpy boss and its three
// faces, the two figures that stand up to it, their small copies and the cracks it stomps
// into the ground.
//
// The story, by panel: opp0/opp1 the captions of a happy garden; opp2, opp3, opp4 and opp6 the
// garden's four flowers in bloom (the first three pop up as the boss looks on); opp5 the boss's
// threat; opp7 … opp10 the same four flowers wilted when the boss stomps; opp11 the closing
// banner, framing the two small copies of the heroes.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/content.h"
#include "content/objects.h"
#include "content/paint.h"

namespace bp {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;

constexpr int kStageOrder = 2, kHidden = -1, kBossOrder = 4, kFigureOrder = 5, kFaceShown = 10;
constexpr float kFlowerY = -6.3f;
constexpr std::array<float, 4> kFlowerX = {-3.75f, -1.25f, 1.25f, 3.75f};
constexpr std::array<Rgb, 4> kPetals = {paint::kCoral, paint::kSun, paint::kPink, paint::kSky};

// ---- The stage and its captions ---------------------------------------------------------

void paintStage(cairo_t* cr, double w, double h) {
  paint::verticalGradient(cr, w, h,
                          {{0.0, {0.47, 0.74, 0.97}},
                           {0.45, {0.90, 0.95, 0.96}},
                           {0.55, {0.70, 0.88, 0.55}},
                           {1.0, {0.50, 0.76, 0.38}}});
  // A smiling sun and a few clouds over the garden.
  const double sunX = w - 1.3, sunY = 4.9;
  paint::setColor(cr, paint::lighter(paint::kSun, 0.4), 0.8);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    cairo_move_to(cr, sunX + 0.8 * std::cos(a - 0.12), sunY + 0.8 * std::sin(a - 0.12));
    cairo_line_to(cr, sunX + 1.25 * std::cos(a), sunY + 1.25 * std::sin(a));
    cairo_line_to(cr, sunX + 0.8 * std::cos(a + 0.12), sunY + 0.8 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  paint::blob(cr, sunX, sunY, 0.72, 0.72, paint::kSun, 0.05);
  paint::setColor(cr, paint::darker(paint::kOrange, 0.3));
  cairo_set_line_width(cr, 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, sunX, sunY + 0.05, 0.3, 0.3, kPi - 0.3);
  cairo_stroke(cr);
  for (double dx : {-0.22, 0.22}) {
    paint::ellipsePath(cr, sunX + dx, sunY - 0.15, 0.05, 0.08);
    cairo_fill(cr);
  }
  for (auto [x, y, r] :
       {std::array{1.6, 4.6, 0.55}, std::array{4.6, 6.9, 0.45}, std::array{2.6, 7.8, 0.35}}) {
    for (auto [dx, dy, k] :
         {std::array{0.0, 0.0, 1.0}, std::array{0.8, 0.15, 0.75}, std::array{-0.75, 0.2, 0.7}}) {
      paint::ellipsePath(cr, x + dx * r, y + dy * r, r * k * 1.2, r * k);
    }
    paint::setColor(cr, paint::kWhite, 0.9);
    cairo_fill(cr);
  }
  // Distant trees along the horizon.
  for (int i = 0; i < 9; ++i) {
    double x = 0.3 + i * 1.3, y = h * 0.47 + (i % 3) * 0.12;
    paint::blob(cr, x, y, 0.8, 0.65, paint::darker(paint::kLeaf, 0.05 + 0.05 * (i % 2)), 0.04);
  }
  paint::setColor(cr, {0.64, 0.85, 0.50});
  cairo_rectangle(cr, 0, h * 0.5, w, h * 0.5);
  cairo_fill(cr);
  // A white picket fence behind the flower bed.
  for (int i = 0; i < 14; ++i) {
    double x = 0.15 + i * 0.8;
    cairo_move_to(cr, x, h * 0.74);
    cairo_line_to(cr, x, h * 0.69);
    cairo_line_to(cr, x + 0.2, h * 0.675);
    cairo_line_to(cr, x + 0.4, h * 0.69);
    cairo_line_to(cr, x + 0.4, h * 0.74);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::kWhite, 0.035);
  }
  paint::panel(cr, -0.2, h * 0.705, w + 0.4, 0.14, 0.05, paint::kWhite, 0.03);
  // The flower bed itself.
  const double bedTop = 9 - kFlowerY + 0.25;  // the stems stand in the bed
  paint::panel(cr, 0.25, bedTop, w - 0.5, 1.35, 0.6, paint::kSoil, 0.05);
  paint::setColor(cr, paint::darker(paint::kSoil, 0.25), 0.6);
  for (int i = 0; i < 18; ++i) {
    paint::ellipsePath(cr, 0.7 + i * 0.55, bedTop + 0.4 + (i % 3) * 0.25, 0.09, 0.05);
  }
  cairo_fill(cr);
  // Four seedlings waiting in the bed, one under each flower to come.
  for (float x : kFlowerX) {
    double sx = x + w / 2, sy = bedTop + 0.3;
    paint::leafPath(cr, sx, sy, 0.35, 0.18, -35);
    paint::fillOutlined(cr, paint::kLeaf, 0.025);
    paint::leafPath(cr, sx, sy, 0.35, 0.18, 35);
    paint::fillOutlined(cr, paint::kLeaf, 0.025);
  }
}

void paintCaption(cairo_t* cr, double w, double h, const char* line1, const char* line2) {
  paint::panel(cr, 0.06, 0.06, w - 0.12, h - 0.12, 0.35, paint::lighter(paint::kCream, 0.25), 0.05);
  Rgb ink = paint::darker(paint::kBerry, 0.35);
  if (line2) {
    paint::text(cr, line1, w / 2, h * 0.33, 0.44, ink, false);
    paint::text(cr, line2, w / 2, h * 0.68, 0.44, ink, false);
  } else {
    paint::text(cr, line1, w / 2, h / 2, 0.44, ink, false);
  }
}

void paintThreat(cairo_t* cr, double w, double h) {
  // A jagged shout bubble whose tail points down right, at the boss.
  double body = h * 0.78;
  cairo_move_to(cr, 0.3, 0.2);
  const int n = 14;
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    cairo_line_to(cr, 0.3 + t * (w - 0.6), i % 2 ? 0.05 : 0.32);
  }
  cairo_line_to(cr, w - 0.05, body * 0.5);
  cairo_line_to(cr, w - 0.3, body);
  cairo_line_to(cr, w * 0.78, body);
  cairo_line_to(cr, w * 0.86, h - 0.05);
  cairo_line_to(cr, w * 0.66, body);
  for (int i = n; i >= 0; --i) {
    double t = static_cast<double>(i) / n;
    double x = 0.3 + t * (w - 0.6);
    if (x > w * 0.64) continue;
    cairo_line_to(cr, x, i % 2 ? body + 0.12 : body - 0.12);
  }
  cairo_line_to(cr, 0.05, body * 0.5);
  cairo_close_path(cr);
  paint::fillShaded(cr, paint::lighter(paint::kSun, 0.55), 0.06);
  paint::text(cr, "These flowers", w / 2, body * 0.36, 0.5, paint::darker(paint::kBerry, 0.4),
              false);
  paint::text(cr, "are MINE!", w / 2, body * 0.7, 0.62, paint::kCoral);
}

void paintBanner(cairo_t* cr, double w, double h) {
  // Two round frames for the small copies of the heroes, and a ribbon between them.
  double mid = h / 2;
  paint::panel(cr, 1.6, mid - 0.55, w - 3.2, 1.1, 0.3, paint::kCoral, 0.06);
  paint::text(cr, "Let's protect", w / 2, mid - 0.18, 0.42, paint::kWhite);
  paint::text(cr, "the garden!", w / 2, mid + 0.26, 0.42, paint::kWhite);
  for (double x : {0.78, w - 0.78}) {
    paint::blob(cr, x, mid, 0.72, 0.72, paint::kSun, 0.06);
    paint::blob(cr, x, mid, 0.56, 0.56, paint::lighter(paint::kSky, 0.6), 0.03);
  }
}

// ---- Flowers ----------------------------------------------------------------------------

void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::setColor(cr, paint::darker(c, 0.3));
  cairo_set_line_width(cr, 0.13);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + bend, (y0 + y1) / 2, x1, y1 + 0.3, x1, y1);
  cairo_stroke_preserve(cr);
  paint::setColor(cr, c);
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
}

void paintBloom(cairo_t* cr, double w, double h, Rgb petal) {
  double cx = w / 2, top = 0.75;
  stem(cr, cx, h - 0.1, cx, top + 0.2, 0.15, paint::kLeaf);
  paint::leafPath(cr, cx, h - 0.45, 0.6, 0.28, -55);
  paint::fillShaded(cr, paint::kLeaf, 0.03);
  paint::leafPath(cr, cx, h - 0.7, 0.55, 0.26, 55);
  paint::fillShaded(cr, paint::kLeaf, 0.03);
  for (int i = 0; i < 6; ++i) {
    paint::petalPath(cr, cx, top, 0.6, 0.42, i * 60);
    paint::fillShaded(cr, petal, 0.035);
  }
  paint::blob(cr, cx, top, 0.24, 0.24, paint::kSun, 0.03);
  // Sparkles: it has just opened.
  for (auto [x, y, r] : {std::array{0.2, 0.25, 0.12}, std::array{w - 0.2, 0.45, 0.09}}) {
    paint::starPath(cr, x, y, r, r * 0.4, 4);
    paint::fillOutlined(cr, paint::kWhite, 0.015);
  }
}

void paintWilted(cairo_t* cr, double w, double h, Rgb petal) {
  Rgb dull = paint::mix(petal, {0.55, 0.50, 0.45}, 0.7);
  Rgb leaf = paint::mix(paint::kLeaf, paint::kSoil, 0.6);
  double hx = w / 2 + 0.45, hy = 1.25;
  stem(cr, w / 2, h - 0.1, hx, hy, -0.1, leaf);
  paint::leafPath(cr, w / 2, h - 0.4, 0.5, 0.24, -120);
  paint::fillOutlined(cr, leaf, 0.03);
  // The head hangs down.
  for (int i = 0; i < 5; ++i) {
    paint::petalPath(cr, hx, hy + 0.1, 0.45, 0.3, 180 + (i - 2) * 28);
    paint::fillOutlined(cr, dull, 0.03);
  }
  paint::blob(cr, hx, hy, 0.17, 0.15, paint::mix(paint::kSun, paint::kSoil, 0.6), 0.03);
  // A petal that has already fallen.
  paint::petalPath(cr, 0.35, h - 0.2, 0.3, 0.2, 100);
  paint::fillOutlined(cr, dull, 0.02);
}

// ---- The boss ---------------------------------------------------------------------------

constexpr double kBossW = 3.6, kBossH = 3.5;
constexpr double kBossEyeY = 1.75, kBossEyeDx = 0.55, kBossMouthY = 2.45;
const Rgb kBossSkin = {0.55, 0.36, 0.70};

void paintBossBody(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = 2.05;
  // Thorny crown behind the head.
  for (int i = -3; i <= 3; ++i) {
    double a = i * 22 * kPi / 180;
    double bx = cx + 1.1 * std::sin(a), by = cy - 1.0 * std::cos(a);
    cairo_move_to(cr, bx - 0.22, by + 0.1);
    cairo_line_to(cr, cx + 1.75 * std::sin(a), cy - 1.85 * std::cos(a));
    cairo_line_to(cr, bx + 0.22, by + 0.1);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::darker(kBossSkin, 0.35), 0.04);
  }
  // Stubby arms raised in a threat.
  paint::blob(cr, 0.35, cy - 0.1, 0.32, 0.45, kBossSkin, 0.05);
  paint::blob(cr, w - 0.35, cy - 0.1, 0.32, 0.45, kBossSkin, 0.05);
  paint::blob(cr, cx - 0.7, h - 0.2, 0.42, 0.2, paint::darker(kBossSkin, 0.25), 0.04);
  paint::blob(cr, cx + 0.7, h - 0.2, 0.42, 0.2, paint::darker(kBossSkin, 0.25), 0.04);
  paint::blob(cr, cx, cy, 1.5, 1.35, kBossSkin, 0.08);
  // Belly and spots.
  paint::setColor(cr, paint::lighter(kBossSkin, 0.35));
  paint::ellipsePath(cr, cx, cy + 0.75, 0.8, 0.45);
  cairo_fill(cr);
  paint::setColor(cr, paint::darker(kBossSkin, 0.2), 0.7);
  for (auto [x, y, r] :
       {std::array{cx - 1.0, cy - 0.55, 0.16}, std::array{cx + 1.05, cy - 0.35, 0.12},
        std::array{cx + 0.9, cy + 0.7, 0.1}}) {
    paint::ellipsePath(cr, x, y, r, r * 0.8);
  }
  cairo_fill(cr);
}

void bossEyeWhite(cairo_t* cr, double x, double y, double rx, double ry) {
  paint::ellipsePath(cr, x, y, rx, ry);
  paint::fillOutlined(cr, paint::kWhite, 0.05);
}

void pupil(cairo_t* cr, double x, double y, double r) {
  paint::setColor(cr, paint::kInk);
  paint::ellipsePath(cr, x, y, r, r * 1.1);
  cairo_fill(cr);
  paint::setColor(cr, paint::kWhite);
  paint::ellipsePath(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.3);
  cairo_fill(cr);
}

// Smug: half-lidded eyes and a sly grin with one fang.
void paintBossSmug(cairo_t* cr, double w, double) {
  double cx = w / 2;
  for (int s : {-1, 1}) {
    double x = cx + s * kBossEyeDx;
    bossEyeWhite(cr, x, kBossEyeY, 0.32, 0.26);
    pupil(cr, x + 0.06, kBossEyeY + 0.06, 0.12);
    // Heavy lid over the top half.
    cairo_move_to(cr, x - 0.36, kBossEyeY - 0.02);
    cairo_line_to(cr, x + 0.36, kBossEyeY - 0.02);
    cairo_arc_negative(cr, x, kBossEyeY - 0.02, 0.36, 0, kPi);
    paint::fillOutlined(cr, paint::darker(kBossSkin, 0.15), 0.05);
  }
  cairo_move_to(cr, cx - 0.6, kBossMouthY - 0.05);
  cairo_curve_to(cr, cx - 0.2, kBossMouthY + 0.3, cx + 0.4, kBossMouthY + 0.2, cx + 0.7,
                 kBossMouthY - 0.2);
  paint::inkStroke(cr, 0.09);
  cairo_move_to(cr, cx + 0.25, kBossMouthY + 0.12);
  cairo_line_to(cr, cx + 0.34, kBossMouthY + 0.36);
  cairo_line_to(cr, cx + 0.44, kBossMouthY + 0.08);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::kWhite, 0.03);
}

// Angry: brows down, red glare and a roaring mouth.
void paintBossAngry(cairo_t* cr, double w, double) {
  double cx = w / 2;
  for (int s : {-1, 1}) {
    double x = cx + s * kBossEyeDx;
    bossEyeWhite(cr, x, kBossEyeY + 0.05, 0.3, 0.24);
    paint::setColor(cr, paint::kCoral);
    paint::ellipsePath(cr, x - s * 0.05, kBossEyeY + 0.08, 0.13, 0.13);
    cairo_fill(cr);
    pupil(cr, x - s * 0.05, kBossEyeY + 0.08, 0.07);
    cairo_move_to(cr, x + s * 0.42, kBossEyeY - 0.42);
    cairo_line_to(cr, x - s * 0.3, kBossEyeY - 0.12);
    paint::inkStroke(cr, 0.14);
  }
  double y = kBossMouthY;
  cairo_move_to(cr, cx - 0.65, y - 0.15);
  cairo_curve_to(cr, cx - 0.3, y - 0.3, cx + 0.3, y - 0.3, cx + 0.65, y - 0.15);
  cairo_curve_to(cr, cx + 0.55, y + 0.55, cx - 0.55, y + 0.55, cx - 0.65, y - 0.15);
  cairo_close_path(cr);
  paint::fillOutlined(cr, {0.50, 0.16, 0.25}, 0.06);
  for (int i = 0; i < 4; ++i) {
    double x = cx - 0.45 + i * 0.3;
    cairo_move_to(cr, x - 0.1, y - 0.22);
    cairo_line_to(cr, x, y + 0.02);
    cairo_line_to(cr, x + 0.1, y - 0.22);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::kWhite, 0.02);
  }
  // Steam of rage.
  for (int s : {-1, 1}) {
    paint::blob(cr, cx + s * 1.55, 0.55, 0.22, 0.18, {0.92, 0.92, 0.95}, 0.03);
    paint::blob(cr, cx + s * 1.3, 0.3, 0.15, 0.12, {0.92, 0.92, 0.95}, 0.03);
  }
}

// Scared: wide eyes, worried brows, a wobbly mouth and a drop of sweat.
void paintBossScared(cairo_t* cr, double w, double) {
  double cx = w / 2;
  for (int s : {-1, 1}) {
    double x = cx + s * kBossEyeDx;
    bossEyeWhite(cr, x, kBossEyeY, 0.34, 0.36);
    pupil(cr, x, kBossEyeY + 0.05, 0.08);
    cairo_move_to(cr, x + s * 0.38, kBossEyeY - 0.5);
    cairo_line_to(cr, x - s * 0.25, kBossEyeY - 0.72);
    paint::inkStroke(cr, 0.1);
  }
  double y = kBossMouthY + 0.1;
  cairo_move_to(cr, cx - 0.55, y);
  for (int i = 1; i <= 6; ++i) cairo_line_to(cr, cx - 0.55 + i * 0.183, y + (i % 2 ? -0.12 : 0.0));
  paint::inkStroke(cr, 0.08);
  cairo_move_to(cr, cx + 1.2, 0.95);
  cairo_curve_to(cr, cx + 1.45, 1.35, cx + 1.4, 1.55, cx + 1.2, 1.55);
  cairo_curve_to(cr, cx + 1.0, 1.55, cx + 0.95, 1.35, cx + 1.2, 0.95);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::lighter(paint::kSky, 0.3), 0.03);
}

// ---- Cracks -----------------------------------------------------------------------------

void paintCracks(cairo_t* cr, double w, double h) {
  // Jagged cracks running out from the stomp, each a tapered wedge of dark earth with a pale
  // lip along its upper side.
  struct Crack {
    double angle, length;
  };
  const Crack cracks[] = {{-168, 0.46}, {-150, 0.3}, {-20, 0.44}, {-5, 0.3},
                          {160, 0.35},  {25, 0.36},  {100, 0.2}};
  const double cx = w / 2, cy = h * 0.45;
  for (const Crack& c : cracks) {
    double a = c.angle * kPi / 180, len = c.length * w;
    double dx = std::cos(a), dy = -std::sin(a) * 0.45;  // flattened: the ground is seen aslant
    double nx = -dy, ny = dx;
    const int steps = 6;
    cairo_move_to(cr, cx + nx * 0.14, cy + ny * 0.14);
    for (int i = 1; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps, wob = (i % 2 ? 0.12 : -0.12);
      double half = 0.14 * (1 - t) + 0.01;
      cairo_line_to(cr, cx + dx * len * t + nx * (half + wob),
                    cy + dy * len * t + ny * (half + wob));
    }
    for (int i = steps; i >= 0; --i) {
      double t = static_cast<double>(i) / steps, wob = (i % 2 ? 0.12 : -0.12);
      double half = 0.14 * (1 - t) + 0.01;
      cairo_line_to(cr, cx + dx * len * t - nx * (half - wob),
                    cy + dy * len * t - ny * (half - wob));
    }
    cairo_close_path(cr);
    paint::setColor(cr, paint::darker(paint::kSoil, 0.55));
    cairo_fill_preserve(cr);
    paint::setColor(cr, paint::lighter(paint::kSoil, 0.35), 0.8);
    cairo_set_line_width(cr, 0.035);
    cairo_stroke(cr);
  }
  // Clods of earth thrown up by the stomp.
  for (auto [x, y, r] : {std::array{0.12, 0.25, 0.12}, std::array{0.88, 0.2, 0.1},
                         std::array{0.32, 0.12, 0.08}, std::array{0.7, 0.1, 0.09}}) {
    paint::blob(cr, x * w, y * h, r, r * 0.75, paint::kSoil, 0.02);
  }
}

// ---- Templates --------------------------------------------------------------------------

Template makeOpens(Content& c) {
  Pictures& p = c.pictures;
  // The stage stops short of the screen bars so they still frame the story.
  ObjectDesc root = spriteObject("opp", {0, 0, 0},
                                 p.add("opening.stage", {10.8f, 18.f}, paintStage), kStageOrder);
  auto panel = [&](int i, Vec3 pos, Picture pic) {
    root.children.push_back(spriteObject("opp" + std::to_string(i), pos, pic, kHidden));
  };
  panel(0, {0, 7.55f, 0},
        p.add("opening.caption0", {9.2f, 1.5f}, [](cairo_t* cr, double w, double h) {
          paintCaption(cr, w, h, "Once upon a time,", "in the Bloompot garden…");
        }));
  panel(1, {0, 6.1f, 0},
        p.add("opening.caption1", {9.0f, 0.95f}, [](cairo_t* cr, double w, double h) {
          paintCaption(cr, w, h, "…little seeds waited to bloom.", nullptr);
        }));
  // The row of four flowers, one panel each, blooming first and wilted after the threat.
  using FlowerPainter = void (*)(cairo_t*, double, double, Rgb);
  auto flowerRow = [&](const std::array<int, 4>& panels, const std::string& name,
                       FlowerPainter paintFlower) {
    for (int k = 0; k < 4; ++k) {
      Rgb petal = kPetals[k];
      Vec3 at{kFlowerX[k], kFlowerY, 0};
      panel(panels[k], at,
            p.add(name + std::to_string(k), {1.9f, 2.3f},
                  [petal, paintFlower](cairo_t* cr, double w, double h) {
                    paintFlower(cr, w, h, petal);
                  }));
    }
  };
  flowerRow({2, 3, 4, 6}, "opening.bloom", paintBloom);
  panel(5, {-2.2f, 0.3f, 0}, p.add("opening.threat", {5.8f, 2.3f}, paintThreat));
  flowerRow({7, 8, 9, 10}, "opening.wilted", paintWilted);
  panel(11, {0, 6.99f, 0}, p.add("opening.banner", {9.3f, 1.6f}, paintBanner));
  // Children in panel order, so a later panel is drawn over an earlier one.
  std::sort(root.children.begin(), root.children.end(),
            [](const ObjectDesc& a, const ObjectDesc& b) {
              return std::stoi(a.name.substr(3)) < std::stoi(b.name.substr(3));
            });
  return makeTemplate(root);
}

Template makeBoss(Content& c) {
  Pictures& p = c.pictures;
  const Vec2 box{static_cast<float>(kBossW), static_cast<float>(kBossH)};
  ObjectDesc boss =
      spriteObject("boss0", {0, -2.45f, 0}, p.add("opening.boss", box, paintBossBody), kBossOrder);
  boss.children.push_back(
      spriteObject("face01", {}, p.add("opening.bossSmug", box, paintBossSmug), kFaceShown));
  boss.children.push_back(
      spriteObject("face02", {}, p.add("opening.bossAngry", box, paintBossAngry), kHidden));
  boss.children.push_back(
      spriteObject("face03", {}, p.add("opening.bossScared", box, paintBossScared), kHidden));
  return makeTemplate(boss);
}

// A figure of the opening: its picture is set by code; the face parts sit on top. The
// opening itself swaps the glad face (eye0, mou0) for the angry one (eye6, mou11) when the
// boss stomps, so the figure does not blink: a blink would bring the open eyes back over the
// angry ones.
Template makeOpeningFigure(const Content& c) {
  ObjectDesc fig = spriteObject("baby", {}, c.images[0], kFigureOrder);
  auto part = [&](const char* name, Picture pic, int order) {
    fig.children.push_back(spriteObject(name, {}, pic, order));
  };
  part("eye0", c.eyes[0], 11);
  part("mou0", c.mouths[0], 9);
  part("eye6", c.eyes[6], 0);
  part("mou11", c.mouths[11], 0);
  return makeTemplate(fig);
}

// The small copies in the closing banner: half size, smiling.
Template makeSmallCopy(const Content& c) {
  ObjectDesc copy = spriteObject("bygo", {-3.87f, 6.99f, 0}, c.images[0], kFigureOrder);
  copy.scale = {0.5f, 0.5f};
  copy.children.push_back(spriteObject("eye0", {}, c.eyes[5], 11));
  copy.children.push_back(spriteObject("mou0", {}, c.mouths[8], 11));
  return makeTemplate(copy);
}

}  // namespace

void addOpeningContent(Content& c) {
  c.opens = makeOpens(c);
  c.bty = makeBoss(c);
  c.bfy = makeOpeningFigure(c);
  c.bal3 = makeSmallCopy(c);
  c.cracks[7] = makeTemplate(spriteObject(
      "cracks", {0, -4.4f, 0}, c.pictures.add("opening.cracks", {8.4f, 2.0f}, paintCracks), 3));
}

}  // namespace bp
