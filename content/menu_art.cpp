// The main menu's content: the menu itself (backdrop, title, the twelve battle buttons on the
// lock grid with their names and hidden faces, the list, book and ad buttons, the counter rows,
// the score board and the chapter decorations), the lock icon, the chapter-1 ribbon, the digit
// rows of every number in the game and the "no video" notice.
#include <cairo.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/objects.h"
#include "content/paint.h"
#include "decor/blink.h"
#include "decor/floating_label.h"
#include "engine/fonts.h"
#include "menu/lock_grid.h"

namespace bp {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;

// Draw orders: the backdrop hides parts at -1 and 0; digits sit above every menu part.
constexpr int kBackdropOrder = 1, kPanelOrder = 3, kButtonOrder = 4, kNameOrder = 5,
              kDigitOrder = 6, kLockOrder = 7, kLabelOrder = 12, kNoticeOrder = 20;

// One colour per battle page, warm to cool and back, so neighbours never match.
const std::array<Rgb, 12> kPageColors = {
    paint::kCoral, paint::kOrange,     paint::kSun,        paint::kLeaf,
    paint::kMint,  paint::kSky,        paint::kLavender,   paint::kPink,
    paint::kBerry, {0.36, 0.62, 0.90}, {0.98, 0.52, 0.20}, {0.30, 0.70, 0.55}};

// Twelve garden plots, one per battle page.
const std::array<const char*, 12> kPageNames = {
    "Sunny Nook", "Daisy Dell", "Tulip Hill", "Clover Cove", "Poppy Path", "Lily Pond",
    "Berry Bush", "Rose Arch",  "Fern Glen",  "Lotus Bay",   "Iris Isle",  "Star Bloom"};

void flowerHead(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb heart) {
  // Five petals at steps of 72 degrees make the full turn. Each overlaps the one before, and the
  // heart then covers the place where they meet.
  for (int i = 0; i < 5; ++i) {
    paint::petalPath(cr, cx, cy, r, r * 0.75, i * 72);
    paint::fillOutlined(cr, petal, r * 0.12);
  }
  paint::blob(cr, cx, cy, r * 0.38, r * 0.38, heart, r * 0.1);
}

// `ground` is the y of the stem's foot and the plant grows upwards from it. The middle petal ends
// at 0.7 + 0.3 * 1.3 = 1.09 times `height`, so leave a little more room than the height given.
void tulip(cairo_t* cr, double x, double ground, double height, Rgb color) {
  // The round cap matters at the top: the cup's lowest point is 0.0225 of the height above the
  // stem's end, and the cap reaches 0.04 beyond that end, so the two join.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::setColor(cr, paint::darker(paint::kLeaf, 0.15));
  cairo_set_line_width(cr, height * 0.08);
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x, ground - height * 0.7);
  cairo_stroke(cr);
  paint::leafPath(cr, x, ground - height * 0.05, height * 0.45, height * 0.18, -40);
  paint::fillOutlined(cr, paint::kLeaf, height * 0.04);
  double top = ground - height * 0.7, s = height * 0.3;
  // Traces the three petal tips from left to right, then returns along one curve that forms the
  // rounded cup.
  cairo_move_to(cr, x - s, top - s * 1.2);
  cairo_line_to(cr, x - s * 0.5, top - s * 0.6);
  cairo_line_to(cr, x, top - s * 1.3);
  cairo_line_to(cr, x + s * 0.5, top - s * 0.6);
  cairo_line_to(cr, x + s, top - s * 1.2);
  cairo_curve_to(cr, x + s * 1.05, top + s * 0.3, x - s * 1.05, top + s * 0.3, x - s,
                 top - s * 1.2);
  cairo_close_path(cr);
  paint::fillShaded(cr, color, height * 0.04);
}

// ---- The menu ---------------------------------------------------------------------------

void paintBackdrop(cairo_t* cr, double w, double h) {
  paint::verticalGradient(cr, w, h,
                          {{0.0, {0.52, 0.78, 0.98}},
                           {0.42, {0.86, 0.94, 0.98}},
                           {0.62, {0.96, 0.95, 0.82}},
                           {1.0, {0.66, 0.86, 0.52}}});
  // Sun in the corner, soft rays.
  paint::setColor(cr, paint::lighter(paint::kSun, 0.55), 0.55);
  // Ten wedges, 36 degrees apart and 0.2 radians wide, spread from a point near the top right
  // corner. Those that point up or right mostly fall outside the picture. They form one path with
  // one fill, so the translucent colour stays even where they meet.
  for (int i = 0; i < 10; ++i) {
    double a = i * kPi / 5;
    cairo_move_to(cr, w - 0.4, 0.4);
    cairo_line_to(cr, w - 0.4 + 2.6 * std::cos(a - 0.1), 0.4 + 2.6 * std::sin(a - 0.1));
    cairo_line_to(cr, w - 0.4 + 2.6 * std::cos(a + 0.1), 0.4 + 2.6 * std::sin(a + 0.1));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // The board of battle plots behind the grid of buttons.
  paint::panel(cr, 0.35, 1.7, w - 0.7, 6.7, 0.5, paint::lighter(paint::kCream, 0.3));
  paint::setColor(cr, paint::kLeaf, 0.18);
  for (int row = 0; row < 3; ++row) {
    // The strips lie at y 3.70, 5.82 and 7.94, inside the board, which runs from 1.7 to 8.4. A
    // change to the board's height or to the row step of 2.12 has to keep them there.
    cairo_rectangle(cr, 0.6, 2.55 + row * 2.12 + 1.15, w - 1.2, 0.06);
    cairo_fill(cr);
  }
  // Rolling meadow below the board.
  paint::setColor(cr, {0.60, 0.83, 0.45});
  // The far hill is painted first and the nearer, darker one over it. Each runs down to the bottom
  // edge, so no sky shows beneath.
  cairo_move_to(cr, 0, h * 0.56);
  cairo_curve_to(cr, w * 0.3, h * 0.52, w * 0.6, h * 0.6, w, h * 0.55);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  paint::setColor(cr, {0.50, 0.76, 0.38});
  cairo_move_to(cr, 0, h * 0.74);
  cairo_curve_to(cr, w * 0.35, h * 0.70, w * 0.7, h * 0.78, w, h * 0.72);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void paintTitle(cairo_t* cr, double w, double h) {
  // Each letter in its own colour, bobbing up and down, laid out on the font's own advances.
  const std::string word = "Bloompot";
  const std::array<Rgb, 8> colors = {paint::kCoral, paint::kOrange,   paint::kSun,  paint::kLeaf,
                                     paint::kSky,   paint::kLavender, paint::kPink, paint::kBerry};
  const double size = h * 0.8;
  cairo_save(cr);
  selectGameFont(cr);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t all;
  cairo_text_extents(cr, word.c_str(), &all);
  const double gap = size * 0.06;
  double x = w / 2 - (all.x_advance + gap * (word.size() - 1)) / 2;
  std::array<double, 8> centres{};
  for (size_t i = 0; i < word.size(); ++i) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, word.substr(i, 1).c_str(), &e);
    centres[i] = x + e.x_advance / 2;
    x += e.x_advance + gap;
  }
  cairo_restore(cr);
  for (size_t i = 0; i < word.size(); ++i) {
    double bob = (i % 2 ? -0.05 : 0.05) * h;
    paint::text(cr, word.substr(i, 1), centres[i], h * 0.5 + bob, size, colors[i]);
  }
  flowerHead(cr, w * 0.06, h * 0.5, h * 0.2, paint::kPink, paint::kSun);
  flowerHead(cr, w * 0.94, h * 0.5, h * 0.2, paint::kSky, paint::kSun);
}

void paintBattleButton(cairo_t* cr, double w, double h, int page) {
  // `page` counts from 1 to 12 while the colours count from 0. A page outside that range would
  // read beyond the array.
  Rgb c = kPageColors[page - 1];
  double cx = w / 2, cy = h / 2, r = w * 0.46;
  for (int i = 0; i < 8; ++i) {
    // Eight petals stand 45 degrees apart, and the extra 22.5 turns the ring by half a step, so
    // that the top falls between two petals.
    paint::petalPath(cr, cx, cy, r, r * 0.62, i * 45 + 22.5);
    paint::fillOutlined(cr, paint::lighter(c, 0.45), r * 0.06);
  }
  paint::blob(cr, cx, cy, r * 0.74, r * 0.74, c, r * 0.07);
  paint::text(cr, std::to_string(page), cx, cy + r * 0.02, r * 0.9, paint::kWhite);
}

void paintNamePlate(cairo_t* cr, double w, double h, int a) {
  // Here `a` counts from 0 and belongs to page a + 1. Name and colour use the same index, so the
  // text is a darker shade of that page's button.
  paint::panel(cr, 0.03, 0.03, w - 0.06, h - 0.06, h * 0.45, paint::kWhite, 0.03);
  paint::text(cr, kPageNames[a], w / 2, h / 2, h * 0.58, paint::darker(kPageColors[a], 0.35),
              false);
}

void paintHiddenPlate(cairo_t* cr, double w, double h) {
  // Same outline as the name plate, because the two lie on the same spot and one takes the other's
  // place.
  paint::panel(cr, 0.03, 0.03, w - 0.06, h - 0.06, h * 0.45, paint::lighter(paint::kLavender, 0.35),
               0.03);
  paint::text(cr, "? ? ?", w / 2, h / 2, h * 0.62, paint::kWhite);
}

// The three round buttons under the score: list of figures, flower book, rewarded video.
void buttonBase(cairo_t* cr, double w, double h, Rgb color, const char* label) {
  // The label strip runs from h - 0.72 to h - 0.20, which puts the text at its middle, h - 0.46.
  // The callers draw their icon afterwards, in the space above the strip.
  paint::panel(cr, 0.05, 0.05, w - 0.1, h - 0.1, 0.42, color, 0.06);
  paint::panel(cr, 0.22, h - 0.72, w - 0.44, 0.52, 0.26, paint::darker(color, 0.25), 0.04);
  paint::text(cr, label, w / 2, h - 0.46, 0.36, paint::kWhite);
}

void paintListButton(cairo_t* cr, double w, double h) {
  buttonBase(cr, w, h, paint::kOrange, "Figures");
  // A framed gallery of little faces.
  paint::panel(cr, 0.45, 0.3, w - 0.9, 1.25, 0.15, paint::kCream, 0.04);
  const Rgb faces[] = {paint::kPink, paint::kMint, paint::kSky, paint::kSun};
  for (int i = 0; i < 4; ++i) {
    // The faces stand at x 0.78, 1.16, 1.54 and 1.92. These are fixed positions whose middle is
    // 1.35, half of the 2.7 the button is made with, so another button width would leave them off
    // centre.
    double x = 0.78 + i * 0.38 + (i % 2) * 0.0, y = 0.92 + (i % 2 ? 0.12 : -0.1);
    paint::blob(cr, x, y, 0.27, 0.25, faces[i], 0.035);
    paint::setColor(cr, paint::kInk);
    paint::ellipsePath(cr, x - 0.08, y - 0.02, 0.035, 0.05);
    paint::ellipsePath(cr, x + 0.08, y - 0.02, 0.035, 0.05);
    cairo_fill(cr);
  }
}

void paintBookButton(cairo_t* cr, double w, double h) {
  buttonBase(cr, w, h, paint::kBerry, "Book");
  double x = w / 2 - 0.6, y = 0.3;
  paint::panel(cr, x, y, 1.2, 1.3, 0.12, paint::kLeaf, 0.05);
  cairo_rectangle(cr, x + 0.05, y + 0.1, 0.12, 1.1);
  paint::setColor(cr, paint::darker(paint::kLeaf, 0.3));
  cairo_fill(cr);
  // The flower is centred on the cover to the right of the spine, not on the whole book: the spine
  // ends at 0.17, and the middle between that and 1.2 is about 0.68.
  flowerHead(cr, x + 0.68, y + 0.6, 0.32, paint::kPink, paint::kSun);
  paint::leafPath(cr, x + 0.68, y + 1.2, 0.35, 0.16, -30);
  paint::fillOutlined(cr, paint::lighter(paint::kLeaf, 0.3), 0.02);
}

void paintAdButton(cairo_t* cr, double w, double h) {
  buttonBase(cr, w, h, paint::kSky, "+200");
  double x = w / 2 - 0.7, y = 0.32;
  paint::panel(cr, x, y, 1.4, 1.05, 0.18, paint::kInk, 0.03);
  paint::panel(cr, x + 0.12, y + 0.12, 1.16, 0.81, 0.12, paint::lighter(paint::kSky, 0.5), 0.02);
  // The play arrow is centred in height on the screen: its corners at y + 0.26 and y + 0.79 lie
  // evenly about y + 0.525, half of the 1.05 panel.
  cairo_move_to(cr, w / 2 - 0.18, y + 0.26);
  cairo_line_to(cr, w / 2 + 0.26, y + 0.525);
  cairo_line_to(cr, w / 2 - 0.18, y + 0.79);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::kCoral, 0.03);
  paint::starPath(cr, x + 1.38, y + 0.02, 0.2, 0.09);
  paint::fillOutlined(cr, paint::kSun, 0.02);
}

// A counter row: icon and label on the left, a white slot where the digits go.
void paintCounterRow(cairo_t* cr, double w, double h, const char* label, bool flower,
                     double slotCentre, double slotWidth) {
  paint::panel(cr, 0.04, 0.04, w - 0.08, h - 0.08, h * 0.45, paint::lighter(paint::kCream, 0.2),
               0.04);
  if (flower) {
    tulip(cr, 0.5, h - 0.12, h * 0.8, paint::kCoral);
  } else {
    paint::blob(cr, 0.5, h / 2 + 0.04, 0.3, 0.28, paint::kMint, 0.035);
    paint::setColor(cr, paint::kInk);
    paint::ellipsePath(cr, 0.41, h / 2, 0.04, 0.06);
    paint::ellipsePath(cr, 0.59, h / 2, 0.04, 0.06);
    cairo_fill(cr);
  }
  // Centres the label between x 1.0, just right of the icon, and the slot's left edge. In the
  // flower row the slot starts at 4.7 - 0.7 = 4.0, so the label is centred at 2.5.
  paint::text(cr, label, 1.0 + (slotCentre - slotWidth / 2 - 1.0) / 2, h / 2, h * 0.46,
              paint::darker(paint::kLeaf, 0.45), false);
  paint::panel(cr, slotCentre - slotWidth / 2, 0.14, slotWidth, h - 0.28, (h - 0.28) / 2,
               paint::kWhite, 0.03);
}

// The menu's two counter rows, centred on x kRowX: they start at x −1.9 and reach past the
// flowers' slot (2.1 … 3.5) by kRowEnd, so that the slot sits whole inside its pill; the
// picture is as much wider on the left, and clear there.
constexpr float kRowX = 0.8f, kRowW = 5.4f, kRowH = 0.82f, kRowEnd = 0.3f;

void paintCounterRows(cairo_t* cr, double w, double h) {
  const double rowLeft = kRowX - kRowW / 2;  // in the world
  cairo_translate(cr, kRowEnd, 0);
  w -= kRowEnd;
  // Flowers on the upper row, figures on the lower one.
  cairo_save(cr);
  paintCounterRow(cr, w, kRowH, "Flowers", true, 2.8 - rowLeft, 1.4);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, h - kRowH);
  paintCounterRow(cr, w, kRowH, "Figures", false, 2.29 - rowLeft, 1.0);
  cairo_restore(cr);
}

void paintScoreBoard(cairo_t* cr, double w, double h) {
  // The heading tab goes first: it ends at 0.64 and the board starts at 0.5, so the board covers
  // the tab's lower edge and the two look joined.
  paint::panel(cr, 1.6, 0.04, w - 3.2, 0.6, 0.28, paint::darker(paint::kOrange, 0.1), 0.04);
  paint::text(cr, "SCORE", w / 2, 0.34, 0.4, paint::kWhite);
  paint::panel(cr, 0.06, 0.5, w - 0.12, h - 0.56, 0.5, paint::kSun, 0.07);
  paint::panel(cr, 0.9, 0.72, w - 1.8, h - 1.0, 0.4, paint::lighter(paint::kSun, 0.35), 0.03);
  for (double x : {0.52, w - 0.52}) {
    // The star's y is the middle of the board without its tab, which lies lower than the middle of
    // the picture.
    paint::starPath(cr, x, 0.5 + (h - 0.5) / 2, 0.4, 0.18);
    paint::fillShaded(cr, paint::kOrange, 0.04);
  }
}

// Chapters 0 and 1: the garden is still closed behind its hedge.
void paintClosedGarden(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.08, 0.5, w - 0.16, h - 0.6, 0.7, paint::darker(paint::kLeaf, 0.1), 0.06);
  for (int i = 0; i < 7; ++i)
    paint::blob(cr, 0.35 + i * (w - 0.7) / 6, 0.62, 0.3, 0.25, paint::kLeaf, 0.03);
  double gx = w / 2 - 0.55, gy = 1.0;
  paint::panel(cr, gx, gy, 1.1, h - gy - 0.15, 0.5, paint::kSoil, 0.04);
  paint::setColor(cr, paint::darker(paint::kSoil, 0.35));
  cairo_set_line_width(cr, 0.05);
  for (int i = 1; i < 4; ++i) {
    // Three lines at steps of 0.275, a quarter of the gate's width of 1.1, divide it into four
    // planks.
    cairo_move_to(cr, gx + i * 0.275, gy + 0.3);
    cairo_line_to(cr, gx + i * 0.275, h - 0.3);
  }
  cairo_stroke(cr);
  // A padlock on the gate and a little sign.
  paint::setColor(cr, paint::darker(paint::kSun, 0.4));
  cairo_set_line_width(cr, 0.07);
  // Just the upper half circle is drawn. The lock's body starts at gy + 0.72, a little above the
  // ends of the shackle, and hides them.
  cairo_arc(cr, w / 2, gy + 0.75, 0.14, kPi, 2 * kPi);
  cairo_stroke(cr);
  paint::panel(cr, w / 2 - 0.22, gy + 0.72, 0.44, 0.36, 0.07, paint::kSun, 0.03);
  paint::panel(cr, 0.15, 0.05, w - 0.3, 0.5, 0.2, paint::kCream, 0.03);
  paint::text(cr, "Garden", w / 2, 0.3, 0.3, paint::kSoil, false);
}

void paintFlowerBorder(cairo_t* cr, double w, double h) {
  const Rgb colors[] = {paint::kCoral, paint::kSun, paint::kPink, paint::kLavender, paint::kSky};
  for (int i = 0; i < 13; ++i) {
    double x = 0.35 + i * (w - 0.7) / 12;
    // The heights cycle through 0.75, 0.825 and 0.9 of h, since (i * 7) % 3 runs 0, 1, 2. Even
    // places get flower heads and odd ones tulips, so the row begins and ends with a flower head.
    double hh = h * (0.75 + 0.15 * ((i * 7) % 3) / 2.0);
    if (i % 2)
      tulip(cr, x, h - 0.05, hh, colors[i % 5]);
    else
      flowerHead(cr, x, h - hh * 0.55, hh * 0.3, colors[i % 5], paint::kSun);
  }
}

// ---- Lock icon --------------------------------------------------------------------------

void paintLockPlate(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = w * 0.47;
  paint::blob(cr, cx, cy, r, r, {0.74, 0.58, 0.44}, r * 0.07);
  paint::setColor(cr, {0.62, 0.46, 0.33}, 0.8);
  cairo_set_line_width(cr, r * 0.05);
  for (double k : {0.35, 0.6, 0.82}) {
    // Each arc is stroked by itself. Gathered in one path, they would be joined by straight lines,
    // because cairo_arc connects to the current point.
    cairo_arc(cr, cx, cy, r * k, 0.3, 2.4);
    cairo_stroke(cr);
  }
}

void padlock(cairo_t* cr, double w, double h, bool open) {
  // Draws both states of the lock. The open one moves the shackle right by 0.28 w and up by 0.12
  // h, clear of the body, and turns the lock from yellow to mint.
  double bodyW = w * 0.8, bodyH = h * 0.5, bx = (w - bodyW) / 2, by = h * 0.45;
  paint::setColor(cr, paint::darker(paint::kInk, 0.1));
  cairo_set_line_width(cr, w * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double sx = w / 2 + (open ? w * 0.28 : 0), sy = by - (open ? h * 0.12 : 0);
  cairo_arc(cr, sx, sy, w * 0.25, kPi, 2 * kPi);
  // Extends the right leg into the body when closed. For the open lock this line has no length, so
  // the shackle ends where its arc does.
  cairo_line_to(cr, sx + w * 0.25, sy + (open ? 0 : h * 0.05));
  cairo_stroke(cr);
  paint::setColor(cr, open ? paint::kMint : paint::lighter(paint::kSun, 0.3));
  cairo_set_line_width(cr, w * 0.08);
  // The same arc again at half the line width, so a dark edge of 0.04 w shows on either side. The
  // body is drawn after both strokes to cover the legs' ends.
  cairo_arc(cr, sx, sy, w * 0.25, kPi, 2 * kPi);
  cairo_stroke(cr);
  paint::panel(cr, bx, by, bodyW, bodyH, w * 0.12, open ? paint::kMint : paint::kSun, w * 0.05);
  paint::blob(cr, w / 2, by + bodyH * 0.42, w * 0.08, w * 0.08, paint::kInk, 0.001);
  cairo_rectangle(cr, w / 2 - w * 0.03, by + bodyH * 0.42, w * 0.06, bodyH * 0.3);
  paint::setColor(cr, paint::kInk);
  cairo_fill(cr);
}

// ---- Chapter-1 ribbon -------------------------------------------------------------------

void paintCompleteStars(cairo_t* cr, double w, double h) {
  // One star at each end, 0.5 in from the edge; the middle stays clear. The white star has to
  // follow the yellow one it sits on.
  for (double x : {0.5, w - 0.5}) {
    paint::starPath(cr, x, h / 2, h * 0.45, h * 0.2);
    paint::fillShaded(cr, paint::kSun, 0.05);
    paint::starPath(cr, x, h / 2, h * 0.2, h * 0.09);
    paint::fillOutlined(cr, paint::kWhite, 0.02);
  }
}

// ---- Digits and signs -------------------------------------------------------------------

void paintDigit(cairo_t* cr, double w, double h, int d, Rgb color, bool outline) {
  paint::text(cr, std::to_string(d), w / 2, h / 2, h * 0.92, color, outline);
}

void paintPlus(cairo_t* cr, double w, double h) {
  double t = w * 0.3;
  paint::roundedRect(cr, w / 2 - t / 2, 0.04, t, h - 0.08, t * 0.3);
  paint::roundedRect(cr, 0.04, h / 2 - t / 2, w - 0.08, t, t * 0.3);
  // Both bars are in one path and overlap in the middle. With the winding rule the crossing is
  // filled; the even-odd rule would leave a hole there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint::fillOutlined(cr, {1.0, 0.15, 0.15}, 0.035);
}

void paintMinus(cairo_t* cr, double w, double h) {
  paint::roundedRect(cr, 0.05, h / 2 - h * 0.14, w - 0.1, h * 0.28, h * 0.1);
  paint::fillOutlined(cr, paint::kWhite, 0.06);
}

void paintNoVideo(cairo_t* cr, double w, double h) {
  paint::panel(cr, 0.06, 0.06, w - 0.12, h - 0.12, 0.4, paint::kInk, 0.05);
  paint::text(cr, "No video right now", w / 2, h * 0.36, 0.42, paint::kWhite, false);
  paint::text(cr, "Try again in a little while!", w / 2, h * 0.68, 0.3,
              paint::lighter(paint::kSun, 0.3), false);
}

// ---- Templates --------------------------------------------------------------------------

Template makeMenu(Content& c) {
  Pictures& p = c.pictures;
  ObjectDesc menu = spriteObject(
      "menu", {0, 0}, p.add("menu.backdrop", {10.8f, 19.2f}, paintBackdrop), kBackdropOrder);
  menu.children.push_back(spriteObject(
      "title", {0, 8.3f}, p.add("menu.title", {9.4f, 1.35f}, paintTitle), kPanelOrder));

  Picture hidden = p.add("menu.hiddenName", {2.08f, 0.42f}, paintHiddenPlate);
  for (int page = 1; page <= 12; ++page) {
    Vec2 grid = lockGridPos(12 - page);
    Vec3 at{grid.x, grid.y, 0};
    ObjectDesc button = spriteObject(
        "f" + std::to_string(page), at,
        p.add("menu.battle" + std::to_string(page), {1.7f, 1.7f},
              [page](cairo_t* cr, double w, double h) { paintBattleButton(cr, w, h, page); }),
        kButtonOrder);
    button.collider = tapCircle(0.8f);
    menu.children.push_back(button);
  }
  // Name entries of page a + 1 under its button: the name, and its hidden face (shown by
  // menuup for the pages not won yet).
  for (int a = 0; a < 12; ++a) {
    Vec2 grid = lockGridPos(11 - a);
    Vec3 at{grid.x, grid.y - 0.98f, 0};
    menu.children.push_back(
        spriteObject("ming" + std::to_string(a), at,
                     p.add("menu.name" + std::to_string(a), {2.08f, 0.42f},
                           [a](cairo_t* cr, double w, double h) { paintNamePlate(cr, w, h, a); }),
                     kNameOrder));
    menu.children.push_back(spriteObject("wen" + std::to_string(a), at, hidden, -1));
  }

  const Vec2 buttonSize{2.7f, 2.5f};
  const struct {
    const char* name;
    float x;
    const char* pic;
    PaintFn paint;
  } buttons[] = {{"b0", -3.35f, "menu.list", paintListButton},
                 {"b1", 0, "menu.book", paintBookButton},
                 {"b2", 3.35f, "menu.ad", paintAdButton}};
  for (const auto& b : buttons) {
    ObjectDesc d =
        spriteObject(b.name, {b.x, -6.35f}, p.add(b.pic, buttonSize, b.paint), kButtonOrder);
    d.collider = tapBox(buttonSize);
    menu.children.push_back(d);
  }

  // The counter rows: the digits are drawn at x 2.1 … 2.48 (figures) and 2.42 … 3.18 (flowers).
  // Both rows are one picture, "mf", which chapter 2 hides along with the counters it frames.
  constexpr float figuresY = -1.15f, flowersY = 0.45f, panelY = (figuresY + flowersY) / 2;
  menu.children.push_back(spriteObject(
      "mf", {kRowX, panelY},
      p.add("menu.counters", {kRowW + 2 * kRowEnd, flowersY - figuresY + kRowH}, paintCounterRows),
      kPanelOrder));
  menu.children.push_back(spriteObject(
      "scb", {0, -3.3f}, p.add("menu.scoreBoard", {7.4f, 2.55f}, paintScoreBoard), kPanelOrder));

  // Two of the first figures cheer beside the score and blink now and then.
  for (int i = 0; i < 2; ++i) {
    ObjectDesc fig = spriteObject("mascot" + std::to_string(i), {i == 0 ? -4.55f : 4.55f, -3.2f},
                                  c.images[i], kButtonOrder);
    fig.children.push_back(spriteObject("eye0", {0, 0}, c.eyes[0], 11));
    fig.children.push_back(spriteObject("eye8", {0, 0}, c.eyes[8], 0));
    fig.children.push_back(spriteObject("mou5", {0, 0}, c.mouths[5], 10));
    fig.behaviours.push_back([] { return std::make_unique<Faces0>(); });
    menu.children.push_back(fig);
  }

  menu.children.push_back(spriteObject(
      "md", {-3.55f, -0.35f}, p.add("menu.closedGarden", {2.6f, 2.7f}, paintClosedGarden), -1));
  menu.children.push_back(spriteObject(
      "border", {0, -8.5f}, p.add("menu.flowerBorder", {10.8f, 0.95f}, paintFlowerBorder), 2));
  return makeTemplate(menu);
}

Template makeLock(Content& c) {
  Pictures& p = c.pictures;
  ObjectDesc lock =
      spriteObject("lock", {0, 0}, p.add("lock.plate", {1.8f, 1.8f}, paintLockPlate), kLockOrder);
  // The tag is on the plate alone; the two padlocks beneath it carry none.
  lock.tag = "locked";
  // The closed padlock is one order above the plate. The open one below has the same place and
  // size but starts at -1, so exchanging their orders swaps the picture without a jump.
  lock.children.push_back(
      spriteObject("lock1", {0, 0.05f},
                   p.add("lock.closed", {0.8f, 0.95f},
                         [](cairo_t* cr, double w, double h) { padlock(cr, w, h, false); }),
                   kLockOrder + 1));
  lock.children.push_back(
      spriteObject("lock2", {0, 0.05f},
                   p.add("lock.open", {0.8f, 0.95f},
                         [](cairo_t* cr, double w, double h) { padlock(cr, w, h, true); }),
                   -1));
  return makeTemplate(lock);
}

void addDigits(Content& c) {
  Pictures& p = c.pictures;
  // Builds three sets of digits: large score digits, small dark green counter digits and label
  // digits. Each template is stored at the index equal to its digit, so a number can be drawn by
  // using its decimal digits as indices.
  for (int d = 0; d < 10; ++d) {
    std::string n = std::to_string(d);
    ObjectDesc big = spriteObject("score" + n, {0, 0},
                                  p.add("digit.large" + n, {0.62f, 0.86f},
                                        [d](cairo_t* cr, double w, double h) {
                                          // The digit is captured by value, so each painter keeps
                                          // its own number once the loop has ended.
                                          paintDigit(cr, w, h, d, paint::kWhite, true);
                                        }),
                                  kDigitOrder);
    // The tag sets the large and small digits apart from the label digits, which carry "plus"
    // instead. It has to be set before the template is made from the description.
    big.tag = "number";
    c.scores[d] = makeTemplate(big);

    ObjectDesc small =
        spriteObject("scn" + n, {0, 0},
                     p.add("digit.small" + n, {0.36f, 0.5f},
                           [d](cairo_t* cr, double w, double h) {
                             paintDigit(cr, w, h, d, paint::darker(paint::kLeaf, 0.5), false);
                           }),
                     kDigitOrder);
    small.tag = "number";
    c.scns[d] = makeTemplate(small);

    // White with an ink rim, so a colour set by code tints it.
    ObjectDesc plus = spriteObject("scpl" + n, {0, 0},
                                   p.add("digit.label" + n, {0.62f, 0.86f},
                                         [d](cairo_t* cr, double w, double h) {
                                           paintDigit(cr, w, h, d, paint::kWhite, true);
                                         }),
                                   kLabelOrder);
    plus.tag = "plus";
    c.scpls[d] = makeTemplate(plus);
  }
  ObjectDesc gain =
      spriteObject("nja", {0, 0}, p.add("sign.plus", {0.34f, 0.34f}, paintPlus), kLabelOrder);
  gain.tag = "plus";  // floats away with its digits
  c.nja = makeTemplate(gain);
  ObjectDesc minus =
      spriteObject("njan", {0, 0}, p.add("sign.minus", {0.5f, 0.5f}, paintMinus), kLabelOrder);
  // Shares the tag of the plus sign and the label digits, so code that selects by tag treats them
  // as one group.
  minus.tag = "plus";
  c.njan = makeTemplate(minus);
}

}  // namespace

void addMenuContent(Content& c) {
  // Fills the menu, lock, ribbon, digit and notice entries of `c`. The menu takes figure, eye and
  // mouth pictures from `c`, so this must run after those have been loaded.
  c.menus = makeMenu(c);
  c.locks = makeLock(c);
  // Given the same position as the title inside the menu, (0, 8.3), but it is a template of its
  // own, so it can appear and go without the menu. Order 4 draws it over the title's 3.
  c.ptn0 = makeTemplate(spriteObject(
      "ptn0", {0, 8.3f}, c.pictures.add("menu.complete", {10.7f, 1.1f}, paintCompleteStars), 4));
  addDigits(c);

  // Untagged, so its Selfs keeps it still for 150 frames and then removes it.
  ObjectDesc notice = spriteObject(
      "xgs", {0, 0.2f}, c.pictures.add("notice.noVideo", {7.2f, 1.6f}, paintNoVideo), kNoticeOrder);
  notice.behaviours.push_back([] { return std::make_unique<Selfs>(); });
  c.xgs = makeTemplate(notice);
}

}  // namespace bp
