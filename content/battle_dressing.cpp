// The dressing objects "dags" of the battle screens: the meadow of a battle (dagall[5]), richer
// meadows once the first chapter is won (dagall[6 … 8]), the victory garland of the catching
// phase (dagall[1]) and the corner vines of the book's pages after a lost battle (dagall[2]).
#include <cairo.h>

#include <cmath>
#include <string>

#include "content/battle_art.h"

namespace bp::battle_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;
constexpr Rgb kPetals[] = {paint::kCoral,    paint::kSun,   paint::kPink,
                           paint::kLavender, paint::kWhite, paint::kSky};

// A small deterministic scatter, so a dressing looks the same every run.
struct Scatter {
  unsigned s;
  double next() {
    s = s * 1664525u + 1013904223u;
    return ((s >> 8) & 0xffff) / 65535.0;
  }
};

void tuft(cairo_t* cr, double x, double y, double hgt, Rgb green) {
  for (double a : {-28.0, -10.0, 8.0, 26.0}) {
    paint::leafPath(cr, x, y, hgt * (1 - std::abs(a) / 80), hgt * 0.22, a);
    paint::fillOutlined(cr, green, hgt * 0.05);
  }
}

void littleFlower(cairo_t* cr, double x, double y, double r, Rgb petals) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + r * 2.4);
  paint::setColor(cr, paint::darker(paint::kLeaf, 0.2));
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    paint::petalPath(cr, x, y, r, r * 0.8, 72.0 * i);
    paint::fillOutlined(cr, petals, r * 0.1);
  }
  paint::ellipsePath(cr, x, y, r * 0.35, r * 0.35);
  paint::fillOutlined(cr, paint::kSun, r * 0.08);
}

// The meadow along the bottom of the play area; richness 0 … 3 adds flowers and grass.
void paintMeadow(cairo_t* cr, double w, double h, int richness) {
  Scatter sc{17u + 31u * static_cast<unsigned>(richness)};
  const Rgb green = paint::mix(paint::kLeaf, paint::kMint, 0.2);
  const int tufts = 9 + 5 * richness;
  for (int i = 0; i < tufts; ++i) {
    double x = (i + 0.5) / tufts * w + (sc.next() - 0.5) * 0.4;
    tuft(cr, x, h * 0.98, h * (0.35 + 0.25 * sc.next()), green);
  }
  const int flowers = 3 + 4 * richness;
  for (int i = 0; i < flowers; ++i) {
    double x = (i + 0.5) / flowers * w + (sc.next() - 0.5) * 0.5;
    double y = h * (0.3 + 0.35 * sc.next());
    littleFlower(cr, x, y, 0.13 + 0.04 * sc.next(), kPetals[(i + richness) % 6]);
  }
}

void butterfly(cairo_t* cr, double w, double h, Rgb wings) {
  const double cx = w / 2, cy = h / 2;
  for (double side : {-1.0, 1.0}) {
    paint::ellipsePath(cr, cx + side * w * 0.22, cy - h * 0.12, w * 0.2, h * 0.24);
    paint::fillShaded(cr, wings, w * 0.04);
    paint::ellipsePath(cr, cx + side * w * 0.17, cy + h * 0.2, w * 0.13, h * 0.16);
    paint::fillShaded(cr, paint::lighter(wings, 0.25), w * 0.04);
  }
  paint::ellipsePath(cr, cx, cy, w * 0.05, h * 0.3);
  paint::fillOutlined(cr, paint::kInk, w * 0.02);
}

// The garland: pennants strung across the top, for the full-grown flower.
void paintGarland(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, 0, h * 0.15);
  cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.55, w, h * 0.15);
  paint::setColor(cr, paint::kInk);
  cairo_set_line_width(cr, h * 0.04);
  cairo_stroke(cr);
  const int n = 13;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    // On the curve: a cubic with the ends at 0.15 h and the middle near 0.45 h.
    double x = w * t, y = h * (0.15 + 1.2 * t * (1 - t));
    cairo_move_to(cr, x - w * 0.028, y);
    cairo_line_to(cr, x + w * 0.028, y);
    cairo_line_to(cr, x, y + h * 0.42);
    cairo_close_path(cr);
    paint::fillShaded(cr, kPetals[i % 6], h * 0.03);
  }
}

void paintConfetti(cairo_t* cr, double w, double h) {
  Scatter sc{99u};
  for (int i = 0; i < 40; ++i) {
    double x = sc.next() * w, y = sc.next() * h, a = sc.next() * kPi;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    if (i % 3 == 0)
      paint::starPath(cr, 0, 0, 0.1, 0.045);
    else
      cairo_rectangle(cr, -0.07, -0.03, 0.14, 0.06);
    paint::setColor(cr, kPetals[i % 6], 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A leafy vine curling into a corner of the book (drawn for the top-left corner).
void paintCornerVine(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.02, h * 0.98);
  cairo_curve_to(cr, w * 0.05, h * 0.4, w * 0.4, h * 0.05, w * 0.98, h * 0.03);
  paint::setColor(cr, paint::darker(paint::kLeaf, 0.25));
  cairo_set_line_width(cr, w * 0.04);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double leaves[][3] = {{0.06, 0.75, 40},  {0.12, 0.5, -30}, {0.25, 0.28, 60},
                              {0.45, 0.12, -20}, {0.7, 0.05, 80},  {0.05, 0.6, -60}};
  for (auto& l : leaves) {
    paint::leafPath(cr, l[0] * w, l[1] * h, w * 0.2, w * 0.1, l[2]);
    paint::fillShaded(cr, paint::kLeaf, w * 0.015);
  }
  littleFlower(cr, w * 0.3, h * 0.22, w * 0.07, paint::kPink);
  littleFlower(cr, w * 0.1, h * 0.4, w * 0.06, paint::kSun);
}

ObjectDesc dressingRoot() {
  ObjectDesc d;
  d.name = "dags";
  return d;
}

}  // namespace

void addDressings(Content& c) {
  Pictures& p = c.pictures;
  const Vec2 meadowBox{10.8f, 1.5f};
  for (int richness = 0; richness <= 3; ++richness) {
    Picture meadow =
        p.add("dressing_meadow" + std::to_string(richness), meadowBox,
              [richness](cairo_t* cr, double w, double h) { paintMeadow(cr, w, h, richness); });
    ObjectDesc d = dressingRoot();
    d.children.push_back(spriteObject("meadow", {0, -8.2f, 0}, meadow, kDressingOrder));
    // Butterflies for the richer meadows, one more each time.
    for (int i = 0; i < richness; ++i) {
      Rgb wings = kPetals[(2 * i + 1) % 6];
      Picture fly =
          p.add("dressing_butterfly" + std::to_string(richness) + std::to_string(i), {0.6f, 0.5f},
                [wings](cairo_t* cr, double w, double h) { butterfly(cr, w, h, wings); });
      const float x = i % 2 ? 4.3f : -4.3f, y = -6.6f + 1.4f * static_cast<float>(i);
      d.children.push_back(spriteObject("fly" + std::to_string(i), {x, y, 0}, fly, kDressingOrder));
    }
    c.dagall[richness == 0 ? 5 : 5 + richness] = makeTemplate(d);
  }

  ObjectDesc garland = dressingRoot();
  garland.children.push_back(spriteObject("garland", {0, 7.9f, 0},
                                          p.add("dressing_garland", {10.8f, 1.4f}, paintGarland),
                                          kDressingOrder));
  garland.children.push_back(spriteObject("confetti", {0, 2.5f, 0},
                                          p.add("dressing_confetti", {10.4f, 9.0f}, paintConfetti),
                                          kDressingOrder));
  c.dagall[1] = makeTemplate(garland);

  Picture vine = p.add("dressing_vine", {2.6f, 2.6f}, paintCornerVine);
  ObjectDesc corners = dressingRoot();
  const float cx = 5.4f - 1.3f, cy = 9.6f - 1.3f - 0.6f;
  for (int i = 0; i < 4; ++i) {
    const bool right = i % 2 == 1, bottom = i >= 2;
    ObjectDesc v = spriteObject("vine" + std::to_string(i),
                                {right ? cx : -cx, bottom ? -cy : cy, 0}, vine, kDressingOrder);
    // One picture for every corner, mirrored into place.
    v.scale = {right ? -1.f : 1.f, bottom ? -1.f : 1.f};
    corners.children.push_back(v);
  }
  c.dagall[2] = makeTemplate(corners);
}

}  // namespace bp::battle_art
