// The flower pot (florx[0]) with its countdown digits, and the cracked pots of a lost battle
// (cracks[0 … 6]) with their three white layers of the flower for colorn to colour.
#include <cairo.h>

#include <string>

#include "battle/pot_hit.h"
#include "content/battle_art.h"

namespace bp::battle_art {

namespace {

using paint::Rgb;
constexpr Rgb kClay{0.85, 0.45, 0.28};
constexpr Rgb kSoilDark{0.36, 0.22, 0.16};
constexpr Vec2 kPotBox{1.9f, 1.6f};

// The pot in its 1.9 × 1.6 box: a rim over a tapering body, soil showing at the top.
void potShape(cairo_t* cr, bool cracked) {
  paint::ellipsePath(cr, 0.95, 0.14, 0.86, 0.1);
  paint::fillOutlined(cr, kSoilDark, 0.04);
  cairo_new_path(cr);
  cairo_move_to(cr, 0.16, 0.42);
  cairo_line_to(cr, 1.74, 0.42);
  cairo_line_to(cr, 1.52, 1.5);
  cairo_curve_to(cr, 1.5, 1.55, 1.45, 1.56, 1.42, 1.56);
  cairo_line_to(cr, 0.48, 1.56);
  cairo_curve_to(cr, 0.45, 1.56, 0.4, 1.55, 0.38, 1.5);
  cairo_close_path(cr);
  paint::fillShaded(cr, kClay, 0.05);
  paint::roundedRect(cr, 0.04, 0.1, 1.82, 0.38, 0.1);
  paint::fillShaded(cr, paint::lighter(kClay, 0.12), 0.05);
  // A band of little hearts: the pot is the player's, friendly even under fire.
  for (int i = 0; i < 3; ++i) {
    paint::heartPath(cr, 0.62 + 0.33 * i, 0.3, 0.14);
    paint::setColor(cr, paint::lighter(kClay, 0.45));
    cairo_fill(cr);
  }
  if (!cracked) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  paint::setColor(cr, paint::kInk);
  cairo_set_line_width(cr, 0.05);
  const double crack1[][2] = {{0.7, 0.1}, {0.8, 0.5}, {0.66, 0.78}, {0.84, 1.1}, {0.74, 1.56}};
  const double crack2[][2] = {{1.46, 0.42}, {1.26, 0.7}, {1.38, 0.95}, {1.2, 1.2}};
  for (auto* line : {&crack1[0], &crack2[0]}) {
    int n = line == &crack1[0] ? 5 : 4;
    cairo_move_to(cr, line[0][0], line[0][1]);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, line[i][0], line[i][1]);
    cairo_stroke(cr);
  }
  // A chip knocked out of the rim.
  cairo_move_to(cr, 1.5, 0.1);
  cairo_line_to(cr, 1.62, 0.3);
  cairo_line_to(cr, 1.76, 0.1);
  cairo_close_path(cr);
  paint::fillOutlined(cr, kSoilDark, 0.04);
}

ColliderDesc potCollider() {
  ColliderDesc c;
  c.shape = Shape::Polygon;
  // The outline of the picture, counter-clockwise: body tapering down, the rim on top.
  c.points = {{-0.57f, -0.76f}, {0.57f, -0.76f}, {0.91f, 0.32f},
              {0.91f, 0.7f},    {-0.91f, 0.7f},  {-0.91f, 0.32f}};
  c.density = 1;
  c.friction = 0;
  c.restitution = 1;
  c.restitutionThreshold = 0;
  return c;
}

}  // namespace

void addPot(Content& c) {
  Pictures& p = c.pictures;
  Picture pot =
      p.add("pot", kPotBox,
            paint::inDesignBox(kPotBox.x, kPotBox.y, [](cairo_t* cr) { potShape(cr, false); }));
  Picture broken =
      p.add("pot_cracked", kPotBox,
            paint::inDesignBox(kPotBox.x, kPotBox.y, [](cairo_t* cr) { potShape(cr, true); }));

  ObjectDesc d = spriteObject("flor", {0, -5, 0}, pot, kPotOrder);
  d.collider = potCollider();
  d.behaviours.push_back([] { return std::make_unique<HitN>(); });
  for (int n = 0; n <= 5; ++n) {
    Picture digit =
        p.add("pot_digit" + std::to_string(n), {0.6f, 0.7f}, [n](cairo_t* cr, double w, double h) {
          paint::text(cr, std::to_string(n), w / 2, h / 2, h * 0.9, paint::kCream);
        });
    // Only the 5 shows at first: the clock shows each new digit and hides the one above it.
    d.children.push_back(
        spriteObject("nm" + std::to_string(n), {0, -0.22f, 0}, digit, n == 5 ? kDigitOrder : -1));
  }
  c.florx[0] = makeTemplate(d);

  for (int k = 0; k < kStages; ++k) {
    ObjectDesc cd = spriteObject("cracks", {0, -5, 0}, broken, kPotOrder);
    // Made leaves first, then the petals, then the inner parts (sepals, the centre) on top,
    // as the flower itself is painted; the names stay those of the layers 1, 2 and 3.
    for (int layer : {1, 3, 2}) {
      const std::string name = "crack" + std::to_string(k) + std::to_string(layer);
      Picture pic = p.add(name, {kStageBox[k].w, kStageBox[k].h},
                          [k, layer](cairo_t* cr, double w, double h) {
                            paintCrackLayer(cr, w, h, k, static_cast<Layer>(layer - 1));
                          });
      cd.children.push_back(spriteObject(name, {0, 0.28f, 0}, pic, kFlowerOrder));
    }
    c.cracks[k] = makeTemplate(cd);
  }
}

}  // namespace bp::battle_art
