// The local rewarded video's card: a dark backdrop, a bright card with a dancing flower, the
// countdown and the close button. Painted with Cairo each frame (the game does not tick while
// it shows, so the frame is ours) at the output's real pixel size.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads.h"
#include "engine/cairo_texture.h"
#include "engine/fonts.h"
#include "engine/render_area.h"
#include "engine/renderer.h"

namespace bp {

namespace {

constexpr double kPi = 3.14159265358979;

void rgb(cairo_t* cr, double r, double g, double b) {
  cairo_set_source_rgb(cr, r, g, b);
}

// Builds only the path, as four quarter circles that Cairo joins with straight edges; the caller
// fills or strokes it. The new sub-path keeps a line from being drawn in from an earlier current
// point. r must be at most half the shorter side, or the corners overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

// Fills the current path and strokes it with the card's ink.
void fillInked(cairo_t* cr, double r, double g, double b, double line) {
  rgb(cr, r, g, b);
  // Keeps the path for the stroke below, which then clears it, so the next shape starts with an
  // empty path.
  cairo_fill_preserve(cr);
  rgb(cr, 0.22, 0.14, 0.2);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void centredText(cairo_t* cr, const std::string& s, double cx, double cy, double size) {
  selectGameFont(cr);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

// Draws a flower of size r around (cx, cy), with t in seconds driving a bob of 0.08 r up and down
// and the turning of the head. The outer save and restore keep both transforms from the caller.
void flower(cairo_t* cr, double cx, double cy, double r, double t) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 0.08 * r * std::sin(3 * t));
  double line = 0.06 * r;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 0, 0.3 * r);
  cairo_curve_to(cr, 0.25 * r, 1.0 * r, -0.2 * r, 1.3 * r, 0.05 * r, 1.7 * r);
  rgb(cr, 0.22, 0.14, 0.2);
  cairo_set_line_width(cr, 0.22 * r);
  // The stem is stroked twice along the same path: the wide dark line stays visible for 0.05 r on
  // each side of the narrower green one.
  cairo_stroke_preserve(cr);
  rgb(cr, 0.36, 0.72, 0.33);
  cairo_set_line_width(cr, 0.12 * r);
  cairo_stroke(cr);
  // Comes after the stem, so only the petals and the centre turn, one round in about 7 seconds.
  cairo_rotate(cr, 0.9 * t);
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 3);
    cairo_translate(cr, 0, -0.55 * r);
    cairo_scale(cr, 0.3 * r, 0.5 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The path keeps its ellipse shape, but the pen must be back at an even scale before the
    // outline is stroked, or its width would vary around the petal.
    cairo_restore(cr);
    fillInked(cr, 1.0, 0.55, 0.68, line);
  }
  // Drawn last to cover the petals' inner ends, which reach to 0.05 r from the middle.
  cairo_arc(cr, 0, 0, 0.35 * r, 0, 2 * kPi);
  fillInked(cr, 1.0, 0.82, 0.25, line);
  cairo_restore(cr);
}

// Lays everything out as fractions of w and h. The backdrop covers the whole image with opaque
// colour, which drawAdCard relies on when it turns blending off.
void paintCard(cairo_t* cr, double w, double h, double secondsLeft, double t) {
  cairo_pattern_t* dark = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(dark, 0, 0.12, 0.09, 0.18);
  cairo_pattern_add_color_stop_rgb(dark, 1, 0.05, 0.05, 0.09);
  cairo_set_source(cr, dark);
  cairo_paint(cr);
  cairo_pattern_destroy(dark);

  double line = 0.008 * w;
  double x = 0.08 * w, y = 0.2 * h, cw = 0.84 * w, ch = 0.52 * h;
  roundedRect(cr, x, y, cw, ch, 0.06 * w);
  fillInked(cr, 1.0, 0.95, 0.83, line);
  rgb(cr, 0.95, 0.45, 0.35);
  centredText(cr, "Bloompot", w / 2, y + 0.07 * h, 0.11 * w);
  rgb(cr, 0.35, 0.25, 0.3);
  centredText(cr, "rewarded video", w / 2, y + 0.13 * h, 0.05 * w);
  flower(cr, w / 2, y + 0.25 * h, 0.12 * w, t);

  double total = LocalAds::kCountdownFrames / 60.0;
  // The share of the countdown that has passed: with 2 of the 5 seconds left it is 0.6.
  double done = std::clamp(1 - secondsLeft / total, 0.0, 1.0);
  double bx = x + 0.08 * w, by = y + ch - 0.07 * h, bw = cw - 0.16 * w, bh = 0.022 * h;
  roundedRect(cr, bx, by, bw, bh, bh / 2);
  fillInked(cr, 0.9, 0.84, 0.74, line * 0.6);
  if (done > 0) {
    // Never narrower than it is high, since the rounded ends need bh of width; at zero progress
    // nothing is drawn.
    roundedRect(cr, bx, by, std::max(bh, bw * done), bh, bh / 2);
    rgb(cr, 0.45, 0.78, 0.38);
    cairo_fill(cr);
  }
  rgb(cr, 0.35, 0.25, 0.3);
  // Rounding up shows 5 for 4.2 seconds left and keeps 1 on screen until the countdown is really
  // over.
  std::string status = secondsLeft > 0
                           ? "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft)))
                           : std::string("Reward ready!");
  centredText(cr, status, w / 2, by - 0.035 * h, 0.06 * w);

  // The close button, inside the corner LocalAds::press answers to (x > 0.82 w, y < 0.1 h).
  if (secondsLeft > 0) {
    double cx = 0.91 * w, cy = 0.05 * h, r = 0.05 * w;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    rgb(cr, 0.3, 0.28, 0.34);
    cairo_fill(cr);
    double d = 0.45 * r;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.2 * r);
    rgb(cr, 0.9, 0.88, 0.92);
    cairo_stroke(cr);
  } else {
    // Spans 0.83 w to 0.985 w and 0.02 h to 0.08 h, so it too lies inside the corner that takes
    // the press.
    roundedRect(cr, 0.83 * w, 0.02 * h, 0.155 * w, 0.06 * h, 0.03 * h);
    fillInked(cr, 0.45, 0.8, 0.38, line * 0.6);
    rgb(cr, 1, 1, 1);
    centredText(cr, "collect", 0.9075 * w, 0.05 * h, 0.036 * w);
  }
}

}  // namespace

// Clears the output, paints the card into a Cairo image and copies it over the whole w × h area.
// If a later step fails, the cleared black frame remains. Presenting is left to the caller.
void drawAdCard(SDL_Renderer* sdl, const LocalAds& ads, int w, int h) {
  if (!sdl || w <= 0 || h <= 0) return;
  SDL_RenderSetLogicalSize(sdl, w, h);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  int areaH = drawnAreaHeight(sdl, w, h);
  if (areaH <= 0) return;
  // Image pixels per layout unit, capped at 2 to bound the painting work. For a 1080 × 1920 layout
  // drawn 1440 pixels high it is 0.75, giving an 810 × 1440 image.
  double scale = std::min(2.0, static_cast<double>(areaH) / h);
  int pw = std::max(1, static_cast<int>(std::ceil(w * scale)));
  int ph = std::max(1, static_cast<int>(std::ceil(h * scale)));

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, scale, scale);
  // The dance follows SDL's clock, while the countdown follows the ad's own ticks.
  paintCard(cr, w, h, ads.secondsLeft(), SDL_GetTicks() / 1000.0);
  cairo_destroy(cr);
  // Copies the pixels, so the image can go right after. It returns null for a surface in an error
  // state, which is why none is checked above.
  SDL_Texture* tex = textureFromCairo(sdl, image);
  cairo_surface_destroy(image);
  if (!tex) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);  // opaque: a plain copy is cheaper
  SDL_Rect dst{0, 0, w, h};
  SDL_RenderCopy(sdl, tex, nullptr, &dst);
  SDL_DestroyTexture(tex);
}

}  // namespace bp
