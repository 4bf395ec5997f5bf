// The panel of a lost battle ("bt0": retry, with the book "bt1" and the ad "bt4") and the
// versus intro's banner ("vsbol" with a title per battle "s1" … "s13") and burst ("vs00").
#include <cairo.h>

#include <cmath>
#include <string>

#include "content/battle_art.h"

namespace bp::battle_art {

namespace {

using paint::Rgb;
constexpr double kPi = 3.14159265358979;

void roundButton(cairo_t* cr, double w, double h, Rgb fill) {
  paint::ellipsePath(cr, w / 2, h / 2, w * 0.46, h * 0.46);
  paint::fillShaded(cr, fill, w * 0.035);
}

// Retry: a round green button with a circling arrow.
void paintRetry(cairo_t* cr, double w, double h) {
  roundButton(cr, w, h, paint::kLeaf);
  const double cx = w / 2, cy = h * 0.47, r = w * 0.22;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.35);
  cairo_path_t* arc = cairo_copy_path(cr);
  paint::strokeRound(cr, paint::kInk, w * 0.11);
  cairo_append_path(cr, arc);
  paint::strokeRound(cr, paint::kWhite, w * 0.07);
  cairo_path_destroy(arc);
  // The arrow head at the arc's start.
  const double a = -kPi * 0.35, ax = cx + r * std::cos(a), ay = cy + r * std::sin(a);
  cairo_move_to(cr, ax + w * 0.1, ay - w * 0.02);
  cairo_line_to(cr, ax - w * 0.04, ay - w * 0.12);
  cairo_line_to(cr, ax - w * 0.02, ay + w * 0.1);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::kWhite, w * 0.02);
  paint::text(cr, "Retry", w / 2, h * 0.8, h * 0.13, paint::kWhite);
}

// The book: a round blue button with an open book.
void paintBook(cairo_t* cr, double w, double h) {
  roundButton(cr, w, h, paint::kSky);
  const double cx = w / 2, cy = h * 0.45, bw = w * 0.24, bh = h * 0.28;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy - bh * 0.4);
    cairo_curve_to(cr, cx + side * bw * 0.5, cy - bh * 0.55, cx + side * bw * 0.9, cy - bh * 0.5,
                   cx + side * bw, cy - bh * 0.45);
    cairo_line_to(cr, cx + side * bw, cy + bh * 0.5);
    cairo_curve_to(cr, cx + side * bw * 0.9, cy + bh * 0.45, cx + side * bw * 0.5, cy + bh * 0.4,
                   cx, cy + bh * 0.55);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::kCream, w * 0.02);
  }
  paint::heartPath(cr, cx + bw * 0.5, cy, w * 0.12);
  paint::setColor(cr, paint::kCoral);
  cairo_fill(cr);
  paint::text(cr, "Book", w / 2, h * 0.8, h * 0.13, paint::kWhite);
}

// The ad: an orange card with a play mark and the reward.
void paintAd(cairo_t* cr, double w, double h) {
  paint::panel(cr, w * 0.03, h * 0.05, w * 0.94, h * 0.9, h * 0.25, paint::kOrange, h * 0.05);
  const double cx = w * 0.24, cy = h / 2, r = h * 0.26;
  paint::ellipsePath(cr, cx, cy, r, r);
  paint::fillOutlined(cr, paint::kWhite, h * 0.03);
  cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.55, cy);
  cairo_line_to(cr, cx - r * 0.35, cy + r * 0.5);
  cairo_close_path(cr);
  paint::setColor(cr, paint::kOrange);
  cairo_fill(cr);
  paint::text(cr, "+200", w * 0.63, h / 2, h * 0.36, paint::kWhite);
}

// The versus banner: a wide ribbon across the lower screen.
void paintRibbon(cairo_t* cr, double w, double h) {
  for (double side : {-1.0, 1.0}) {
    double x = side < 0 ? 0.02 * w : 0.98 * w, inward = -side;
    cairo_move_to(cr, x, h * 0.28);
    cairo_line_to(cr, x + inward * w * 0.12, h * 0.28);
    cairo_line_to(cr, x + inward * w * 0.12, h * 0.9);
    cairo_line_to(cr, x, h * 0.9);
    cairo_line_to(cr, x + inward * w * 0.04, h * 0.59);
    cairo_close_path(cr);
    paint::fillOutlined(cr, paint::darker(paint::kBerry, 0.15), h * 0.03);
  }
  paint::panel(cr, w * 0.08, h * 0.12, w * 0.84, h * 0.66, h * 0.12, paint::kBerry, h * 0.035);
}

void paintTitle(cairo_t* cr, double w, double h, int page) {
  const std::string title = page <= 12 ? "BATTLE " + std::to_string(page) : "GRAND BATTLE";
  paint::text(cr, title, w / 2, h * 0.42, h * (page <= 12 ? 0.34 : 0.3), paint::kCream);
  // Stars for the number of figures on the way.
  const int stars = page <= 12 ? (page + 1) / 2 : 8;
  for (int i = 0; i < stars; ++i) {
    double x = w / 2 + (i - (stars - 1) / 2.0) * h * 0.2;
    paint::starPath(cr, x, h * 0.8, h * 0.08, h * 0.035);
    paint::fillOutlined(cr, paint::kSun, h * 0.015);
  }
}

// VS: bold letters on a spiky burst.
void paintVersus(cairo_t* cr, double w, double h) {
  paint::starPath(cr, w / 2, h / 2, w * 0.48, w * 0.34, 14, 8);
  paint::fillShaded(cr, paint::kSun, w * 0.02);
  paint::starPath(cr, w / 2, h / 2, w * 0.36, w * 0.27, 14);
  paint::fillShaded(cr, paint::kCoral, w * 0.015);
  paint::text(cr, "VS", w / 2, h / 2, h * 0.42, paint::kWhite);
}

}  // namespace

void addPanel(Content& c) {
  Pictures& p = c.pictures;
  // The panel dims the broken battle behind it.
  Picture dim = p.add("panel_dim", {1, 1}, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    paint::setColor(cr, paint::kInk, 0.35);
    cairo_fill(cr);
  });
  ObjectDesc bt0 = spriteObject("bt0", {0, 1.4f, 0}, p.add("panel_retry", {2.4f, 2.4f}, paintRetry),
                                kPanelOrder + 1);
  bt0.collider = tapCircle(1.1f);
  ObjectDesc shade = spriteObject("shade", {0, -1.4f, 0}, dim, kPanelOrder);
  shade.scale = {12, 22};
  bt0.children.push_back(shade);
  ObjectDesc bt1 = spriteObject("bt1", {-1.8f, -3.0f, 0},
                                p.add("panel_book", {1.8f, 1.8f}, paintBook), kPanelOrder + 1);
  bt1.collider = tapCircle(0.85f);
  bt0.children.push_back(bt1);
  ObjectDesc bt4 = spriteObject("bt4", {1.8f, -3.0f, 0}, p.add("panel_ad", {2.6f, 1.3f}, paintAd),
                                kPanelOrder + 1);
  bt4.collider = tapBox({2.5f, 1.2f});
  bt0.children.push_back(bt4);
  c.btn = makeTemplate(bt0);

  ObjectDesc vsb = spriteObject("vsbol", {0, -3.6f, 0},
                                p.add("versus_ribbon", {10.2f, 2.6f}, paintRibbon), kVersusOrder);
  for (int page = 1; page <= 13; ++page) {
    Picture title = p.add("versus_title" + std::to_string(page), {7.6f, 1.7f},
                          [page](cairo_t* cr, double w, double h) { paintTitle(cr, w, h, page); });
    // Hidden until the battle of this page (13: the 48-figure battle) shows it at order 4.
    vsb.children.push_back(spriteObject("s" + std::to_string(page), {0, 0.1f, 0}, title, -1));
  }
  c.vsb = makeTemplate(vsb);
  c.vsa = makeTemplate(spriteObject(
      "vs00", {0, 0.2f, 0}, p.add("versus_burst", {3.4f, 3.4f}, paintVersus), kBannerOrder));
}

}  // namespace bp::battle_art
