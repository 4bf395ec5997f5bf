// The garden's content: the garden root "gden" (backdrop, the three pieces, the buttons, the
// hints, the all-won sign, the three pots that are its targets and its own walls), the mystery
// figure, the flower marks it leaves and the treasures the garden reveals and awards.
//
// The layout is made for the throw: the figure waits at the top right and is thrown to the
// left. A soft throw skims the leaf and drops into the right pot, a firmer one falls into the
// middle pot, a hard one reaches the mushroom, which bounces it up and over to the spring; the
// spring sends it against the top wall, whose kick tips it to the left, and on its way down it
// meets the leaf again, which sends it into the left pot. The strongest throws rebound off the
// left wall and land where the kicks take them.
#include <cairo.h>

#include <memory>
#include <string>

#include "content/garden_art.h"
#include "decor/pulse_or_fade.h"
#include "garden/mystery_figure.h"
#include "garden/piece.h"
#include "garden/target.h"

namespace bp {

namespace {

using namespace garden_art;

// Draw orders of the garden. Its backdrop hides 0 and -1; the hints and the sign sit above
// everything that moves.
constexpr int kBackdropOrder = 2, kMarkOrder = 3, kPieceOrder = 4, kFigureOrder = 5, kPotOrder = 6,
              kTreasureOrder = 7, kFaceOrder = 7, kFrontOrder = 9;

// The mystery figure's start place: above the rest line (4.8) and right of every piece.
constexpr Vec3 kStart{4.3f, 6.6f, 0};

// The pots: three in a row (the reveal row's x), walls between them, floors that catch.
constexpr float kPotX[3] = {-1.56f, 0.f, 1.56f};
constexpr float kPotTop = -3.95f, kPotFloor = -5.3f;
constexpr float kRimWidth = 0.14f;

ColliderDesc polygon(std::vector<Vec2> pts, float restitution) {
  ColliderDesc c;
  c.shape = Shape::Polygon;
  c.points = std::move(pts);
  c.restitution = restitution;
  c.friction = 0.2f;
  return c;
}

ColliderDesc box(Vec2 size, Vec2 offset = {}) {
  ColliderDesc c;
  c.shape = Shape::Box;
  c.size = size;
  c.offset = offset;
  return c;
}

ObjectDesc piece(Content& c, const char* name, Vec3 pos, float rot, Vec2 size, PaintFn paint,
                 std::vector<Vec2> outline) {
  ObjectDesc d =
      spriteObject(name, pos, c.pictures.add(std::string("garden.") + name, size, std::move(paint)),
                   kPieceOrder);
  d.rot = rot;
  d.collider = polygon(std::move(outline), 0.5f);
  d.behaviours.push_back([] { return std::make_unique<gds00>(); });
  return d;
}

// A wall of the garden's own: the figure bounces off it but leaves no flower there.
ObjectDesc wall(std::string name, Vec3 pos, Vec2 size) {
  ObjectDesc d;
  d.name = std::move(name);
  d.tag = "walls";
  d.pos = pos;
  d.collider = box(size);
  d.collider.restitution = 0;
  d.collider.friction = 0.4f;
  return d;
}

ObjectDesc button(Content& c, const char* name, const char* pic, PaintFn paint) {
  const Vec2 size{3.9f, 1.3f};
  ObjectDesc d = spriteObject(name, {-3.3f, 8.75f, 0}, c.pictures.add(pic, size, std::move(paint)),
                              -1);  // sge1 shows the one that answers
  // Only answers taps; the figure flies through.
  d.collider = tapBox(size);
  return d;
}

ObjectDesc sign(Content& c, const char* name, Vec3 pos, Vec2 size, PaintFn paint) {
  return spriteObject(name, pos,
                      c.pictures.add(std::string("garden.") + name, size, std::move(paint)),
                      0);  // the entry shows one of them
}

ObjectDesc pot(Content& c, int k) {
  const std::string name = "gz1" + std::to_string(k);
  const float depth = kPotTop - kPotFloor;
  ObjectDesc d =
      spriteObject(name, {kPotX[k], kPotFloor, 0},
                   c.pictures.add("garden." + name, {1.7f, 1.9f},
                                  [k](cairo_t* cr, double w, double h) { paintPot(cr, w, h, k); }),
                   kPotOrder);
  // The sprite is centred on the pot; the floor of the pot is the target itself.
  d.pos.y = kPotFloor + depth / 2;
  d.collider = box({1.56f - kRimWidth, 0.3f}, {0, -depth / 2 - 0.15f});
  d.collider.restitution = 0;
  d.behaviours.push_back([] { return std::make_unique<gz00>(); });
  return d;
}

ObjectDesc makeGarden(Content& c) {
  Pictures& p = c.pictures;
  ObjectDesc root = spriteObject(
      "gden", {}, p.add("garden.backdrop", {10.8f, 19.2f}, paintBackdrop), kBackdropOrder);

  root.children.push_back(piece(
      c, "gds4", {2.45f, 2.3f, 0}, -10, {2.2f, 1.0f}, paintLeafPad,
      {{-1.0f, 0}, {-0.55f, -0.2f}, {0.55f, -0.2f}, {1.0f, 0}, {0.55f, 0.22f}, {-0.55f, 0.22f}}));
  root.children.push_back(piece(c, "gds5", {-2.9f, -2.0f, 0}, 0, {2.3f, 1.6f}, paintMushroom,
                                {{-1.05f, -0.05f},
                                 {1.05f, -0.05f},
                                 {0.95f, 0.3f},
                                 {0.6f, 0.55f},
                                 {0, 0.65f},
                                 {-0.6f, 0.55f},
                                 {-0.95f, 0.3f}}));
  root.children.push_back(piece(c, "gds6", {3.75f, -2.7f, 0}, 0, {2.1f, 1.3f}, paintSpring,
                                {{-0.95f, 0.1f}, {0.95f, 0.1f}, {0.95f, 0.45f}, {-0.95f, 0.45f}}));

  root.children.push_back(button(c, "gdsa", "garden.adButton", paintAdButton));
  root.children.push_back(button(c, "gdsd", "garden.buyButton", paintBuyButton));
  root.children.push_back(sign(c, "gdsb", {-0.4f, 4.4f, 0}, {7.6f, 3.6f}, paintThrowHint));
  root.children.push_back(sign(c, "gdsc", {-0.4f, 4.4f, 0}, {7.6f, 3.6f}, paintHuntHint));
  root.children.push_back(sign(c, "gdse", {-0.4f, 4.4f, 0}, {7.6f, 3.0f}, paintAllWon));

  for (int k = 0; k < 3; ++k) {
    ObjectDesc target = pot(c, k);
    c.gz[k] = makeTemplate(target);
    root.children.push_back(std::move(target));
  }
  // The pots' rims, and the floor below the garden that keeps a landed figure from bouncing
  // back in (the battle's bottom wall would return it at full speed).
  const float rimH = kPotTop - kPotFloor + 0.3f;
  for (int k = 0; k < 4; ++k)
    root.children.push_back(wall("rim" + std::to_string(k),
                                 {-2.34f + 1.56f * k, kPotFloor - 0.3f + rimH / 2, 0},
                                 {kRimWidth, rimH}));
  root.children.push_back(wall("floor", {0, -10.05f, 0}, {10.8f, 0.7f}));
  // The soil's front edge: a figure that fell through lies half sunk in it.
  root.children.push_back(spriteObject("gdsf", {0, -9.33f, 0},
                                       p.add("garden.soilFront", {10.8f, 0.6f}, paintSoilFront),
                                       kFrontOrder));
  return root;
}

ObjectDesc makeFigure(Content& c) {
  ObjectDesc fig = spriteObject("mys", kStart, c.images[0], kFigureOrder);
  fig.tag = "keds";
  fig.collider.shape = Shape::Circle;
  fig.collider.radius = 0.5f;
  fig.collider.density = 1.5f;
  fig.collider.friction = 0.3f;
  fig.collider.restitution = 0.35f;
  fig.body.kind = BodyKind::Dynamic;
  fig.body.gravityScale = 0;  // waits in the air until the throw
  fig.body.bullet = true;     // fast throws must not pass through the thin pot rims
  fig.body.mass = 1;          // a wall's kick of r changes its velocity by r, as a battle ball's
  fig.behaviours.push_back([] { return std::make_unique<myz>(); });
  fig.children.push_back(spriteObject("mou0", {}, c.mouths[0], kFaceOrder));
  fig.children.push_back(spriteObject("eye0", {}, c.eyes[0], kFaceOrder));
  return fig;
}

void addMarks(Content& c) {
  for (int k = 0; k < kMarks; ++k) {
    ObjectDesc mark = spriteObject(
        "flr" + std::to_string(k), {},
        c.pictures.add("garden.mark" + std::to_string(k), {1.3f, 1.3f},
                       [k](cairo_t* cr, double w, double h) { paintFlowerMark(cr, w, h, k); }),
        kMarkOrder);
    mark.behaviours.push_back([] { return std::make_unique<Flex00>(); });
    c.flrs.push_back(makeTemplate(std::move(mark)));
  }
}

// The treasures as the garden shows them: a reveal piece above each revealed pot, and the
// award that rises away. Their heights follow the reveal row (trys), so each stands on the
// pots' rims.
void addTreasures(Content& c) {
  const float trys[kTreasures] = {-2.65f, -2.9f, -2.9f, -3.25f, -3.44f, -2.93f, -3.18f};
  const float widths[kTreasures] = {1.3f, 1.4f, 1.3f, 1.4f, 1.35f, 1.4f, 1.5f};
  for (int t = 0; t < kTreasures; ++t) {
    const float h = 2 * (trys[t] - kPotTop);
    ObjectDesc d = spriteObject(
        "treasure" + std::to_string(t), {},
        c.pictures.add("garden.treasure" + std::to_string(t), {widths[t], h},
                       [t](cairo_t* cr, double w, double h) { paintTreasure(cr, w, h, t); }),
        kTreasureOrder);
    d.tag = "locked";
    c.treasure[t] = makeTemplate(std::move(d));
  }
}

}  // namespace

void addGardenContent(Content& c) {
  c.garden0 = makeTemplate(makeGarden(c));
  c.mys = makeTemplate(makeFigure(c));
  addMarks(c);
  addTreasures(c);
  addMenuDisplays(c);
}

}  // namespace bp
