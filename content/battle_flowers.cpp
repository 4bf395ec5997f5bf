// The flowers of the battles: 13 kinds (one per battle kind), each in 7 growth stages from a
// sprout to full bloom (fls[7q + k]), and the stage templates florx[1 … 7]. The same plant
// drawing, layer by layer in white and cracked, makes the crack overlays of a lost battle.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/battle_art.h"

namespace bp::battle_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;

enum class Petal { Round, Pointed, Thin, Notched, Frilly };

struct Kind {
  const char* name;
  Rgb petal;   // outer petals
  Rgb inner;   // inner ring (when rings)
  Rgb centre;  // the disc in the middle
  Rgb leaf;    // stem and leaves
  Petal shape;
  int count;
  bool rings;
};

constexpr Rgb rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}
constexpr Rgb kLeafGreen = rgb(120, 186, 72);

// One kind per battle: pages 1 … 12, then the 48-figure battle.
constexpr Kind kKinds[kFlowerKinds] = {
    {"poppy", rgb(240, 74, 76), rgb(250, 120, 110), rgb(70, 40, 60), kLeafGreen, Petal::Round, 5,
     false},
    {"daisy", rgb(252, 252, 252), rgb(255, 240, 200), rgb(255, 200, 40), kLeafGreen, Petal::Thin,
     16, false},
    {"cornflower", rgb(126, 140, 238), rgb(170, 176, 245), rgb(60, 50, 140), kLeafGreen,
     Petal::Frilly, 8, false},
    {"sunflower", rgb(255, 214, 0), rgb(255, 176, 30), rgb(130, 78, 40), kLeafGreen, Petal::Pointed,
     18, true},
    {"lily", rgb(248, 244, 236), rgb(255, 210, 220), rgb(230, 200, 60), kLeafGreen, Petal::Pointed,
     6, false},
    {"rose", rgb(236, 36, 60), rgb(200, 20, 50), rgb(150, 10, 40), kLeafGreen, Petal::Round, 7,
     true},
    {"blossom", rgb(246, 140, 190), rgb(255, 200, 225), rgb(255, 230, 120), kLeafGreen,
     Petal::Notched, 5, false},
    {"cosmos", rgb(140, 20, 44), rgb(176, 50, 70), rgb(193, 199, 104), kLeafGreen, Petal::Notched,
     8, false},
    {"tulip", rgb(255, 90, 40), rgb(255, 200, 60), rgb(255, 230, 120), kLeafGreen, Petal::Pointed,
     6, true},
    {"passion", rgb(193, 74, 180), rgb(233, 216, 194), rgb(110, 40, 120), kLeafGreen, Petal::Round,
     10, true},
    {"dahlia", rgb(213, 20, 40), rgb(245, 90, 80), rgb(255, 200, 80), kLeafGreen, Petal::Pointed,
     14, true},
    {"starbell", rgb(40, 60, 220), rgb(120, 150, 255), rgb(255, 40, 40), rgb(40, 170, 60),
     Petal::Pointed, 5, false},
    {"peony", rgb(255, 167, 200), rgb(237, 81, 98), rgb(255, 230, 140), rgb(165, 25, 40),
     Petal::Frilly, 12, true},
};

// Fills each shape of the plant either in its own colour or, for a cracked copy, only the
// shapes of one layer, in white, with cracks across them.
struct Brush {
  bool cracked = false;
  Layer only = Layer::Leaves;
  unsigned seed = 1;

  void fill(cairo_t* cr, Layer layer, Rgb colour, double outline) {
    if (!cracked) {
      paint::fillShaded(cr, colour, outline);
      return;
    }
    if (layer != only) {
      cairo_new_path(cr);
      return;
    }
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_path_t* path = cairo_copy_path(cr);
    paint::fillShaded(cr, paint::kWhite, outline);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    crack(cr, x1, y1, x2, y2, outline);
    cairo_restore(cr);
    cairo_path_destroy(path);
  }

  // A zigzag crack running across the shape's box, in the shared ink.
  void crack(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
    const double w = x2 - x1, h = y2 - y1;
    const bool across = w > h;
    double t = next();
    cairo_new_path(cr);
    const int steps = 5;
    for (int i = 0; i <= steps; ++i) {
      double f = static_cast<double>(i) / steps;
      double j = (next() - 0.5) * 0.35;
      double x = across ? x1 + f * w : x1 + (t + j) * w;
      double y = across ? y1 + (t + j) * h : y1 + f * h;
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    paint::setColor(cr, paint::kInk, 0.8);
    cairo_set_line_width(cr, width * 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }

  double next() {
    seed = seed * 1103515245u + 12345u;
    return ((seed >> 8) & 0xffff) / 65535.0 * 0.6 + 0.2;
  }
};

// The stem: a gentle S from the foot (0, 0) up to (0, -top), drawn as an outlined band.
void stem(cairo_t* cr, Brush& b, Rgb leaf, double top, double width) {
  cairo_new_path(cr);
  const double bend = top * 0.06;
  const double hw = width / 2;
  cairo_move_to(cr, -hw, 0);
  cairo_curve_to(cr, -hw + bend, -top * 0.35, -hw - bend, -top * 0.7, -hw * 0.8, -top);
  cairo_line_to(cr, hw * 0.8, -top);
  cairo_curve_to(cr, hw - bend, -top * 0.7, hw + bend, -top * 0.35, hw, 0);
  cairo_close_path(cr);
  b.fill(cr, Layer::Leaves, leaf, width * 0.22);
}

void leaf(cairo_t* cr, Brush& b, Rgb colour, double x, double y, double len, double angle,
          Layer layer = Layer::Leaves) {
  paint::leafPath(cr, x, y, len, len * 0.46, angle);
  b.fill(cr, layer, colour, len * 0.05);
}

// Pairs of leaves up the stem, each pair a little smaller than the one below.
void leafPairs(cairo_t* cr, Brush& b, Rgb colour, double top, int pairs, double len) {
  for (int i = 0; i < pairs; ++i) {
    double y = -top * (0.18 + 0.5 * i / std::max(1, pairs));
    double l = len * (1 - 0.18 * i);
    double side = i % 2 ? 1 : -1;
    leaf(cr, b, colour, 0, y, l, side * 58);
    leaf(cr, b, colour, 0, y - top * 0.06, l * 0.85, -side * 62);
  }
}

// One petal of a given shape, from the centre (cx, cy) outwards along angle (0 = up).
void petal(cairo_t* cr, Petal shape, double cx, double cy, double len, double width, double angle) {
  switch (shape) {
    case Petal::Round:
      paint::petalPath(cr, cx, cy, len, width, angle);
      break;
    case Petal::Pointed:
      paint::leafPath(cr, cx, cy, len, width * 0.9, angle);
      break;
    case Petal::Thin:
      paint::petalPath(cr, cx, cy, len, width * 0.55, angle);
      break;
    case Petal::Notched:
    case Petal::Frilly: {
      // A fan that widens to a toothed tip: a notch for blossoms, three teeth for frills.
      const double w = width / 2;
      const int teeth = shape == Petal::Notched ? 2 : 3;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, angle * kPi / 180);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, -w * 0.9, -len * 0.3, -w * 1.2, -len * 0.7, -w, -len * 0.92);
      for (int i = 0; i < teeth; ++i) {
        double x0 = -w + 2 * w * (i + 0.5) / teeth, x1 = -w + 2 * w * (i + 1.0) / teeth;
        cairo_line_to(cr, x0, -len * (shape == Petal::Notched ? 0.84 : 0.86));
        cairo_line_to(cr, x1, -len * (i + 1 == teeth ? 0.92 : 1.0));
      }
      cairo_curve_to(cr, w * 1.2, -len * 0.7, w * 0.9, -len * 0.3, 0, 0);
      cairo_close_path(cr);
      cairo_restore(cr);
      break;
    }
  }
}

// A flower head seen from the front: petals round the centre, spread over `spread` degrees
// (360 = open, less = half open, fanned upwards), an inner ring and the centre disc.
void head(cairo_t* cr, Brush& b, const Kind& k, double cx, double cy, double r, double spread) {
  const double outline = r * 0.02;
  const int n = k.count;
  auto ring = [&](double len, double width, double offset, Rgb colour, Layer layer) {
    for (int i = 0; i < n; ++i) {
      double a = spread >= 360 ? offset + 360.0 * i / n
                               : -spread / 2 + spread * (i + 0.5) / n + offset * 0.1;
      petal(cr, k.shape, cx, cy, len, width, a);
      b.fill(cr, layer, colour, outline);
    }
  };
  const double arc = 2 * kPi * r * 0.55 * std::min(1.0, spread / 360) / n;
  const double fan = k.shape == Petal::Notched || k.shape == Petal::Frilly ? 1.15 : 1.6;
  const double width = std::clamp(arc * fan, r * 0.14, r * 0.8);
  ring(r, width, 0, k.petal, Layer::Outer);
  if (k.rings) ring(r * 0.68, width * 0.85, 180.0 / n, k.inner, Layer::Inner);
  paint::ellipsePath(cr, cx, cy, r * 0.27, r * 0.27);
  b.fill(cr, Layer::Inner, k.centre, outline);
  if (!b.cracked) {
    // Seeds in the disc.
    paint::setColor(cr, paint::darker(k.centre, 0.3), 0.7);
    for (int i = 0; i < 7; ++i) {
      double a = i * 2 * kPi / 7;
      paint::ellipsePath(cr, cx + std::cos(a) * r * 0.14, cy + std::sin(a) * r * 0.14, r * 0.03,
                         r * 0.03);
    }
    cairo_fill(cr);
  }
}

// Green sepals cupping a bud from below (up) or hanging under an open head.
void sepals(cairo_t* cr, Brush& b, Rgb leafColour, double cx, double cy, double len,
            bool up = false) {
  const double angles[2][3] = {{-130, 180, 130}, {-32, 0, 32}};
  for (double a : angles[up ? 1 : 0]) {
    paint::leafPath(cr, cx, cy, len, len * 0.5, a);
    b.fill(cr, Layer::Inner, paint::darker(leafColour, 0.05), len * 0.06);
  }
}

// The whole plant of stage s with its foot at (0, 0), grown upwards to -H, in a box of width W.
void plant(cairo_t* cr, Brush& b, const Kind& k, int s, double W, double H) {
  const Rgb lf = k.leaf;
  switch (s) {
    case 0: {  // sprout: a short stem and two round seed leaves
      stem(cr, b, lf, H * 0.6, W * 0.1);
      for (double a : {-62.0, 62.0}) {
        paint::petalPath(cr, 0, -H * 0.58, H * 0.42, W * 0.34, a);
        b.fill(cr, Layer::Inner, paint::lighter(lf, 0.1), W * 0.02);
      }
      paint::leafPath(cr, 0, -H * 0.6, H * 0.22, W * 0.12, 0);
      b.fill(cr, Layer::Outer, paint::lighter(lf, 0.25), W * 0.015);
      break;
    }
    case 1: {  // seedling: a taller stem, a pair of leaves and a fresh tip
      stem(cr, b, lf, H * 0.8, W * 0.08);
      leaf(cr, b, lf, 0, -H * 0.3, H * 0.38, -60);
      leaf(cr, b, lf, 0, -H * 0.36, H * 0.36, 62);
      leaf(cr, b, paint::lighter(lf, 0.1), 0, -H * 0.78, H * 0.2, -35, Layer::Inner);
      leaf(cr, b, paint::lighter(lf, 0.1), 0, -H * 0.78, H * 0.2, 35, Layer::Inner);
      paint::ellipsePath(cr, 0, -H * 0.82, W * 0.05, W * 0.07);
      b.fill(cr, Layer::Outer, paint::lighter(lf, 0.3), W * 0.01);
      break;
    }
    case 2: {  // young plant: more leaves and a small green bud
      stem(cr, b, lf, H * 0.86, W * 0.07);
      leafPairs(cr, b, lf, H * 0.86, 2, H * 0.3);
      sepals(cr, b, lf, 0, -H * 0.84, H * 0.1);
      paint::ellipsePath(cr, 0, -H * 0.9, W * 0.07, H * 0.07);
      b.fill(cr, Layer::Outer, paint::mix(lf, k.petal, 0.15), W * 0.012);
      break;
    }
    case 3: {  // a closed bud, its colour just showing at the tip
      const double top = H * 0.8;
      stem(cr, b, lf, top, W * 0.06);
      leafPairs(cr, b, lf, top, 2, H * 0.26);
      paint::ellipsePath(cr, 0, -top - H * 0.08, W * 0.1, H * 0.11);
      b.fill(cr, Layer::Outer, k.petal, W * 0.012);
      sepals(cr, b, lf, 0, -top + H * 0.01, H * 0.15, true);
      break;
    }
    case 4: {  // the bud opens: a cup of petals
      const double top = H * 0.76;
      stem(cr, b, lf, top, W * 0.055);
      leafPairs(cr, b, lf, top, 3, H * 0.22);
      const double cy = -top - H * 0.02;
      for (double a : {-38.0, 38.0, -14.0, 14.0, 0.0}) {
        petal(cr, k.shape == Petal::Thin ? Petal::Round : k.shape, 0, cy, H * 0.2, W * 0.2, a);
        b.fill(cr, Layer::Outer, a == 0 ? paint::lighter(k.petal, 0.1) : k.petal, W * 0.01);
      }
      sepals(cr, b, lf, 0, cy + H * 0.01, H * 0.1);
      break;
    }
    case 5: {  // half open: the head fans upwards
      const double top = H * 0.7;
      stem(cr, b, lf, top, W * 0.05);
      leafPairs(cr, b, lf, top, 3, H * 0.2);
      const double r = W * 0.32;
      sepals(cr, b, lf, 0, -top, r * 0.6);
      head(cr, b, k, 0, -top - r * 0.25, r, 230);
      break;
    }
    default: {  // full bloom: a big open head for the figures to sit on
      const double top = H * 0.74;
      stem(cr, b, lf, top, W * 0.05);
      leafPairs(cr, b, lf, top * 0.8, 3, H * 0.16);
      const double r = W * 0.41;
      head(cr, b, k, 0, -top, r, 360);
      break;
    }
  }
}

// Foot of the stem at the centre of the box.
void inBox(cairo_t* cr, double w, double h, Brush& b, const Kind& k, int s) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  plant(cr, b, k, s, w, h / 2);
  cairo_restore(cr);
}

}  // namespace

void paintFlower(cairo_t* cr, double w, double h, int q, int k) {
  if (q < 0 || q >= kFlowerKinds || k < 0 || k >= kStages) return;
  Brush b;
  inBox(cr, w, h, b, kKinds[q], k);
}

void paintCrackLayer(cairo_t* cr, double w, double h, int k, Layer layer) {
  if (k < 0 || k >= kStages) return;
  Brush b;
  b.cracked = true;
  b.only = layer;
  b.seed = 7u + 13u * static_cast<unsigned>(k) + 101u * static_cast<unsigned>(layer);
  // Any kind gives the shapes; the cracked copy's colours come from the game.
  inBox(cr, w, h, b, kKinds[0], k);
}

void addFlowers(Content& c) {
  for (int q = 0; q < kFlowerKinds; ++q)
    for (int k = 0; k < kStages; ++k)
      c.fls[7 * q + k] =
          c.pictures.add(std::string("flower_") + kKinds[q].name + std::to_string(k),
                         {kStageBox[k].w, kStageBox[k].h},
                         [q, k](cairo_t* cr, double w, double h) { paintFlower(cr, w, h, q, k); });

  for (int k = 0; k < kStages; ++k) {
    ObjectDesc d = spriteObject("flor0" + std::to_string(k), {}, c.fls[k], kFlowerOrder);
    d.scale = {kStageBox[k].scale, kStageBox[k].scale};
    c.florx[1 + k] = makeTemplate(d);
  }
}

}  // namespace bp::battle_art
