// The balance chart: win rate per page on top, the mean level reached below (with the level a
// win needs), each bar labelled with its number and the mean battle time.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/balance.h"

namespace bp::balance {

namespace {

constexpr int kW = 1400, kH = 900;
constexpr double kLeft = 90, kRight = 40, kTop = 80;
constexpr double kPanelH = 320, kGap = 110;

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

// One panel of bars: values in [0, top], gridlines every `step`, labels above the bars.
void panel(cairo_t* cr, double y0, const std::vector<PageRow>& rows, double top, double step,
           const std::string& axis, double (*value)(const PageRow&),
           std::string (*label)(const PageRow&), double r, double g, double b) {
  const double plotW = kW - kLeft - kRight;
  const double slot = plotW / rows.size();
  cairo_set_line_width(cr, 1);
  for (double v = 0; v <= top + 1e-9; v += step) {
    double y = y0 + kPanelH - v / top * kPanelH;
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_move_to(cr, kLeft, y);
    cairo_line_to(cr, kW - kRight, y);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    char buf[32];
    snprintf(buf, sizeof buf, "%g", v);
    text(cr, buf, kLeft - 10, y + 5, 14, false, 1);
  }
  cairo_save(cr);
  cairo_translate(cr, 28, y0 + kPanelH / 2);
  cairo_rotate(cr, -1.5707963);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  text(cr, axis, 0, 0, 16, true);
  cairo_restore(cr);
  for (size_t i = 0; i < rows.size(); ++i) {
    double v = std::clamp(value(rows[i]), 0.0, top);
    double x = kLeft + slot * i + slot * 0.18, w = slot * 0.64;
    double h = v / top * kPanelH;
    cairo_rectangle(cr, x, y0 + kPanelH - h, w, h);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    text(cr, label(rows[i]), x + w / 2, y0 + kPanelH - h - 8, 14, true);
    std::string name = rows[i].page == 13 ? "48 fig." : "page " + std::to_string(rows[i].page);
    text(cr, name, x + w / 2, y0 + kPanelH + 20, 14, true);
    char sub[48];
    snprintf(sub, sizeof sub, "%d fig, v %.1f", rows[i].figures, rows[i].speed);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    text(cr, rows[i].page == 13 ? "v 2.0" : sub, x + w / 2, y0 + kPanelH + 38, 11);
  }
}

}  // namespace

bool drawChart(const std::vector<PageRow>& rows, const std::string& title,
               const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  text(cr, title, kW / 2.0, 40, 22, true);

  panel(
      cr, kTop, rows, 100, 20, "win rate (%)", [](const PageRow& r) { return 100 * r.winRate(); },
      [](const PageRow& r) {
        char b[32];
        snprintf(b, sizeof b, "%.0f%%", 100 * r.winRate());
        return std::string(b);
      },
      0.36, 0.72, 0.36);

  double maxLevel = 30;
  for (const PageRow& r : rows) maxLevel = std::max(maxLevel, r.meanLevel + 2);
  double y1 = kTop + kPanelH + kGap;
  panel(
      cr, y1, rows, maxLevel, 5, "mean level reached", [](const PageRow& r) { return r.meanLevel; },
      [](const PageRow& r) {
        char b[48];
        snprintf(b, sizeof b, "%.1f · %.1f min", r.meanLevel, r.meanSeconds / 60);
        return std::string(b);
      },
      0.93, 0.55, 0.30);
  // The level every win needs: the flower is full-grown after 25 levels.
  double y = y1 + kPanelH - 25 / maxLevel * kPanelH;
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgb(cr, 0.8, 0.1, 0.2);
  cairo_move_to(cr, kLeft, y);
  cairo_line_to(cr, kW - kRight, y);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  text(cr, "a win: 25 levels", kW - kRight - 4, y - 6, 13, true, 1);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  text(cr, "labels: mean level · mean battle time (minutes of play at 60 frames a second)",
       kW / 2.0, kH - 14, 13);

  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace bp::balance
