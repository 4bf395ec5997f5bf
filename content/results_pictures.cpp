// The small pictures of the results: the six coins of the shower, the speech bubbles, the skip
// button and the victory banner.
#include "content/results_pictures.h"

#include <cairo.h>

#include <cmath>

namespace bp::results_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;

// A round coin with a raised rim and an emblem; the emblem is drawn by `emblem` at the centre.
template <class Emblem>
void roundCoin(cairo_t* cr, Rgb metal, Emblem emblem) {
  const double c = kCoinSize / 2, r = c - 0.04;
  paint::ellipsePath(cr, c, c, r, r);
  paint::fillShaded(cr, metal, 0.035);
  paint::ellipsePath(cr, c, c, r * 0.74, r * 0.74);
  paint::setColor(cr, paint::darker(metal, 0.12));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  emblem(c, r);
}

// A faceted gem: a crown of facets over a pointed base.
void gem(cairo_t* cr, Rgb colour) {
  const double c = kCoinSize / 2;
  cairo_move_to(cr, c - 0.36, c - 0.1);
  cairo_line_to(cr, c - 0.2, c - 0.32);
  cairo_line_to(cr, c + 0.2, c - 0.32);
  cairo_line_to(cr, c + 0.36, c - 0.1);
  cairo_line_to(cr, c, c + 0.38);
  cairo_close_path(cr);
  paint::fillShaded(cr, colour, 0.035);
  paint::setColor(cr, paint::lighter(colour, 0.45));
  cairo_set_line_width(cr, 0.025);
  cairo_move_to(cr, c - 0.36, c - 0.1);
  cairo_line_to(cr, c + 0.36, c - 0.1);
  cairo_move_to(cr, c - 0.12, c - 0.32);
  cairo_line_to(cr, c - 0.16, c - 0.1);
  cairo_line_to(cr, c, c + 0.38);
  cairo_line_to(cr, c + 0.16, c - 0.1);
  cairo_line_to(cr, c + 0.12, c - 0.32);
  cairo_stroke(cr);
}

}  // namespace

void paintCoin(cairo_t* cr, int kind) {
  switch (kind) {
    case 0:  // gold with a star
      roundCoin(cr, paint::kSun, [cr](double c, double r) {
        paint::starPath(cr, c, c, r * 0.55, r * 0.24);
        paint::fillOutlined(cr, paint::lighter(paint::kSun, 0.5), 0.025);
      });
      break;
    case 1:  // silver with a heart
      roundCoin(cr, {0.82, 0.85, 0.92}, [cr](double c, double r) {
        paint::heartPath(cr, c, c + 0.02, r * 0.9);
        paint::fillOutlined(cr, paint::kPink, 0.025);
      });
      break;
    case 2:  // copper with a flower
      roundCoin(cr, paint::kOrange, [cr](double c, double r) {
        for (int i = 0; i < 5; ++i) paint::petalPath(cr, c, c, r * 0.55, r * 0.34, i * 72);
        paint::fillOutlined(cr, paint::kCream, 0.02);
        paint::ellipsePath(cr, c, c, r * 0.16, r * 0.16);
        paint::setColor(cr, paint::kSun);
        cairo_fill(cr);
      });
      break;
    case 3:  // pink gem
      gem(cr, paint::kPink);
      break;
    case 4:  // blue gem
      gem(cr, paint::kSky);
      break;
    default:  // green with a clover
      roundCoin(cr, paint::kMint, [cr](double c, double r) {
        for (int i = 0; i < 4; ++i) {
          double a = i * kPi / 2;
          paint::ellipsePath(cr, c + std::cos(a) * r * 0.24, c + std::sin(a) * r * 0.24, r * 0.22,
                             r * 0.22);
        }
        paint::fillOutlined(cr, paint::kLeaf, 0.02);
      });
      break;
  }
}

void paintBubble(cairo_t* cr, const std::string& line, Voice voice, bool tailRight) {
  const Rgb fill = voice == Voice::Boss      ? paint::lighter(paint::kLavender, 0.55)
                   : voice == Voice::Figures ? paint::kCream
                                             : paint::lighter(paint::kMint, 0.55);
  const double line_w = 0.035, body_h = kBubbleH - 0.14, r = body_h / 2;
  const double x0 = line_w, y0 = line_w, w = kBubbleW - 2 * line_w;
  // One path for the body and its tail, so the outline runs round both.
  const double tx = tailRight ? x0 + w - 0.7 : x0 + 0.7;
  const double dir = tailRight ? 1 : -1;
  cairo_new_path(cr);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi / 2, 3 * kPi / 2);
  cairo_arc(cr, x0 + w - r, y0 + r, r, -kPi / 2, kPi / 2);
  if (tailRight) {
    cairo_line_to(cr, tx + 0.16, y0 + body_h);
    cairo_line_to(cr, tx + dir * 0.34, kBubbleH - line_w);
    cairo_line_to(cr, tx - 0.1, y0 + body_h);
  } else {
    cairo_line_to(cr, tx + 0.1, y0 + body_h);
    cairo_line_to(cr, tx + dir * 0.34, kBubbleH - line_w);
    cairo_line_to(cr, tx - 0.16, y0 + body_h);
  }
  cairo_close_path(cr);
  paint::fillOutlined(cr, fill, line_w);
  paint::text(cr, line, kBubbleW / 2, y0 + body_h / 2, 0.32, paint::kInk, false);
}

void paintSkipButton(cairo_t* cr) {
  const double c = kSkipSize / 2;
  paint::ellipsePath(cr, c, c, c - 0.04, c - 0.04);
  paint::fillShaded(cr, paint::kOrange, 0.04);
  // "Skip to the end": two arrow heads and a bar, over the word.
  const double y = c - 0.1, h = 0.19;
  for (double x : {c - 0.27, c - 0.06}) {
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x + 0.2, y);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
  }
  paint::roundedRect(cr, c + 0.17, y - h, 0.07, 2 * h, 0.02);
  paint::fillOutlined(cr, paint::kWhite, 0.025);
  paint::text(cr, "SKIP", c, c + 0.25, 0.2, paint::kWhite);
}

void paintVictoryBanner(cairo_t* cr) {
  const double w = kBannerW, h = kBannerH;
  const Rgb ribbon = paint::kCoral, fold = paint::darker(paint::kCoral, 0.25);
  // The two tails of the ribbon behind its ends, then the front band.
  for (double side : {-1.0, 1.0}) {
    double x = side < 0 ? 0.05 : w - 0.05;
    double in = side < 0 ? 0.75 : w - 0.75;
    cairo_move_to(cr, in, h * 0.3);
    cairo_line_to(cr, x, h * 0.3);
    cairo_line_to(cr, x - side * 0.28, h * 0.62);  // the notch points inwards
    cairo_line_to(cr, x, h * 0.95);
    cairo_line_to(cr, in, h * 0.95);
    cairo_close_path(cr);
    paint::fillOutlined(cr, fold, 0.04);
  }
  paint::roundedRect(cr, 0.45, 0.06, w - 0.9, h * 0.74, 0.16);
  paint::fillShaded(cr, ribbon, 0.045);
  paint::text(cr, "Victory!", w / 2, 0.06 + h * 0.37, 0.62, paint::kCream);
  for (double x : {0.85, w - 0.85}) {
    paint::starPath(cr, x, 0.06 + h * 0.37, 0.17, 0.07);
    paint::fillOutlined(cr, paint::kSun, 0.02);
  }
}

}  // namespace bp::results_art
