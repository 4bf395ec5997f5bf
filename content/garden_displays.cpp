// The chapter-2 menu's garden gate and the displays of the won treasures, each carrying its
// animation: the pinwheel spins, the jar lets bubbles go, the lantern's glimmer wanders over
// the screen, the crystal breathes and sparkles, the bell swings, the moon lamp glows, and the
// chest hangs its lights over the whole menu. They stand in a row on the menu's bottom edge.
#include <cairo.h>

#include <memory>
#include <string>

#include "content/garden_art.h"
#include "treasures/bell.h"
#include "treasures/bubble_maker.h"
#include "treasures/chest_lights.h"
#include "treasures/crystal.h"
#include "treasures/glimmer.h"
#include "treasures/pinwheel.h"
#include "treasures/rising_bubble.h"
#include "treasures/twinkle.h"

namespace bp {

namespace {

using namespace garden_art;

// Draw orders on the menu (backdrop 1, panels 3, buttons 4, digits 6, lock icons 7). The lights
// hang behind the menu's panels and shine between them.
constexpr int kLightOrder = 2, kChainOrder = 3, kGlowOrder = 4, kDisplayOrder = 5,
              kDisplayFrontOrder = 6;

constexpr float kRowY = -8.5f;  // the displays stand on the bottom bar
constexpr float kSlotX[kTreasures] = {-4.6f, -3.1f, -1.55f, 1.55f, 3.1f, 4.6f, 0.f};

ObjectDesc display(Content& c, int t, Vec2 size, PaintFn paint, float dy = 0) {
  const std::string name = "tr" + std::to_string(t) + "0";
  ObjectDesc d =
      spriteObject(name, {kSlotX[t], kRowY + dy, 0},
                   c.pictures.add("display." + name, size, std::move(paint)), kDisplayOrder);
  d.tag = "locked";
  return d;
}

Picture pic(Content& c, const std::string& name, Vec2 size, PaintFn paint) {
  return c.pictures.add("display." + name, size, std::move(paint));
}

Template pinwheel(Content& c) {
  ObjectDesc d = display(c, 0, {0.5f, 1.3f}, paintPinwheelStick);
  ObjectDesc blades =
      spriteObject("tr01", {0, 0.5f, 0}, pic(c, "tr01", {1.15f, 1.15f}, paintPinwheelBlades),
                   kDisplayFrontOrder);
  blades.behaviours.push_back([] { return std::make_unique<tr0>(); });
  d.children.push_back(std::move(blades));
  return makeTemplate(std::move(d));
}

Template bubbleJar(Content& c) {
  ObjectDesc bubble =
      spriteObject("bubble", {}, pic(c, "bubble", {0.6f, 0.6f}, paintBubble), kDisplayFrontOrder);
  bubble.tag = "locked";  // leaves with the menu, like the jar that made it
  bubble.collider.shape = Shape::Circle;
  bubble.collider.radius = 0.3f;
  bubble.collider.density = 14;  // a push of 2 … 4 drifts it about a unit a second
  bubble.collider.restitution = 0.6f;
  bubble.body.kind = BodyKind::Dynamic;
  bubble.body.gravityScale = -0.3f;  // bubbles rise
  bubble.body.linearDamping = 0.6f;
  bubble.behaviours.push_back([] { return std::make_unique<tr10>(); });
  Template bubbleT = makeTemplate(std::move(bubble));

  ObjectDesc d = display(c, 1, {1.2f, 1.3f}, paintBubbleJar);
  d.behaviours.push_back([bubbleT] { return std::make_unique<tr1>(bubbleT); });
  return makeTemplate(std::move(d));
}

Template lantern(Content& c) {
  ObjectDesc d = display(c, 2, {1.1f, 1.4f}, paintLantern, 0.05f);
  ObjectDesc glimmer = spriteObject("tr21", {0, 0.1f, 0},
                                    pic(c, "tr21", {0.8f, 0.8f}, paintGlimmer), kDisplayFrontOrder);
  glimmer.sprite->color.a = 0;  // fades in where it first shows up
  glimmer.behaviours.push_back([] { return std::make_unique<tr2>(); });
  d.children.push_back(std::move(glimmer));
  return makeTemplate(std::move(d));
}

Template crystal(Content& c) {
  ObjectDesc d = display(c, 3, {1.1f, 1.4f}, paintCrystal, 0.05f);
  d.behaviours.push_back([] { return std::make_unique<tr3>(); });
  Picture sparkle = pic(c, "sparkle", {0.45f, 0.45f}, paintSparkle);
  const Vec3 places[3] = {{-0.42f, 0.48f, 0}, {0.45f, 0.18f, 0}, {-0.3f, -0.3f, 0}};
  for (int k = 0; k < 3; ++k)
    d.children.push_back(spriteObject("tr32" + std::to_string(k), places[k], sparkle, -1));
  return makeTemplate(std::move(d));
}

Template bell(Content& c) {
  // The display is the hanger: it swings, and the bell below it swings with it.
  ObjectDesc d = display(c, 4, {0.7f, 0.35f}, paintBellHanger, 0.65f);
  d.children.push_back(
      spriteObject("tr41", {0, -0.62f, 0}, pic(c, "tr41", {1.0f, 1.0f}, paintBell), kDisplayOrder));
  d.behaviours.push_back([] { return std::make_unique<tr4>(); });
  return makeTemplate(std::move(d));
}

Template moonLamp(Content& c) {
  ObjectDesc d = display(c, 5, {1.1f, 1.4f}, paintMoonLamp, 0.05f);
  ObjectDesc glow =
      spriteObject("tr51", {0, 0.15f, 0}, pic(c, "tr51", {1.7f, 1.7f}, paintGlow), kGlowOrder);
  glow.sprite->color.a = 0.3f;
  glow.behaviours.push_back([] { return std::make_unique<tr5>(); });
  d.children.push_back(std::move(glow));
  return makeTemplate(std::move(d));
}

Tr6Lights chestLights(Content& c) {
  Tr6Lights l;
  const float sizes[4] = {0.42f, 0.4f, 0.36f, 0.3f};
  Template* kinds[4] = {&l.sra, &l.srb, &l.src, &l.srd};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "light" + std::to_string(k);
    *kinds[k] = makeTemplate(
        spriteObject(name, {},
                     pic(c, name, {sizes[k], sizes[k]},
                         [k](cairo_t* cr, double w, double h) { paintBulb(cr, w, h, k); }),
                     kLightOrder));
  }
  // The chain runs along the bottom bar, under the row of displays.
  Picture chain = pic(c, "chainLight", {0.34f, 0.42f}, paintChainBulb);
  for (int i = 0; i < 12; ++i) {
    const Vec3 at{-5.0f + i * (10.f / 11.f), i % 2 ? -9.36f : -9.24f, 0};
    l.gg[i] = makeTemplate(spriteObject("chain" + std::to_string(i), at, chain, kChainOrder));
  }
  return l;
}

Template chest(Content& c) {
  ObjectDesc d = display(c, 6, {1.5f, 0.95f}, paintChest, -0.1f);
  d.collider = tapBox({1.6f, 1.3f});
  // The lid sits behind the box: lowered by 0.3 it sinks behind the front, the chest is open.
  d.children.push_back(spriteObject("tr62", {0, 0.55f, 0},
                                    pic(c, "tr62", {1.56f, 0.62f}, paintChestLid), kGlowOrder));
  const Tr6Lights lights = chestLights(c);
  d.behaviours.push_back([lights] { return std::make_unique<tr6>(lights); });
  return makeTemplate(std::move(d));
}

Template chestContent(Content& c) {
  ObjectDesc d = spriteObject("tr70", {0, kRowY + 0.5f, 0},
                              pic(c, "tr70", {1.7f, 1.1f}, paintChestContent), kDisplayFrontOrder);
  d.tag = "locked";
  return makeTemplate(std::move(d));
}

Template gate(Content& c) {
  // Where the closed garden stood in the earlier chapters.
  ObjectDesc d = spriteObject("gate", {-3.55f, -0.35f, 0}, pic(c, "gate", {2.6f, 2.7f}, paintGate),
                              kDisplayOrder);
  d.collider.shape = Shape::Polygon;
  d.collider.points = {{-1.2f, -1.3f}, {1.2f, -1.3f},  {1.2f, 0.45f}, {0.85f, 1.0f},
                       {0, 1.28f},     {-0.85f, 1.0f}, {-1.2f, 0.45f}};
  d.collider.trigger = true;
  return makeTemplate(std::move(d));
}

}  // namespace

namespace garden_art {

void addMenuDisplays(Content& c) {
  c.gate = gate(c);
  c.trs[0] = pinwheel(c);
  c.trs[1] = bubbleJar(c);
  c.trs[2] = lantern(c);
  c.trs[3] = crystal(c);
  c.trs[4] = bell(c);
  c.trs[5] = moonLamp(c);
  c.trs[6] = chest(c);
  c.trs[7] = chestContent(c);
}

}  // namespace garden_art
}  // namespace bp
