// Going broke: the score has run out, so the battle ends on the spot. The pot cracks (a
// cracked copy of the flower coloured for this battle), the figures stand still, the boss
// changes face, the panel appears and the flower grown so far goes to the book.
#include <string>

#include "battle/ball_speed.h"
#include "core/figure_parts.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

// One row of the crack colours: L2 and L3 at flower stages 3 … 6 (rgb in 0 … 255; a negative
// red marks a layer this table leaves alone).
struct CrackRgb {
  float r = -1, g = 0, b = 0;
  bool set() const { return r >= 0; }
};
struct CrackRow {
  int s;
  CrackRgb l2[4], l3[4];  // index fl - 3
  bool keep;              // the battles whose petal colour is remembered in cr, cg, cb
};

constexpr CrackRgb kNone{};
constexpr CrackRgb kLeaf{146, 191, 64};

constexpr CrackRgb rgb(float r, float g, float b) {
  return {r, g, b};
}

constexpr CrackRow kCrackRows[] = {
    {2,
     {kNone, kNone, rgb(240, 74, 76), rgb(240, 74, 76)},
     {kNone, kNone, rgb(240, 74, 76), rgb(240, 74, 76)},
     false},
    {4,
     {kNone, kNone, kLeaf, rgb(252, 252, 252)},
     {kNone, kNone, rgb(252, 252, 252), rgb(252, 252, 252)},
     true},
    {6,
     {kNone, kNone, kLeaf, rgb(156, 163, 238)},
     {kNone, kNone, rgb(156, 163, 238), rgb(156, 163, 238)},
     true},
    {8,
     {kNone, kNone, kLeaf, rgb(255, 222, 0)},
     {kNone, kNone, rgb(255, 222, 0), rgb(255, 222, 0)},
     true},
    {10,
     {kNone, kNone, rgb(225, 226, 221), rgb(225, 226, 221)},
     {kNone, kNone, rgb(225, 226, 221), rgb(225, 226, 221)},
     false},
    {12,
     {kLeaf, rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)},
     {rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)},
     false},
    {14,
     {kNone, kNone, kLeaf, rgb(246, 116, 177)},
     {kNone, kNone, rgb(246, 116, 177), rgb(246, 116, 177)},
     true},
    {16,
     {rgb(193, 199, 104), rgb(193, 199, 104), rgb(193, 199, 104), rgb(126, 5, 29)},
     {rgb(193, 199, 104), rgb(193, 199, 104), rgb(126, 5, 29), rgb(126, 5, 29)},
     false},
    {18,
     {kNone, kLeaf, rgb(255, 0, 0), rgb(255, 0, 0)},
     {kNone, rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)},
     false},
    {20,
     {kNone, kNone, rgb(233, 216, 194), rgb(193, 74, 180)},
     {rgb(193, 74, 180), rgb(193, 74, 180), rgb(193, 74, 180), rgb(193, 74, 180)},
     false},
    {22,
     {kNone, kNone, kLeaf, rgb(213, 1, 0)},
     {kNone, kNone, rgb(213, 1, 0), rgb(213, 1, 0)},
     true},
    {24,
     {kNone, kNone, rgb(207, 217, 216), rgb(7, 5, 210)},
     {kNone, kNone, rgb(207, 217, 216), rgb(255, 0, 0)},
     false},
    {48,
     {kNone, kNone, rgb(237, 81, 98), rgb(255, 167, 200)},
     {kNone, kNone, rgb(237, 81, 98), rgb(255, 167, 200)},
     false},
};

Color toColor(CrackRgb c) {
  return rgb255(c.r, c.g, c.b);
}

}  // namespace

void MainC::colorn() {
  Scene& scene = g.scene;
  const std::string base = "cracks/crack" + std::to_string(fl);
  Obj l1 = scene.find(base + "1"), l2 = scene.find(base + "2"), l3 = scene.find(base + "3");

  if (fl >= 3 && fl <= 6) {
    for (const CrackRow& row : kCrackRows) {
      if (row.s != s) continue;
      const CrackRgb c2 = row.l2[fl - 3], c3 = row.l3[fl - 3];
      if (row.keep && c3.set()) {
        // These battles remember their petal colour (L3's, and L2's too at full bloom).
        cr = c3.r;
        cg = c3.g;
        cb = c3.b;
      }
      if (c2.set()) l2.setColor(toColor(c2));
      if (c3.set()) l3.setColor(toColor(c3));
    }
  }
  const Color green = rgb255(0, 156, 0), leaf = rgb255(146, 191, 64);
  if (s == 24 && fl <= 4) {
    l2.setColor(green);
    l3.setColor(green);
  }
  l1.setColor(s == 24 ? green : s == 48 ? rgb255(165, 25, 40) : leaf);
  // A layer still as the template made it (white) takes the leaf green with its neighbour.
  if (l2.color().b == 1.0f) {
    l2.setColor(leaf);
    l3.setColor(leaf);
  }
}

void MainC::goBroke() {
  Scene& scene = g.scene;
  const Content& c = content();
  kgbk += 1;
  score = 0;

  Obj pot = scene.find("flor");
  Obj cracks = scene.instantiate(c.cracks[fl], "cracks");
  if (pot) cracks.setPos(pot.pos());
  const int d = fl == 6 ? 29 - levels : 3 - levels % 4;
  const float k = 1 - xl[fl] * static_cast<float>(d);
  cracks.setScale({k, k});
  colorn();

  const Picture front0 = figurePicture(33), front1 = figurePicture(34);
  for (int i = 0; i < s; ++i) {
    const std::string name = "boys" + std::to_string(i);
    Obj b = scene.find(name);
    if (!b) continue;
    Obj still = scene.instantiate(c.bal4);
    still.setPos(b.pos());
    still.setPicture(b.picture());
    if (wearsMask(b)) {
      Obj mask = scene.instantiate(c.bal2);
      mask.setPos(still.pos());
      mask.setPicture(b.find("mask").picture());
      mask.setName("mask");
      mask.setParent(still);
    } else if (Picture p = still.picture(); p != kNoPicture && (p == front0 || p == front1)) {
      still.setOrder(6);
    }
    b.destroy();
    still.setName(name);
  }

  scene.find("boss0/face04").setOrder(5);
  for (const char* part : {"boss0/eye00", "boss0/mou00", "boss0/eye01", "boss0/face05"})
    scene.find(part).setOrder(-1);

  scene.destroy("flor");
  stopMusic();
  if (g.audio) g.audio->play(Sfx::Loss);
  Obj panel = scene.instantiate(c.btn, "bt0");
  scene.destroy("dags");
  if (levels == 0) {
    // Nothing grew, so there is nothing for the book: only retry and the ad.
    panel.setPos(Vec2{0, 1});
    panel.find("bt1").setOrder(-1);
    panel.find("bt4").setPos(Vec2{0, -2});
  }

  ops = 1;
  scalea = 0.64f;
  fl = 0;
  sr = 5;
  sx = 0;
  sc = -1;
  st = 0;

  for (int i = 0; i < s; ++i) {
    Obj b = scene.find("boys" + std::to_string(i));
    b.freeze();
    b.remove<Test>();
  }

  if (levels > 0) {
    flors.insert(flors.begin(), {battleKind(), levels});
    cues.insert(cues.begin(), levels);
  }
}

}  // namespace bp
