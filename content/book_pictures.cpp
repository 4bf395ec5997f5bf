// The looks of the character list and the flower book: a bright collection board with one
// slot per figure, and a real book — leather cover, spine, cream pages — whose overview is a
// table of contents with one row per battle kind.
#include "content/book_pictures.h"

#include <cairo.h>

#include <array>
#include <cmath>

#include "engine/fonts.h"

namespace bp::book_art {

namespace {

using paint::Rgb;

constexpr double kPi = 3.14159265358979;
constexpr Rgb kPaper{1.00, 0.97, 0.88};
constexpr Rgb kLeather{0.55, 0.22, 0.34};
constexpr Rgb kWood{0.78, 0.56, 0.38};
constexpr Rgb kBrownInk{0.45, 0.30, 0.22};

// Measures like paint::text does, so the two place text the same way.
double textAdvance(cairo_t* cr, const std::string& s, double size) {
  cairo_save(cr);
  selectGameFont(cr);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opts);
  cairo_font_options_destroy(opts);
  cairo_text_extents_t te;
  cairo_text_extents(cr, s.c_str(), &te);
  cairo_restore(cr);
  return te.x_advance;
}

// Turns a left edge into the centre that paint::text expects by adding half the measured advance.
// An advance of 3 at x 1.35 gives a centre of 2.85.
void textLeft(cairo_t* cr, const std::string& s, double x, double cy, double size, Rgb color,
              bool outline) {
  paint::text(cr, s, x + textAdvance(cr, s, size) / 2, cy, size, color, outline);
}

// Spreads the petals evenly, so 6 petals stand 60 degrees apart. Each is filled and outlined
// before the next, which then overlaps it, and the centre comes last to cover the petals' inner
// ends.
void flowerHead(cairo_t* cr, double cx, double cy, double r, Rgb petals, int count,
                double outline) {
  for (int i = 0; i < count; ++i) {
    paint::petalPath(cr, cx, cy, r, r * 0.75, 360.0 * i / count);
    paint::fillOutlined(cr, petals, outline);
  }
  paint::blob(cr, cx, cy, r * 0.42, r * 0.42, paint::kSun, outline);
}

// Grows upward from by, the foot of the stem, as y runs down in cairo. With by 1.872 and size 1
// the stem ends at 1.322 and both leaves start at 1.422, just below its tip. The stem goes first
// so the leaves cover the joint.
void sprout(cairo_t* cr, double cx, double by, double size, double outline) {
  cairo_move_to(cr, cx, by);
  cairo_line_to(cr, cx, by - size * 0.55);
  paint::setColor(cr, paint::darker(paint::kLeaf, 0.3));
  cairo_set_line_width(cr, size * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  paint::leafPath(cr, cx, by - size * 0.45, size * 0.55, size * 0.32, -55);
  paint::fillOutlined(cr, paint::lighter(paint::kLeaf, 0.2), outline);
  paint::leafPath(cr, cx, by - size * 0.45, size * 0.55, size * 0.32, 55);
  paint::fillOutlined(cr, paint::lighter(paint::kLeaf, 0.2), outline);
}

void triangle(cairo_t* cr, double cx, double cy, double size, bool right) {
  double s = right ? 1 : -1;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx + s * size * 0.55, cy);
  cairo_line_to(cr, cx - s * size * 0.35, cy - size * 0.5);
  cairo_line_to(cr, cx - s * size * 0.35, cy + size * 0.5);
  cairo_close_path(cr);
}

}  // namespace

// One colour per battle kind, shared by the win icons and the rows of the contents page so that
// they match. Kinds run from 0 to 12, and 12 is the grand battle.
Rgb kindColor(int kind) {
  static constexpr std::array<Rgb, 13> kColors = {{
      paint::kPink,
      {0.35, 0.80, 0.82},
      paint::kCoral,
      paint::kLavender,
      paint::kSky,
      paint::kOrange,
      paint::kBerry,
      paint::kMint,
      {0.98, 0.48, 0.60},
      {0.55, 0.55, 0.95},
      {1.00, 0.72, 0.45},
      {0.85, 0.40, 0.85},
      {1.00, 0.78, 0.10},
  }};
  // The range is checked before the table is read, so a negative kind or one above 12 gives white.
  return kind >= 0 && kind < 13 ? kColors[kind] : paint::kWhite;
}

void paintListBoard(cairo_t* cr, double w, double h) {
  // A soft sky-to-mint wall with a scatter of pale dots.
  paint::verticalGradient(cr, w, h, {{0, {0.80, 0.92, 1.00}}, {1, {0.83, 0.96, 0.86}}});
  paint::setColor(cr, paint::kWhite, 0.35);
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 10; ++col) {
      // Odd rows shift by half a column, 0.55, to stagger the dots. The counts are fixed for a
      // board of 10.8 by 18: the last dot of an odd row sits at x 10.75, so a larger board would
      // need more.
      double x = col * 1.1 + (row % 2) * 0.55 + 0.3, y = row * 0.78 + 0.3;
      // Without a new sub-path, cairo would join the end of one circle to the start of the next
      // with a line. The dots gather in one path and are filled together.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 0.07, 0, 2 * kPi);
    }
  cairo_fill(cr);
  // The title ribbon above the first row of cells.
  paint::panel(cr, w / 2 - 2.6, 0.2, 5.2, 0.9, 0.45, paint::kBerry);
  paint::text(cr, "My Figures", w / 2, 0.65, 0.55, paint::kWhite);
}

void paintListCell(cairo_t* cr, double w, double h) {
  double o = paint::outlineFor(w, h);
  // The panel is inset by the outline width on each side, so the stroke is not cut off at the
  // picture's edge.
  paint::panel(cr, o, o, w - 2 * o, h - 2 * o, 0.28, paint::lighter(paint::kSky, 0.78), o);
  // A little floor the figure stands on.
  paint::setColor(cr, paint::darker(paint::kSky, 0.2), 0.18);
  paint::ellipsePath(cr, w / 2, h * 0.86, w * 0.3, h * 0.07);
  cairo_fill(cr);
}

// Paints from the back forward: star, disc, flower, number. In the 1.6 box r is 0.75, so the
// flower's centre moves up by 0.09 and the number down by 0.36 to share the disc.
void paintEmblem(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 0.05;
  double o = paint::outlineFor(w, h);
  paint::starPath(cr, cx, cy, r, r * 0.84, 16);
  paint::fillOutlined(cr, paint::kOrange, o);
  paint::blob(cr, cx, cy, r * 0.8, r * 0.8, paint::kSun, o);
  flowerHead(cr, cx, cy - r * 0.12, r * 0.42, paint::kPink, 6, o * 0.8);
  paint::text(cr, "48", cx, cy + r * 0.48, r * 0.42, paint::kWhite);
}

// The flag changes only the colours. The caller chooses the text too, and passes question marks
// itself for the unknown plate.
void paintNamePlate(cairo_t* cr, double w, double h, const std::string& name, bool known) {
  Rgb fill = known ? paint::kBerry : paint::lighter(paint::kInk, 0.45);
  paint::panel(cr, 0.04, 0.04, w - 0.08, h - 0.08, h / 2, fill);
  paint::text(cr, name, w / 2, h / 2, h * 0.55, known ? paint::kSun : paint::kWhite);
}

void paintListHint(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, h / 2, paint::kCream);
  paint::text(cr, "Collect all 48 figures to open the grand battle!", w / 2, h / 2, h * 0.42,
              paint::kBerry, false);
}

void paintWinIcon(cairo_t* cr, double w, double h, int kind) {
  double r = std::min(w, h) / 2 - 0.06;
  double o = paint::outlineFor(w, h);
  // Kinds 0, 1 and 2 get 5, 6 and 7 petals, and the pattern repeats. Kind 12 would fall back to 5,
  // so it is set apart with 8 and a star on its centre.
  int petals = kind == 12 ? 8 : 5 + kind % 3;
  flowerHead(cr, w / 2, h / 2, r, kindColor(kind), petals, o);
  if (kind == 12) {
    paint::starPath(cr, w / 2, h / 2, r * 0.36, r * 0.16);
    paint::fillOutlined(cr, paint::kWhite, o * 0.7);
  }
}

void paintIndexPage(cairo_t* cr, double w, double h) {
  // World point (x, y) is box point (x + 5.4, 9.6 - y).
  paint::setColor(cr, kPaper);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  // The book's spine along the left edge, and the shadow of its gutter.
  cairo_rectangle(cr, 0, 0, 0.2, h);
  paint::setColor(cr, paint::darker(kLeather, 0.25));
  cairo_fill(cr);
  cairo_pattern_t* gutter = cairo_pattern_create_linear(0.2, 0, 0.7, 0);
  cairo_pattern_add_color_stop_rgba(gutter, 0, 0.35, 0.22, 0.15, 0.3);
  cairo_pattern_add_color_stop_rgba(gutter, 1, 0.35, 0.22, 0.15, 0);
  cairo_rectangle(cr, 0.2, 0, 0.5, h);
  cairo_set_source(cr, gutter);
  cairo_fill(cr);
  cairo_pattern_destroy(gutter);
  auto band = [&](double top, double bottom, int kind, const std::string& caption,
                  double captionY) {
    paint::setColor(cr, paint::mix(kPaper, kindColor(kind), 0.16));
    paint::roundedRect(cr, 0.3, 9.6 - top, w - 0.55, top - bottom, 0.3);
    cairo_fill(cr);
    textLeft(cr, caption, -4.05 + 5.4, 9.6 - captionY, 0.3, paint::darker(kindColor(kind), 0.45),
             false);
  };
  for (int q = 0; q < 12; ++q) {
    double countY = 7 - 1.4 * q;
    band(countY + 0.3, countY - 1.05, q, "wins  \xC2\xB7  battle of " + std::to_string(2 * (q + 1)),
         countY);
  }
  // The grand battle's count stands at 8.4 and its win icons above it at 9.1: its band holds
  // the count and caption as every other row does (the caption 0.3 below the band's top) and
  // leaves the top of the page to the icons.
  band(8.7, 7.85, 12, "wins  \xC2\xB7  the grand battle of 48", 8.4);
  // The margin rule of a notebook, between the counts and the icons.
  paint::setColor(cr, paint::kCoral, 0.45);
  cairo_set_line_width(cr, 0.04);
  cairo_move_to(cr, -4.12 + 5.4, 0);
  cairo_line_to(cr, -4.12 + 5.4, h);
  cairo_stroke(cr);
}

void paintBookPage(cairo_t* cr, double w, double h) {
  // The desk.
  paint::setColor(cr, kWood);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  paint::setColor(cr, paint::darker(kWood, 0.12), 0.6);
  cairo_set_line_width(cr, 0.05);
  for (int i = 0; i < 14; ++i) {
    double y = 0.5 + i * 1.35;
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, w * 0.3, y + 0.25, w * 0.6, y - 0.25, w, y + 0.1);
  }
  cairo_stroke(cr);

  // Cover, the edges of the stacked pages, the page itself.
  double cx0 = 0.2, cy0 = 0.25, cw = w - 0.4, ch = h - 0.5;
  paint::panel(cr, cx0, cy0, cw, ch, 0.35, kLeather, 0.08);
  // Runs from the farthest sheet to the nearest, each covering most of the one before. For w 10.8
  // the right edges fall at 10.46, 10.39 and 10.32, and the page's own at 10.25, so thin, ever
  // lighter strips stay visible.
  for (int i = 3; i >= 1; --i) {
    double d = 0.07 * i;
    paint::roundedRect(cr, 1.0, 0.55 + d, w - 1.35 + d - 0.2, h - 1.2, 0.18);
    paint::fillOutlined(cr, paint::darker(kPaper, 0.06 * i), 0.025);
  }
  paint::roundedRect(cr, 1.0, 0.55, w - 1.55, h - 1.25, 0.18);
  paint::fillOutlined(cr, kPaper, 0.03);

  // The spine with its stitches, and the gutter's shadow on the page.
  paint::roundedRect(cr, cx0, cy0, 0.95, ch, 0.3);
  paint::fillOutlined(cr, paint::darker(kLeather, 0.25), 0.06);
  paint::setColor(cr, paint::kSun, 0.85);
  cairo_set_line_width(cr, 0.05);
  double dash[] = {0.25, 0.18};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, cx0 + 0.82, cy0 + 0.3);
  cairo_line_to(cr, cx0 + 0.82, cy0 + ch - 0.3);
  cairo_stroke(cr);
  // The dash pattern stays set on the context, so without this reset the page frame stroked below
  // would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_pattern_t* gutter = cairo_pattern_create_linear(1.0, 0, 1.7, 0);
  cairo_pattern_add_color_stop_rgba(gutter, 0, 0.35, 0.22, 0.15, 0.35);
  cairo_pattern_add_color_stop_rgba(gutter, 1, 0.35, 0.22, 0.15, 0);
  // Starts at the page's left edge, under which the spine already reaches to 1.15, so the darkest
  // part of the shadow also falls on the spine. It stops 0.05 short of the page's top and bottom.
  cairo_rectangle(cr, 1.0, 0.6, 0.7, h - 1.35);
  cairo_set_source(cr, gutter);
  cairo_fill(cr);
  cairo_pattern_destroy(gutter);

  // A hand-drawn frame, leafy corners and the title.
  paint::setColor(cr, paint::lighter(kBrownInk, 0.35), 0.8);
  cairo_set_line_width(cr, 0.045);
  paint::roundedRect(cr, 1.6, 1.05, w - 2.55, h - 2.25, 0.3);
  cairo_stroke(cr);
  double o = 0.03;
  // Each entry is x, y and leaf angle, placed 0.15 inside a corner of the frame. The values must
  // all be doubles, or the array type cannot be deduced.
  for (auto [x, y, a] : {std::array{1.75, 1.2, 135.0}, std::array{w - 1.1, 1.2, -135.0},
                         std::array{1.75, h - 1.35, 45.0}, std::array{w - 1.1, h - 1.35, -45.0}}) {
    paint::leafPath(cr, x, y, 0.6, 0.3, a);
    paint::fillOutlined(cr, paint::lighter(paint::kLeaf, 0.15), o);
  }
  // The title runs along the spine: a grown flower fills the page up to its top edge.
  cairo_save(cr);
  cairo_translate(cr, cx0 + 0.42, h / 2);
  // The translation comes first, so the turn is about the title's own centre on the spine. A
  // quarter turn to the left makes the text read upward.
  cairo_rotate(cr, -kPi / 2);
  paint::text(cr, "FLOWER  BOOK", 0, 0, 0.42, paint::kSun, false);
  cairo_restore(cr);
}

void paintTurnButton(cairo_t* cr, double w, double h, bool forward) {
  double r = std::min(w, h) / 2 - 0.05;
  paint::blob(cr, w / 2, h / 2, r, r, paint::kSun);
  // The triangle's centre of mass lies slightly behind cx, so a nudge of 0.04 toward the tip
  // balances it on the disc.
  triangle(cr, w / 2 + (forward ? 0.04 : -0.04), h / 2, r * 0.95, forward);
  paint::fillOutlined(cr, paint::kWhite, paint::outlineFor(w, h));
}

void paintReplantButton(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, h * 0.4, paint::kLeaf);
  sprout(cr, 0.62, h * 0.8, h * 0.65, paint::outlineFor(w, h));
  // The label sits 0.3 right of the middle to leave room for the sprout.
  paint::text(cr, "Replant", w / 2 + 0.3, h / 2, h * 0.42, paint::kWhite);
}

void paintAdButton(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, h * 0.4, paint::kSky);
  paint::blob(cr, 0.6, h / 2, h * 0.3, h * 0.3, paint::kWhite);
  // Shifted 0.02 right of the disc's centre. The path it leaves is consumed by the fill on the
  // next line.
  triangle(cr, 0.62, h / 2, h * 0.3, true);
  paint::fillOutlined(cr, paint::kSky, paint::outlineFor(w, h));
  paint::text(cr, "Ads needed", w / 2 + 0.35, h / 2, h * 0.38, paint::kWhite);
}

void paintEmptyBookHint(cairo_t* cr, double w, double h) {
  // A slim note: on the overview it lies in the gap between the captions of the battles of 10
  // (y 1.4) and 12 (y 0), clear of both. The picture leaves its lowest 0.4 clear, so on the
  // object's place (y 0.5) the note spans y 0.3 … 1.1.
  const double noteH = h - 0.4;
  paint::panel(cr, 0.06, 0.04, w - 0.12, noteH - 0.08, 0.3, paint::kCream, 0.04);
  sprout(cr, 0.6, noteH - 0.12, 0.62, paint::outlineFor(w, noteH));
  const double cx = w / 2 + 0.35;
  paint::text(cr, "Your flower book: every win fills a row.", cx, 0.29, 0.27, paint::kBerry, false);
  paint::text(cr, "Lost battles keep their flowers here, to replant.", cx, 0.56, 0.25, kBrownInk,
              false);
}

void paintPricePlate(cairo_t* cr, double w, double h) {
  // A price tag behind the white digits, so they read over the dark pot and its flower.
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, (h - 0.1) / 2, paint::darker(paint::kBerry, 0.15),
               0.05);
  paint::setColor(cr, paint::kWhite, 0.35);
  cairo_set_line_width(cr, 0.035);
  paint::roundedRect(cr, 0.14, 0.14, w - 0.28, h - 0.28, (h - 0.28) / 2);
  cairo_stroke(cr);
}

}  // namespace bp::book_art
