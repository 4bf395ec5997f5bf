// The battle's content: the figure as a ball (bal1), its still copy after a loss (bal4) and its
// worn item (bey); the boss, the pot and the flowers, the cracked copies, the panel, the versus
// intro and the dressings come from the other content/battle_*.cpp files.
#include <string>

#include "content/battle_art.h"
#include "content/content.h"

namespace bp {

namespace {

using namespace battle_art;

// The face parts every figure carries: eye0 and mou0 shown, the rest hidden until the game
// switches them.
void addFaceParts(const Content& c, ObjectDesc& fig) {
  for (int k = 0; k <= 7; ++k)
    fig.children.push_back(
        spriteObject("eye" + std::to_string(k), {}, c.eyes[k], k == 0 ? kEyeOrder : -1));
  for (int k = 0; k <= 10; ++k)
    fig.children.push_back(
        spriteObject("mou" + std::to_string(k), {}, c.mouths[k], k == 0 ? kMouthOrder : -1));
  fig.children.push_back(spriteObject("ding00", {}, c.talkMark, -1));
}

// The ball: a 1.0-wide circle under a 1.2-wide picture. Restitution 1 and no friction keep
// the bounces lossless; Box2D's restitution threshold is 0 so that even a glancing hit bounces
// instead of sticking, which is what lets a ball slide along a wall for good.
ColliderDesc ballCollider() {
  ColliderDesc col;
  col.shape = Shape::Circle;
  col.radius = 0.5f;
  col.density = 1;
  col.friction = 0;
  col.restitution = 1;
  col.restitutionThreshold = 0;
  return col;
}

ObjectDesc figureBall(const Content& c, const char* name) {
  ObjectDesc fig;
  fig.name = name;
  fig.tag = "keds";
  fig.sprite = SpriteDesc{kNoPicture, kFigureOrder, {}};  // the figure's picture is set by code
  fig.collider = ballCollider();
  fig.body.kind = BodyKind::Dynamic;
  fig.body.gravityScale = 0;
  // The mass a body has when nothing sets it otherwise: a wall's kick of r then changes the
  // ball's velocity by exactly r. Every figure weighs the same, so ball on ball is as before.
  fig.body.mass = 1;
  addFaceParts(c, fig);
  return fig;
}

}  // namespace

void addBattleContent(Content& c) {
  c.bal1 = makeTemplate(figureBall(c, "bal1"));
  // The still figure of a lost battle looks the same; the loss freezes its body.
  c.bal4 = makeTemplate(figureBall(c, "bal4"));

  ObjectDesc worn;
  worn.name = "mask";
  worn.sprite = SpriteDesc{kNoPicture, 8, {}};  // above the face, like the shared worn part
  c.bey = makeTemplate(worn);

  addFlowers(c);
  addPot(c);
  addBoss(c);
  addPanel(c);
  addDressings(c);
}

}  // namespace bp
