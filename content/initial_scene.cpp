// The initial scene every screen relies on: the backdrop, the music holder, the screen bars,
// the four walls of the play area, the notice text and the masking bar template.
#include <cairo.h>

#include "battle/wall_kick.h"
#include "content/content.h"
#include "content/paint.h"
#include "engine/fonts.h"

namespace bp {

namespace {

void paintBackdrop(cairo_t* cr, double w, double h) {
  // A warm sky fading into a soft meadow, so every screen sits on the same friendly ground.
  paint::verticalGradient(
      cr, w, h, {{0.0, {0.55, 0.80, 0.98}}, {0.55, {0.93, 0.95, 0.86}}, {1.0, {0.72, 0.88, 0.55}}});
  // Two rolling hills near the bottom.
  cairo_set_source_rgb(cr, 0.56, 0.80, 0.42);
  cairo_move_to(cr, 0, h * 0.86);
  cairo_curve_to(cr, w * 0.3, h * 0.80, w * 0.55, h * 0.90, w, h * 0.84);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.45, 0.72, 0.35);
  cairo_move_to(cr, 0, h * 0.93);
  cairo_curve_to(cr, w * 0.4, h * 0.89, w * 0.7, h * 0.96, w, h * 0.92);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  // A few soft clouds.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  const double clouds[][3] = {{0.2, 0.08, 0.7}, {0.75, 0.14, 0.9}, {0.45, 0.22, 0.5}};
  for (auto& c : clouds) {
    double cx = c[0] * w, cy = c[1] * h, r = c[2];
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 6.2832);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.9, cy + r * 0.2, r * 0.7, 0, 6.2832);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r * 0.9, cy + r * 0.25, r * 0.6, 0, 6.2832);
    cairo_fill(cr);
  }
}

void paintBar(cairo_t* cr, double w, double h) {
  // A leafy green strip with a light edge: frames the play area at the top and bottom.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgb(cr, 0.24, 0.55, 0.28);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.42, w, h * 0.16);
  cairo_set_source_rgb(cr, 0.45, 0.75, 0.38);
  cairo_fill(cr);
}

void paintSolid(cairo_t* cr, double w, double h, double r, double g, double b) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
}

void paintNotice(cairo_t* cr, double w, double h) {
  cairo_set_source_rgba(cr, 0.15, 0.12, 0.2, 0.85);
  double r = h * 0.3;
  cairo_new_sub_path(cr);
  cairo_arc(cr, w - r, r, r, -1.5708, 0);
  cairo_arc(cr, w - r, h - r, r, 0, 1.5708);
  cairo_arc(cr, r, h - r, r, 1.5708, 3.1416);
  cairo_arc(cr, r, r, r, 3.1416, 4.7124);
  cairo_close_path(cr);
  cairo_fill(cr);
  selectGameFont(cr);
  cairo_set_font_size(cr, h * 0.42);
  const char* text = "Tap to move the pot!";
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_show_text(cr, text);
}

ObjectDesc wall(const char* name, Vec3 pos, Vec2 size) {
  ObjectDesc d;
  d.name = name;
  d.pos = pos;
  d.collider.shape = Shape::Box;
  d.collider.size = size;
  d.collider.restitution = 1;
  d.collider.friction = 0;
  // Every hit bounces, however glancing: with Box2D's default threshold (1 unit/s) a ball
  // meeting a wall at a shallow angle would lose its speed across it and slide along it.
  d.collider.restitutionThreshold = 0;
  d.behaviours.push_back([] { return std::make_unique<Wall0>(); });
  return d;
}

}  // namespace

void addSceneContent(Content& c) {
  Pictures& p = c.pictures;
  Picture backdrop = p.add("backdrop", {10.8f, 19.2f}, paintBackdrop);
  Picture bar = p.add("bar", {10.8f, 0.6f}, paintBar);
  Picture black = p.add("mask", {0.325f, 0.325f}, [](cairo_t* cr, double w, double h) {
    paintSolid(cr, w, h, 0.05, 0.06, 0.08);
  });
  Picture notice = p.add("notice", {6.f, 1.f}, paintNotice);

  ObjectDesc bg;
  bg.name = "background";
  bg.sprite = SpriteDesc{backdrop, 1, {}};
  c.initialScene.push_back(makeTemplate(bg));

  ObjectDesc music;
  music.name = "bg0";
  c.initialScene.push_back(makeTemplate(music));

  for (auto [name, y] : {std::pair{"bar0", 9.3f}, std::pair{"bar1", -9.3f}}) {
    ObjectDesc b;
    b.name = name;
    b.pos = {0, y, 0};
    b.sprite = SpriteDesc{bar, 2, {}};
    c.initialScene.push_back(makeTemplate(b));
  }

  // The play area is closed by four static walls whose inner faces are the world's edges.
  c.initialScene.push_back(makeTemplate(wall("wall00", {-5.6f, 0, 0}, {0.4f, 40})));
  c.initialScene.push_back(makeTemplate(wall("wall01", {5.6f, 0, 0}, {0.4f, 40})));
  c.initialScene.push_back(makeTemplate(wall("wall02", {0, 8.81f, 0}, {12, 0.4f})));
  c.initialScene.push_back(makeTemplate(wall("wall03", {0, -8.81f, 0}, {12, 0.4f})));

  ObjectDesc text;
  text.name = "text00";
  text.pos = {0, -8.2f, 0};
  text.sprite = SpriteDesc{notice, 0, {}};
  c.initialScene.push_back(makeTemplate(text));

  // A masking bar: covers what lies outside the 10.8 × 19.2 world on screens of other shapes.
  // Its own place and scale cover the extra height above a taller screen; start-up mirrors it
  // below, or rescales it for the sides of a wider screen.
  ObjectDesc mask;
  mask.name = "mask";
  mask.pos = {0, 10.9f, 0};
  mask.scale = {40, 8};
  mask.sprite = SpriteDesc{black, 1000, {}};
  c.masks = makeTemplate(mask);
}

}  // namespace bp
