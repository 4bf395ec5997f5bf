// Physics through the scene: bodies follow their objects, contacts arrive after the step with
// post-bounce velocities, triggers stay silent, point tests see the shape under any transform.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene.h"

namespace bp {
namespace {

constexpr float kDt = 1.f / 60.f;

// A dynamic circle of radius 0.5. At density 1 its mass is pi * 0.25, about 0.785, which the
// impulse test relies on.
ObjectDesc ball(std::string name, Vec3 pos, float restitution = 0.f) {
  ObjectDesc d;
  d.name = std::move(name);
  d.pos = pos;
  d.collider.shape = Shape::Circle;
  d.collider.radius = 0.5f;
  d.collider.restitution = restitution;
  d.body.kind = BodyKind::Dynamic;
  return d;
}

// The body kind is left at its default, and the scene then gives the collider a static body.
ObjectDesc wall(std::string name, Vec3 pos, Vec2 size) {
  ObjectDesc d;
  d.name = std::move(name);
  d.pos = pos;
  d.collider.shape = Shape::Box;
  d.collider.size = size;
  return d;
}

struct Hit {
  Obj self, other;
  Vec2 point, velocity;
};

// Writes down every contact step, with the velocity its object has at that moment.
struct Probe : Behaviour {
  std::vector<Hit>* hits;
  // The list belongs to the fixture. The behaviour only points at it, so the list must outlive the
  // object.
  explicit Probe(std::vector<Hit>* h) : hits(h) {}
  void contact(Game&, Obj other, Vec2 p) override {
    hits->push_back({self(), other, p, self().velocity()});
  }
};

struct EnginePhysicsTest : ::testing::Test {
  Scene scene;
  alignas(16) unsigned char gameBytes[16] = {};
  Game& game = *reinterpret_cast<Game*>(gameBytes);
  std::vector<Hit> hits;

  Obj make(const ObjectDesc& d, bool probe = true) {
    Obj o = scene.instantiate(makeTemplate(d));
    if (probe) o.add<Probe>(&hits);
    return o;
  }
  // One frame in the order the tests count on: the physics step with its contact calls, then the
  // behaviours, then endFrame(), which removes destroyed objects.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      scene.stepPhysics(game, kDt);
      scene.updateBehaviours(game);
      scene.endFrame();
    }
  }
  // Steps until the first contact step (at most n frames); true if one came.
  bool stepsUntilHit(int n) {
    // The list is not cleared here. If an earlier contact is still in it, the function returns
    // true without stepping.
    for (int i = 0; i < n && hits.empty(); ++i) steps(1);
    return !hits.empty();
  }
  int hitsOf(Obj o) const {
    int n = 0;
    for (const Hit& h : hits) n += h.self == o;
    return n;
  }
};

TEST_F(EnginePhysicsTest, ContactsArriveAfterTheBounceAndGoToBothObjects) {
  scene.setGravity({0, 0});
  Obj b = make(ball("ball", {0, 0, 0}, 1.f));
  Obj w = make(wall("wall", {3, 0, 0}, {1, 10}));
  b.setVelocity({10, 0});
  // The ball's edge starts at 0.5 and the wall's face is at 2.5. The gap of 2 units at 10 per
  // second takes 0.2 seconds, about 12 frames.
  ASSERT_TRUE(stepsUntilHit(60));
  ASSERT_EQ(hits.size(), 2u);
  for (const Hit& h : hits) {
    EXPECT_NEAR(h.point.x, 2.5f, 0.05f);
    EXPECT_NEAR(h.point.y, 0.f, 0.05f);
  }
  EXPECT_EQ(hitsOf(b), 1);
  EXPECT_EQ(hitsOf(w), 1);
  for (const Hit& h : hits) {
    // Each side must be told about the other one, not about itself.
    EXPECT_EQ(h.other, h.self == b ? w : b);
    if (h.self == b) {
      EXPECT_NEAR(h.velocity.x, -10.f, 0.1f);  // already bounced
    }
  }
  // Half a second at -10 carries the ball about 5 units back, well clear of the wall, and no
  // second contact may be reported on the way.
  steps(30);
  EXPECT_EQ(hits.size(), 2u);  // a touch is reported once
  EXPECT_LT(b.pos().x, 0.f);
}

// Box2D makes the polygon fixture A of a polygon-circle contact; the scene hands the touch to
// the moving body first whatever the shapes.
TEST_F(EnginePhysicsTest, TheMovingBodyHearsATouchFirst) {
  scene.setGravity({0, 0});
  struct Case {
    Shape moving, still;
  };
  for (Case c : {Case{Shape::Circle, Shape::Box}, Case{Shape::Box, Shape::Circle},
                 Case{Shape::Circle, Shape::Polygon}, Case{Shape::Circle, Shape::Circle}}) {
    hits.clear();
    ObjectDesc m = ball("moving", {0, 0, 0}), s = wall("still", {3, 0, 0}, {1, 1});
    m.collider.shape = c.moving;
    s.collider.shape = c.still;
    s.collider.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Obj a = make(m), b = make(s);
    a.setVelocity({10, 0});
    ASSERT_TRUE(stepsUntilHit(60));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].self, a);
    EXPECT_EQ(hits[1].self, b);
    a.destroy();
    b.destroy();
    scene.endFrame();
  }
}

TEST_F(EnginePhysicsTest, TriggersAreSilentButAnswerPointTests) {
  scene.setGravity({0, 0});
  Obj b = make(ball("ball", {0, 0, 0}, 1.f));
  ObjectDesc gate = wall("gate", {3, 0, 0}, {1, 10});
  gate.collider.trigger = true;
  Obj g = make(gate);
  EXPECT_TRUE(g.trigger());
  // The gate reaches from x = 2.5 to 3.5 and from y = -5 to 5, so this point lies just inside its
  // corner.
  EXPECT_TRUE(g.containsPoint({3.4f, 4.9f}));
  b.setVelocity({10, 0});
  steps(60);
  EXPECT_TRUE(hits.empty());
  EXPECT_GT(b.pos().x, 5.f);  // went straight through

  // The same run again with the gate solid. The ball goes back to the start because it has already
  // passed the gate.
  g.setTrigger(false);
  b.setPos(Vec2{0, 0});
  b.setVelocity({10, 0});
  EXPECT_TRUE(stepsUntilHit(60));
}

TEST_F(EnginePhysicsTest, BodiesFallAndWriteBackKeepingZ) {
  Obj b = make(ball("ball", {1, 5, 3}));
  Obj w = make(wall("ledge", {1, 9, 2}, {1, 1}));
  EXPECT_TRUE(b.hasBody());
  EXPECT_TRUE(w.hasBody());  // a collider alone gets a static body
  // Half a second of fall at 9.81 would be about 1.25 units and 4.9 units per second, so the
  // limits below leave some room. The ledge hangs above the ball and out of its way.
  steps(30);
  EXPECT_LT(b.pos().y, 4.f);
  // Box2D knows only x and y, so writing the body's place back must leave z as it was.
  EXPECT_EQ(b.pos().z, 3.f);
  EXPECT_NEAR(b.pos().x, 1.f, 1e-5f);
  EXPECT_LT(b.velocity().y, -4.f);
  EXPECT_EQ(w.pos(), (Vec3{1, 9, 2}));
  EXPECT_EQ(w.velocity(), Vec2{});
  EXPECT_EQ(w.mass(), 0.f);
}

TEST_F(EnginePhysicsTest, ScaleRebuildsTheFixtures) {
  // Centre at -0.5 and height 1 put the top of the floor at y = 0, so a resting ball's height
  // equals its radius.
  make(wall("floor", {0, -0.5f, 0}, {20, 1}), false);
  Obj b = make(ball("ball", {0, 2, 0}), false);
  steps(180);
  EXPECT_NEAR(b.pos().y, 0.5f, 0.02f);
  // The resting ball grows from radius 0.5 to 1 and now overlaps the floor. It can come to rest at
  // y = 1 only if the fixture has really been rebuilt.
  b.setScale({2, 2});
  steps(180);
  EXPECT_NEAR(b.pos().y, 1.f, 0.02f);
  EXPECT_NEAR(b.mass(), std::numbers::pi * 1.0, 1e-3);  // radius 1, density 1
}

TEST_F(EnginePhysicsTest, SettingThePositionMovesTheBody) {
  scene.setGravity({0, 0});
  Obj b = make(ball("ball", {0, 0, 0}));
  // The body has to move along with the object. If it stayed at the origin, the next step would
  // write the old place back. From 5, one second at speed 1 ends at 6.
  b.setPos(Vec2{5, 5});
  b.setVelocity({1, 0});
  steps(60);
  EXPECT_NEAR(b.pos().x, 6.f, 1e-3f);
  EXPECT_NEAR(b.pos().y, 5.f, 1e-5f);
  // Angles on the object are in degrees while Box2D works in radians, so the value must survive
  // the way there and back.
  b.setRot(90);
  steps(1);
  EXPECT_NEAR(b.rot(), 90.f, 1e-3f);

  // A body below a parent is carried along when the parent moves.
  Obj holder = make(wall("holder", {0, 0, 0}, {1, 1}), false);
  // Without a body the holder is only a transform, so the kid can follow it only through the
  // parent link: 1 - 10 = -9.
  holder.removeBody();
  Obj kid = scene.instantiateChild(makeTemplate(ball("kid", {1, 0, 0})), holder);
  holder.setPos(Vec2{-10, 0});
  steps(1);
  EXPECT_NEAR(kid.pos().x, -9.f, 1e-4f);
}

TEST_F(EnginePhysicsTest, FrozenBodiesStayPutAndStaySolid) {
  Obj a = make(ball("a", {0, 3, 0}));
  // Kept to show that freezing does not change the mass that the object reports.
  const float massBefore = a.mass();
  a.freeze();
  Obj b = make(ball("b", {-3, 3, 0}, 1.f));
  b.setGravityScale(0);
  b.setVelocity({10, 0});
  // Both calls must have no effect on a frozen body. Gravity is still on in this test and must not
  // move it either.
  a.setVelocity({5, 5});
  a.addImpulse({5, 5});
  steps(120);
  EXPECT_NEAR(a.pos().x, 0.f, 1e-4f);
  EXPECT_NEAR(a.pos().y, 3.f, 1e-4f);
  EXPECT_EQ(a.velocity(), Vec2{});
  EXPECT_EQ(a.mass(), massBefore);
  EXPECT_TRUE(a.hasBody());
  // The ball weighs as much as the frozen one. Against a free ball of equal mass it would have
  // handed over its speed, so coming back at nearly 10 shows that the other did not give way.
  EXPECT_LT(b.velocity().x, -9.f);  // bounced off as from a wall
  EXPECT_EQ(hitsOf(a), 1);
  EXPECT_EQ(hitsOf(b), 1);
  // Moving a frozen object by hand still works, and it stays at the new place.
  a.setPos(Vec2{7, 7});
  steps(10);
  EXPECT_NEAR(a.pos().x, 7.f, 1e-4f);
  EXPECT_NEAR(a.pos().y, 7.f, 1e-4f);
}

TEST_F(EnginePhysicsTest, VelocityAndImpulsesActOnDynamicBodiesOnly) {
  scene.setGravity({0, 0});
  Obj b = make(ball("ball", {0, 0, 0}), false);
  const float m = b.mass();
  EXPECT_NEAR(m, std::numbers::pi * 0.25, 1e-4);
  b.addImpulse({2, 0});
  // The impulse is divided by the mass: 2 / 0.785 is about 2.55.
  EXPECT_NEAR(b.velocity().x, 2 / m, 1e-4f);  // at once, not after a step

  Obj s = make(wall("static", {5, 5, 0}, {1, 1}), false);
  s.setVelocity({3, 0});
  s.addImpulse({3, 0});
  Obj k = make(wall("kinematic", {-5, 5, 0}, {1, 1}), false);
  k.addBody({BodyKind::Kinematic});
  // Box2D itself would carry a kinematic body along at its velocity. Here only dynamic bodies
  // accept one, so k must not move.
  k.setVelocity({3, 0});
  steps(10);
  EXPECT_EQ(s.pos(), (Vec3{5, 5, 0}));
  EXPECT_EQ(k.pos(), (Vec3{-5, 5, 0}));
}

TEST_F(EnginePhysicsTest, ASetMassHoldsWhateverTheColliderAndScale) {
  scene.setGravity({0, 0});
  ObjectDesc d = ball("ball", {0, 0, 0});
  d.collider.density = 3;
  d.body.mass = 1;
  Obj b = make(d, false);
  EXPECT_FLOAT_EQ(b.mass(), 1.f);
  b.addImpulse({2.5f, -3});
  EXPECT_FLOAT_EQ(b.velocity().x, 2.5f);  // an impulse changes the velocity by itself
  EXPECT_FLOAT_EQ(b.velocity().y, -3.f);
  b.setScale({2, 2});
  EXPECT_FLOAT_EQ(b.mass(), 1.f);
  b.freeze();
  EXPECT_FLOAT_EQ(b.mass(), 1.f);
}

// A sideways pull rolls a ball on a rough floor at a pace set by its inertia over its mass:
// a ball of a set mass rolls as the same ball of its own mass does.
TEST_F(EnginePhysicsTest, ASetMassRollsAsItsShapeWould) {
  scene.setGravity({4, -10});
  std::vector<Obj> balls;
  for (float mass : {0.f, 5.f}) {
    const float y = balls.empty() ? 0.f : 10.f;
    ObjectDesc floor = wall("floor", {0, y - 0.5f, 0}, {200, 1});
    floor.collider.friction = 1;
    make(floor, false);
    ObjectDesc d = ball("ball", {0, y + 0.5f, 0});
    d.collider.friction = 1;
    d.body.mass = mass;
    balls.push_back(make(d, false));
  }
  steps(60);
  EXPECT_GT(balls[0].pos().x, 1.f);
  EXPECT_NEAR(balls[1].pos().x, balls[0].pos().x, 1e-3f);
  EXPECT_NEAR(balls[1].rot(), balls[0].rot(), 0.1f);
}

TEST_F(EnginePhysicsTest, AddAndRemoveBodies) {
  ObjectDesc plain;
  plain.name = "plain";
  plain.pos = {0, 10, 0};
  Obj p = make(plain, false);
  EXPECT_FALSE(p.hasBody());
  p.addBody({BodyKind::Dynamic});  // no collider: no fixture, but it falls
  EXPECT_TRUE(p.hasBody());
  steps(30);
  EXPECT_LT(p.pos().y, 9.f);

  Obj b = make(ball("ball", {0, 0, 0}), false);
  b.removeBody();
  EXPECT_FALSE(b.hasBody());
  EXPECT_EQ(b.velocity(), Vec2{});
  steps(30);
  // Without a body gravity has no hold on the object, so it stays exactly where it was.
  EXPECT_EQ(b.pos(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(b.containsPoint({0.4f, 0}));  // the collider still answers point tests
  b.setScale({2, 2});                       // nothing to rebuild
  EXPECT_FALSE(b.hasBody());
  // The new body starts from the object's present place and scale and falls again.
  b.addBody({BodyKind::Dynamic});
  steps(30);
  EXPECT_LT(b.pos().y, -1.f);
}

TEST_F(EnginePhysicsTest, DestroyedBodiesStayUntilEndFrame) {
  scene.setGravity({0, 0});
  Obj b = make(ball("ball", {0, 0, 0}, 1.f));
  Obj w = make(wall("wall", {3, 0, 0}, {1, 10}));
  b.setVelocity({10, 0});
  b.destroy();
  // Calls stepPhysics() alone, because steps() would run endFrame() and remove the ball before it
  // could reach the wall.
  for (int i = 0; i < 60 && hits.empty(); ++i) scene.stepPhysics(game, kDt);
  // Still in the world: it hit the wall, whose behaviours heard of it; its own did not.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].self, w);
  EXPECT_EQ(hits[0].other, b);
  EXPECT_TRUE(hits[0].other.pending());
  scene.endFrame();
  EXPECT_FALSE(b);
  steps(10);
  // Only the wall is left: the ball was really deleted and not just hidden.
  EXPECT_EQ(scene.liveCount(), 1u);
}

// On each touch: destroys the other object, makes a fresh ball and takes its own body away.
struct Wrecker : Behaviour {
  Scene* scene;
  Template spawn;
  int contacts = 0;
  // The scene is borrowed and must outlive the behaviour. The template is kept by value for use in
  // later contacts.
  Wrecker(Scene* s, Template t) : scene(s), spawn(std::move(t)) {}
  void contact(Game&, Obj other, Vec2 p) override {
    ++contacts;
    // destroy() only marks the object, while removeBody() takes its body out of the world at once.
    // The other contacts of the same step must still arrive after that.
    other.destroy();
    other.removeBody();
    Obj fresh = scene->instantiate(spawn);
    // Placed 5 units left of the touch point, near x = -2.5, and moving away, so that the new ball
    // does not hit anything and the count stays at four.
    fresh.setPos(Vec2{p.x - 5, p.y});
    fresh.setVelocity({-1, 0});
    self().removeBody();
  }
};

TEST_F(EnginePhysicsTest, ContactStepsMayChangeTheWorldFreely) {
  scene.setGravity({0, 0});
  std::vector<Obj> balls;
  for (int i = 0; i < 4; ++i) {
    // The balls stand at y = 0, 2, 4 and 6, two apart with a diameter of 1, so they do not touch.
    // The wall reaches from -2 to 8 and catches them all.
    Obj b = make(ball("ball", {0, 2.f * i, 0}, 1.f));
    b.setVelocity({10, 0});
    balls.push_back(b);
  }
  Obj w = make(wall("wall", {3, 3, 0}, {1, 10}));
  auto* wrecker = w.add<Wrecker>(&scene, makeTemplate(ball("spawned", {0, 0, 0})));
  ASSERT_TRUE(stepsUntilHit(60));
  // The wall loses its body during the first of the four calls, and the other three are still
  // delivered.
  EXPECT_EQ(wrecker->contacts, 4);  // all four hit in the same step
  EXPECT_FALSE(w.hasBody());
  steps(30);
  for (Obj b : balls) EXPECT_FALSE(b);
  std::vector<ObjectInfo> rows;
  scene.dump(rows, "spawned");
  EXPECT_EQ(rows.size(), 4u);
}

TEST_F(EnginePhysicsTest, PointTestsUnderScaleAndRotation) {
  ObjectDesc circle = wall("circle", {10, 0, 0}, {});
  circle.collider.shape = Shape::Circle;
  circle.collider.radius = 1;
  // The offset is scaled to (2, 0), turned by 90 degrees to (0, 2) and added to the position,
  // which gives the centre (10, 2).
  circle.collider.offset = {1, 0};
  circle.rot = 90;
  circle.scale = {2, 2};  // centre (10, 2), radius 2

  // Scaling comes before turning: 2 by 1 becomes 2 by 3, and the quarter turn makes it 3 wide and
  // 2 high.
  ObjectDesc box = wall("box", {0, 0, 0}, {2, 1});
  box.rot = 90;
  box.scale = {1, 3};  // |x| <= 1.5, |y| <= 1
  box.collider.trigger = true;

  ObjectDesc ell = wall("ell", {0, 20, 0}, {});
  ell.collider.shape = Shape::Polygon;
  // An L whose upper right quarter is missing. Mirrored, it spans x = -2 to 0, and the gap lies
  // where x is below -1 and y above 21. So (-1.5, 21.5) is outside, though it is within the
  // bounding box.
  ell.collider.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave
  ell.scale = {-1, 1};                                                     // mirrored

  Obj c = make(circle, false), b = make(box, false), l = make(ell, false);
  struct Case {
    Obj obj;
    Vec2 p;
    bool inside;
  };
  const Case cases[] = {
      {c, {10, 3.9f}, true},     {c, {10, 4.1f}, false},     {c, {11.9f, 2}, true},
      {c, {12.1f, 2}, false},    {c, {10, -0.1f}, false},    {b, {1.4f, 0.9f}, true},
      {b, {-1.4f, -0.9f}, true}, {b, {1.6f, 0}, false},      {b, {0, 1.1f}, false},
      {l, {-0.5f, 21.5f}, true}, {l, {-1.5f, 21.5f}, false}, {l, {-1.5f, 20.5f}, true},
      {l, {0.5f, 20.5f}, false}, {l, {-2.5f, 20.5f}, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.obj.containsPoint(k.p), k.inside) << k.obj.name() << " " << k.p.x << "," << k.p.y;
  EXPECT_EQ(c.shape(), Shape::Circle);
  EXPECT_EQ(l.shape(), Shape::Polygon);
}

TEST_F(EnginePhysicsTest, LongOutlinesCollideAllRound) {
  // Twelve corners, more than one Box2D polygon holds; the flat bottom edge is made of the
  // last corners. The ball rises against it.
  scene.setGravity({0, 9.81f});
  ObjectDesc rock = wall("rock", {0, 0, 0}, {});
  rock.collider.shape = Shape::Polygon;
  for (int k = 0; k < 12; ++k) {
    // Corners stand at 15, 45, up to 345 degrees on a circle of radius 2. Those at 255 and 285
    // degrees, k = 8 and 9, form the flat bottom edge.
    double a = (15 + 30 * k) * std::numbers::pi / 180;
    rock.collider.points.push_back(
        {2 * static_cast<float>(std::cos(a)), 2 * static_cast<float>(std::sin(a))});
  }
  Obj b = make(ball("ball", {0, -4, 0}), false);
  make(rock, false);
  steps(180);
  // The bottom edge lies at -2 * cos(15 degrees), about -1.93. The ball is stopped half a unit
  // below it, near -2.43. If the outline were cut off after its first corners, the ball would rise
  // further.
  EXPECT_NEAR(b.pos().y, -2 * std::cos(std::numbers::pi / 12) - 0.5, 0.02);
}

TEST_F(EnginePhysicsTest, DegenerateShapesDoNotUpsetBox2D) {
  ObjectDesc flat = ball("flat", {0, 0, 0});
  flat.collider.shape = Shape::Polygon;
  // Three points on one line enclose no area, so Box2D cannot make a polygon of them.
  flat.collider.points = {{0, 0}, {1, 1}, {2, 2}};  // collinear
  ObjectDesc tiny = ball("tiny", {3, 0, 0});
  tiny.scale = {0, 0};
  ObjectDesc box = wall("box", {6, 0, 0}, {0, 0});
  box.body.kind = BodyKind::Dynamic;
  Obj a = make(flat, false), b = make(tiny, false), c = make(box, false);
  steps(5);
  // The second round makes shapes collapse on bodies that already exist, through a tiny, a zero
  // and a mirrored flat scale, so the rebuilding of fixtures is tried as well.
  b.setScale({1e-6f, 1e-6f});
  c.setScale({0, 3});
  a.setScale({-3, 0});
  steps(5);
  // An object keeps its body even if its shape is too small to collide.
  EXPECT_TRUE(a.hasBody() && b.hasBody() && c.hasBody());
  EXPECT_FALSE(b.containsPoint({3, 0}));  // no size, no inside
}

TEST_F(EnginePhysicsTest, StaticChildCollidersRideOnMovingParents) {
  scene.setGravity({0, 0});
  Obj carrier = make(ball("carrier", {0, 0, 0}), false);
  // The blade has a collider but asks for no moving body, so only its parent's motion can bring it
  // to the target.
  Obj blade = scene.instantiateChild(makeTemplate(wall("blade", {2, 0, 0}, {1, 1})), carrier, {});
  Obj target = make(ball("target", {6, 0, 0}));
  carrier.setVelocity({5, 0});
  // The blade's front edge starts at 2.5 and the target's near side is at 5.5. Three units at 5
  // per second take about 36 frames, well within the 120.
  ASSERT_TRUE(stepsUntilHit(120));
  // Only the target writes contacts down, so the first entry must be the target's, with the blade
  // and not the carrier as the other side.
  EXPECT_EQ(hits[0].self, target);
  EXPECT_EQ(hits[0].other, blade);
  EXPECT_NEAR(blade.pos().x, carrier.pos().x + 2, 1e-4f);
}

}  // namespace
}  // namespace bp
