// The balance chart: four panels (win rate, mean level reached, mean score change, mean battle
// time), each with one bar per page and player, side by side, in the players' colours. The win
// rate's bar is the median over the seeds, with a line over the seeds' range.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/balance.h"

namespace bp::balance {

namespace {

// Renders rows onto one fixed-size canvas and saves it as an image. drawChart paints the
// background, title and legend, works out the time scale, then passes each Panel to drawPanel,
// which knows a measure only by its range and value function. They share one cairo context, so
// colour, line width and dash carry over from call to call and must be set before drawing.
constexpr int kW = 1900, kH = 1060;
constexpr double kMargin = 70, kTitleH = 130, kPanelGap = 90, kLabelsH = 40;

struct Rgb {
  double r, g, b;
};
// The legend and the bars both pick a colour with k % 3, so a fourth player gets the first colour
// again; the 3 must match the length of this array.
constexpr Rgb kColours[] = {{0.30, 0.66, 0.36}, {0.93, 0.52, 0.26}, {0.35, 0.52, 0.86}};

// Draws in the current source colour with y as the baseline. The text's advance times align is
// taken off x: 0 starts the text at x, 0.5 centres it, 1 ends it there.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, bool bold = false,
          double align = 0.5) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.x_advance * align, y);
  cairo_show_text(cr, s.c_str());
}

struct Panel {
  std::string title;
  double lo, hi, step;
  std::function<double(const PageRow&)> value;
  bool labels;        // the value above each bar
  double mark = NAN;  // a dashed line at this value
  std::string markText;
  std::function<Spread(const PageRow&)> range = nullptr;  // drawn over each bar when given
};

void drawPanel(cairo_t* cr, double x0, double y0, double w, double h,
               const std::vector<Player>& players, const Panel& p) {
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
  text(cr, p.title, x0 + w / 2, y0 - 14, 17, true);
  auto yOf = [&](double v) {
    return y0 + h - (std::clamp(v, p.lo, p.hi) - p.lo) / (p.hi - p.lo) * h;
  };
  cairo_set_line_width(cr, 1);
  for (double v = p.lo; v <= p.hi + 1e-9; v += p.step) {
    cairo_set_source_rgb(cr, v == 0 ? 0.45 : 0.86, v == 0 ? 0.45 : 0.86, v == 0 ? 0.45 : 0.86);
    cairo_move_to(cr, x0, yOf(v));
    cairo_line_to(cr, x0 + w, yOf(v));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    char buf[32];
    snprintf(buf, sizeof buf, "%g", v);
    text(cr, buf, x0 - 8, yOf(v) + 4, 12, false, 1);
  }
  size_t pages = players.empty() ? 0 : players[0].rows.size();
  double slot = w / std::max<size_t>(pages, 1);
  double barW = slot * 0.78 / std::max<size_t>(players.size(), 1);
  for (size_t i = 0; i < pages; ++i) {
    double gx = x0 + slot * i + slot * 0.11;
    for (size_t k = 0; k < players.size(); ++k) {
      if (i >= players[k].rows.size()) continue;
      double v = p.value(players[k].rows[i]);
      double x = gx + barW * k, top = yOf(std::max(v, 0.0)), bottom = yOf(std::min(v, 0.0));
      const Rgb& c = kColours[k % 3];
      cairo_rectangle(cr, x + 1, top, barW - 2, std::max(bottom - top, 1.0));
      cairo_set_source_rgb(cr, c.r, c.g, c.b);
      cairo_fill(cr);
      if (p.range) {
        // The seeds' range: a dark line with short ends, over the bar.
        Spread sp = p.range(players[k].rows[i]);
        double cx = x + barW / 2, end = std::min(barW * 0.3, 5.0);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, cx, yOf(sp.lo));
        cairo_line_to(cr, cx, yOf(sp.hi));
        for (double yEnd : {yOf(sp.lo), yOf(sp.hi)}) {
          cairo_move_to(cr, cx - end, yEnd);
          cairo_line_to(cr, cx + end, yEnd);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        top = std::min(top, yOf(sp.hi));
      }
      if (p.labels) {
        char buf[32];
        snprintf(buf, sizeof buf, "%.0f", v);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        text(cr, buf, x + barW / 2, top - 4, 9, true);
      }
    }
    const PageRow& r = players[0].rows[i];
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    text(cr, r.page == 13 ? "48" : std::to_string(r.page), x0 + slot * (i + 0.5), y0 + h + 17, 13,
         true);
  }
  if (!std::isnan(p.mark)) {
    const double dash[] = {7, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.2);
    cairo_move_to(cr, x0, yOf(p.mark));
    cairo_line_to(cr, x0 + w, yOf(p.mark));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    text(cr, p.markText, x0 + 4, yOf(p.mark) - 5, 12, true, 0);
  }
}

}  // namespace

bool drawChart(const std::vector<Player>& players, const std::string& title,
               const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  text(cr, title, kW / 2.0, 36, 22, true);
  // The legend: one swatch per player.
  double lx = kMargin;
  for (size_t k = 0; k < players.size(); ++k) {
    const Rgb& c = kColours[k % 3];
    cairo_rectangle(cr, lx, 56, 18, 18);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    text(cr, players[k].name, lx + 26, 71, 14, false, 0);
    lx += (kW - 2 * kMargin) / std::max<size_t>(players.size(), 1);
  }
  double maxSeconds = 60;
  for (const Player& p : players)
    for (const PageRow& r : p.rows) maxSeconds = std::max(maxSeconds, r.meanSeconds);
  double maxMinutes = std::ceil(maxSeconds / 60);

  const Panel panels[4] = {
      {"win rate (%): median and range over the seeds", 0, 100, 20,
       [](const PageRow& r) { return 100 * r.seedWinRate.median; }, true, NAN, "",
       [](const PageRow& r) {
         return Spread{100 * r.seedWinRate.median, 100 * r.seedWinRate.lo, 100 * r.seedWinRate.hi};
       }},
      {"mean level reached", 0, 30, 5, [](const PageRow& r) { return r.meanLevel; }, false, 25,
       "a win: 25 levels"},
      {"mean score change", -200, 150, 50, [](const PageRow& r) { return r.meanScoreChange; },
       false, 0, "no change"},
      {"mean battle time (minutes of play)", 0, maxMinutes, 1,
       [](const PageRow& r) { return r.meanSeconds / 60; }, false, NAN, ""},
  };
  double pw = (kW - 2 * kMargin - kPanelGap) / 2;
  double ph = (kH - kTitleH - kPanelGap - 2 * kLabelsH) / 2;
  for (int i = 0; i < 4; ++i) {
    double x = kMargin + (i % 2) * (pw + kPanelGap);
    double y = kTitleH + (i / 2) * (ph + kPanelGap + kLabelsH);
    drawPanel(cr, x, y, pw, ph, players, panels[i]);
  }
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  text(cr, "battle page (1 … 12: 2 … 24 figures; 48: the 48-figure battle)", kW / 2.0, kH - 10, 13);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace bp::balance
