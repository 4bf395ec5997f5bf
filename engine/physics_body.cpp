// Rigid bodies: one Box2D body per object with a body or a collider (a collider alone gets a
// static body). The body sits at the object's world position and rotation; its fixtures are
// the collider scaled by the object's world scale. Box2D asserts on degenerate shapes, so
// shapes are clamped to a minimum size before they reach it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene_impl.h"

namespace bp {

namespace {

constexpr float kDegToRad = static_cast<float>(std::numbers::pi / 180.0);
// Below this, Box2D welds polygon corners together (and asserts on what is left).
constexpr float kMinExtent = 2 * b2_linearSlop;

b2BodyType bodyType(BodyKind k) {
  switch (k) {
    case BodyKind::Dynamic:
      return b2_dynamicBody;
    case BodyKind::Kinematic:
      return b2_kinematicBody;
    default:
      return b2_staticBody;
  }
}

// Twice the signed area; zero for collinear or repeated points.
float area2(const b2Vec2* p, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
  return a;
}

bool wellFormed(const b2Vec2* p, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (b2DistanceSquared(p[i], p[j]) < kMinExtent * kMinExtent) return false;
  return std::abs(area2(p, n)) > kMinExtent * kMinExtent;
}

}  // namespace

void Scene::Impl::createBody(Data& d) {
  if (d.body) destroyBody(d);
  b2BodyDef def;
  def.type = bodyType(d.bodyDesc.kind);
  WorldXf w = worldOf(d);
  def.position.Set(static_cast<float>(w.x), static_cast<float>(w.y));
  def.angle = static_cast<float>(w.rot) * kDegToRad;
  def.gravityScale = d.bodyDesc.gravityScale;
  def.linearDamping = d.bodyDesc.linearDamping;
  def.fixedRotation = d.bodyDesc.fixedRotation;
  def.bullet = d.bodyDesc.bullet;
  def.userData.pointer = d.id;
  d.body = world.CreateBody(&def);
  countBodies(d.parent, 1);
  d.bodyPos = def.position;
  d.bodyAngle = def.angle;
  d.frozen = false;
  buildFixtures(d, w);
  bodiedDirty = true;
}

void Scene::Impl::destroyBody(Data& d) {
  if (!d.body) return;
  world.DestroyBody(d.body);
  d.body = nullptr;
  countBodies(d.parent, -1);
  d.frozen = false;
  bodiedDirty = true;
}

void Scene::Impl::buildFixtures(Data& d, const WorldXf& w) {
  b2Body* body = d.body;
  while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
  const ColliderDesc& c = d.collider;
  const auto sx = static_cast<float>(w.sx), sy = static_cast<float>(w.sy);
  b2FixtureDef def;
  def.density = c.density;
  def.friction = c.friction;
  def.restitution = c.restitution;
  def.restitutionThreshold = c.restitutionThreshold;
  def.isSensor = c.trigger;
  def.userData.pointer = d.id;
  const b2Vec2 centre(c.offset.x * sx, c.offset.y * sy);

  if (c.shape == Shape::Circle) {
    b2CircleShape s;
    s.m_p = centre;
    s.m_radius = std::max(std::abs(c.radius) * std::max(std::abs(sx), std::abs(sy)), kMinExtent);
    def.shape = &s;
    body->CreateFixture(&def);
  } else if (c.shape == Shape::Box) {
    b2PolygonShape s;
    s.SetAsBox(std::max(std::abs(c.size.x * sx) / 2, kMinExtent),
               std::max(std::abs(c.size.y * sy) / 2, kMinExtent), centre, 0);
    def.shape = &s;
    body->CreateFixture(&def);
  } else if (c.shape == Shape::Polygon && c.points.size() >= 3) {
    // Box2D takes at most 8 corners: a longer convex outline goes in as a fan of pieces that
    // share corner 0. Pieces too small for Box2D are left out.
    const int n = static_cast<int>(c.points.size());
    for (int first = 1; first + 1 < n; first += b2_maxPolygonVertices - 2) {
      b2Vec2 v[b2_maxPolygonVertices];
      int k = 0;
      v[k++] = b2Vec2((c.points[0].x + c.offset.x) * sx, (c.points[0].y + c.offset.y) * sy);
      for (int i = first; i < n && k < b2_maxPolygonVertices; ++i)
        v[k++] = b2Vec2((c.points[i].x + c.offset.x) * sx, (c.points[i].y + c.offset.y) * sy);
      if (k < 3 || !wellFormed(v, k)) continue;
      b2PolygonShape s;
      s.Set(v, k);
      def.shape = &s;
      body->CreateFixture(&def);
    }
  }
  // A set mass: the inertia goes with it, so the body turns and rolls as its shape would.
  if (body->GetType() == b2_dynamicBody && d.bodyDesc.mass > 0) {
    b2MassData m;
    body->GetMassData(&m);
    m.I = m.mass > 0 ? m.I * d.bodyDesc.mass / m.mass : 0;
    m.mass = d.bodyDesc.mass;
    body->SetMassData(&m);
  }
  // Box2D leaves a dynamic body without fixtures (or of density 0) at mass 0, which gravity
  // does not move.
  if (body->GetType() == b2_dynamicBody && body->GetMass() <= 0) {
    b2MassData unit{1.f, b2Vec2_zero, 0.f};
    body->SetMassData(&unit);
  }
  if (d.frozen) applyFreeze(d);  // new fixtures reset the mass
}

void Scene::Impl::placeBody(Data& d, const WorldXf& w) {
  b2Vec2 p(static_cast<float>(w.x), static_cast<float>(w.y));
  float a = static_cast<float>(w.rot) * kDegToRad;
  if (p == d.bodyPos && a == d.bodyAngle) return;
  d.body->SetTransform(p, a);
  d.body->SetAwake(true);
  d.bodyPos = p;
  d.bodyAngle = a;
  if (d.body->GetType() == b2_staticBody) wakeAround(*d.body);
}

// Box2D does not update contacts between a static body and a sleeping one, so a static
// collider moved onto a resting ball would pass into it unnoticed: wake what it now covers.
void Scene::Impl::wakeAround(b2Body& body) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor())
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
        world.QueryAABB(&waker, f->GetAABB(i));
}

// A frozen body stays dynamic, so that contacts with it persist and are not reported again,
// but it is so heavy that nothing moves it, and each step puts it back where it was.
void Scene::Impl::applyFreeze(Data& d) {
  b2Body* b = d.body;
  if (!d.frozen) {
    d.frozen = true;
    d.frozenMass = b->GetMass();
  }
  b->SetFixedRotation(true);  // resets the mass: set it after
  b->SetGravityScale(0);
  b->SetLinearVelocity(b2Vec2_zero);
  b->SetAngularVelocity(0);
  if (b->GetType() != b2_dynamicBody) return;
  b2MassData m;
  b->GetMassData(&m);
  m.mass = 1e9f;
  m.I = 0;
  b->SetMassData(&m);
}

void Scene::setGravity(Vec2 g) {
  impl_->world.SetGravity(b2Vec2(g.x, g.y));
}

bool Obj::hasBody() const {
  Data* d = data();
  return d && d->body;
}

Vec2 Obj::velocity() const {
  Data* d = data();
  if (!d || !d->body || d->frozen) return {};
  b2Vec2 v = d->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Obj::setVelocity(Vec2 v) {
  Data* d = data();
  if (!d || !d->body || d->frozen || d->body->GetType() != b2_dynamicBody) return;
  d->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Obj::addImpulse(Vec2 impulse) {
  Data* d = data();
  if (!d || !d->body || d->frozen || d->body->GetType() != b2_dynamicBody) return;
  d->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

float Obj::mass() const {
  Data* d = data();
  if (!d || !d->body) return 0;
  return d->frozen ? d->frozenMass : d->body->GetMass();
}

void Obj::setGravityScale(float g) {
  Data* d = data();
  if (!d) return;
  d->bodyDesc.gravityScale = g;
  if (d->body && !d->frozen) d->body->SetGravityScale(g);
}

void Obj::freeze() {
  Data* d = data();
  if (!d || !d->body || d->body->GetType() == b2_staticBody) return;
  scene_->impl_->applyFreeze(*d);
}

void Obj::addBody(const BodyDesc& body) {
  Data* d = data();
  if (!d) return;
  d->bodyDesc = body;
  scene_->impl_->destroyBody(*d);
  if (body.kind != BodyKind::None || d->collider.shape != Shape::None)
    scene_->impl_->createBody(*d);
}

void Obj::removeBody() {
  Data* d = data();
  if (!d) return;
  d->bodyDesc.kind = BodyKind::None;
  scene_->impl_->destroyBody(*d);
}

}  // namespace bp
