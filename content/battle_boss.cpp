// The battle boss "boss0": a big round plum-coloured bully with little horns and a crown,
// menacing but cute, at the top of the play area. Its eyes, mouths, whole faces and talk mark
// are separate parts the game switches by draw order.
#include <cairo.h>

#include <cmath>
#include <functional>

#include "content/battle_art.h"
#include "content/boss_parts.h"

namespace bp::battle_art {

namespace {

using paint::Rgb;
using namespace boss_parts;
using paint::inkStroke;
constexpr double kW = 2.6, kH = 2.4;  // every part shares the body's box

void body(cairo_t* cr) {
  horns(cr);  // behind the head
  // Stubby arms raised like a bully.
  for (double side : {-1.0, 1.0}) {
    paint::ellipsePath(cr, kCx + side * 1.05, kCy + 0.1, 0.2, 0.28);
    paint::fillShaded(cr, paint::darker(kPlum, 0.08), 0.04);
  }
  torso(cr);
  // Cheeks.
  for (double side : {-1.0, 1.0}) {
    paint::ellipsePath(cr, kCx + side * 0.68, kCy + 0.18, 0.15, 0.09);
    paint::setColor(cr, paint::kPink, 0.8);
    cairo_fill(cr);
  }
  // A small crooked crown.
  cairo_move_to(cr, kCx - 0.35, kCy - 0.86);
  cairo_line_to(cr, kCx - 0.42, kCy - 1.25);
  cairo_line_to(cr, kCx - 0.18, kCy - 1.05);
  cairo_line_to(cr, kCx, kCy - 1.32);
  cairo_line_to(cr, kCx + 0.18, kCy - 1.05);
  cairo_line_to(cr, kCx + 0.42, kCy - 1.25);
  cairo_line_to(cr, kCx + 0.35, kCy - 0.86);
  cairo_close_path(cr);
  paint::fillShaded(cr, kGold, 0.04);
  paint::ellipsePath(cr, kCx, kCy - 1.0, 0.06, 0.06);
  paint::setColor(cr, paint::kCoral);
  cairo_fill(cr);
}

// An eye white with a pupil looking towards (lx, ly).
void eye(cairo_t* cr, double x, double y, double r, double lx, double ly, double pupil = 0.5) {
  paint::ellipsePath(cr, x, y, r, r * 1.1);
  paint::fillOutlined(cr, paint::kWhite, 0.035);
  paint::ellipsePath(cr, x + lx * r * 0.35, y + ly * r * 0.35, r * pupil, r * pupil * 1.1);
  paint::setColor(cr, paint::kInk);
  cairo_fill(cr);
  paint::ellipsePath(cr, x + lx * r * 0.35 - r * 0.15, y + ly * r * 0.35 - r * 0.2, r * 0.14,
                     r * 0.14);
  paint::setColor(cr, paint::kWhite);
  cairo_fill(cr);
}

// Brows: tilt > 0 slants them down to the middle (angry), < 0 up to the middle (worried).
void brows(cairo_t* cr, double tilt, double y = kEyeY - 0.3) {
  for (double side : {-1.0, 1.0}) {
    double x = kCx + side * kEyeDx;
    cairo_move_to(cr, x - side * 0.2, y + tilt * 0.1);
    cairo_line_to(cr, x + side * 0.2, y - tilt * 0.1);
    inkStroke(cr, 0.085);
  }
}

void closedEye(cairo_t* cr, double x, double y, bool happy) {
  cairo_move_to(cr, x - 0.16, y + (happy ? 0.05 : -0.03));
  cairo_curve_to(cr, x - 0.06, y + (happy ? -0.12 : 0.1), x + 0.06, y + (happy ? -0.12 : 0.1),
                 x + 0.16, y + (happy ? 0.05 : -0.03));
  inkStroke(cr, 0.07);
}

void fang(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 0.06, y);
  cairo_line_to(cr, x, y + 0.1);
  cairo_line_to(cr, x + 0.06, y);
  cairo_close_path(cr);
  paint::fillOutlined(cr, paint::kWhite, 0.02);
}

void grin(cairo_t* cr) {
  cairo_move_to(cr, kCx - 0.36, kMouthY - 0.06);
  cairo_curve_to(cr, kCx - 0.2, kMouthY + 0.16, kCx + 0.2, kMouthY + 0.16, kCx + 0.36,
                 kMouthY - 0.06);
  inkStroke(cr, 0.07);
  fang(cr, kCx - 0.16, kMouthY + 0.04);
  fang(cr, kCx + 0.16, kMouthY + 0.04);
}

void openMouth(cairo_t* cr, double rx, double ry) {
  paint::ellipsePath(cr, kCx, kMouthY, rx, ry);
  paint::fillOutlined(cr, {0.45, 0.12, 0.22}, 0.04);
  paint::ellipsePath(cr, kCx, kMouthY + ry * 0.5, rx * 0.6, ry * 0.4);
  paint::setColor(cr, paint::kCoral);
  cairo_fill(cr);
}

void wobble(cairo_t* cr, double y) {
  cairo_move_to(cr, kCx - 0.3, y);
  for (int i = 1; i <= 6; ++i) cairo_line_to(cr, kCx - 0.3 + 0.1 * i, y + (i % 2 ? -0.05 : 0.05));
  inkStroke(cr, 0.06);
}

void swirl(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    double a = i * 0.45, r = 0.015 + 0.0045 * i;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  inkStroke(cr, 0.045);
}

void sweat(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y - 0.14);
  cairo_curve_to(cr, x + 0.1, y, x + 0.08, y + 0.1, x, y + 0.1);
  cairo_curve_to(cr, x - 0.08, y + 0.1, x - 0.1, y, x, y - 0.14);
  paint::fillOutlined(cr, paint::kSky, 0.025);
}

using Painter = std::function<void(cairo_t*)>;

struct Part {
  const char* name;
  Painter paint;
  bool shown;
};

}  // namespace

void addBoss(Content& c) {
  auto picture = [&c](const char* name, Painter fn) {
    return c.pictures.add(std::string("boss_") + name,
                          {static_cast<float>(kW), static_cast<float>(kH)},
                          paint::inDesignBox(kW, kH, fn));
  };
  const Part parts[] = {
      // Eyes: glaring, worried, sly, smug.
      {"eye00",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.2, -s * 0.3, 0.2);
         brows(cr, 1);
       },
       true},
      {"eye01",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.22, 0, -0.4, 0.32);
         brows(cr, -1, kEyeY - 0.34);
         sweat(cr, kCx + 0.85, kEyeY - 0.2);
       },
       false},
      {"eye02",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.2, 1, 0);
         brows(cr, 0.4);
       },
       false},
      {"eye03",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) closedEye(cr, kCx + s * kEyeDx, kEyeY, true);
         brows(cr, 0.6);
       },
       false},
      // Mouths: the resting grin, talking, and the wobble of a boss who is losing.
      {"mou00", grin, true},
      {"mou01", [](cairo_t* cr) { openMouth(cr, 0.2, 0.16); }, false},
      {"mou02", [](cairo_t* cr) { wobble(cr, kMouthY); }, false},
      // Whole faces: surprised, furious, laughing, gloating over a broken pot, dizzy.
      {"face01",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY, 0.23, 0, 0, 0.3);
         brows(cr, -0.5, kEyeY - 0.38);
         openMouth(cr, 0.12, 0.14);
       },
       false},
      {"face02",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) eye(cr, kCx + s * kEyeDx, kEyeY + 0.03, 0.18, -s * 0.4, 0);
         brows(cr, 1.6);
         paint::roundedRect(cr, kCx - 0.3, kMouthY - 0.08, 0.6, 0.17, 0.06);
         paint::fillOutlined(cr, paint::kWhite, 0.04);
         cairo_move_to(cr, kCx - 0.3, kMouthY);
         cairo_line_to(cr, kCx + 0.3, kMouthY);
         inkStroke(cr, 0.03);
       },
       false},
      {"face03",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) closedEye(cr, kCx + s * kEyeDx, kEyeY, true);
         openMouth(cr, 0.3, 0.2);
       },
       false},
      {"face04",
       [](cairo_t* cr) {
         // A wink and a tongue: the boss is delighted the pot broke.
         closedEye(cr, kCx - kEyeDx, kEyeY, true);
         eye(cr, kCx + kEyeDx, kEyeY, 0.2, -0.2, 0.1);
         brows(cr, 0.7);
         grin(cr);
         paint::ellipsePath(cr, kCx + 0.08, kMouthY + 0.14, 0.1, 0.12);
         paint::fillOutlined(cr, paint::kCoral, 0.03);
       },
       false},
      {"face05",
       [](cairo_t* cr) {
         for (double s : {-1.0, 1.0}) swirl(cr, kCx + s * kEyeDx, kEyeY);
         wobble(cr, kMouthY + 0.02);
       },
       false},
  };

  ObjectDesc boss = spriteObject("boss0", {0, 7.0f, 0}, picture("body", body), kBossOrder);
  for (const Part& part : parts)
    boss.children.push_back(spriteObject(part.name, {}, picture(part.name, part.paint),
                                         part.shown ? kBossFaceOrder : -1));
  // The talk mark: a little speech burst by the boss's head.
  const float markSize = static_cast<float>(kMarkSize);
  Picture mark = c.pictures.add("boss_ding01", {markSize, markSize}, paintTalkMark);
  boss.children.push_back(spriteObject("ding01", {1.25f, 0.75f, 0}, mark, -1));
  c.buy = makeTemplate(boss);
}

}  // namespace bp::battle_art
