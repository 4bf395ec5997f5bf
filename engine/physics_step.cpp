// The physics step. Box2D's contact listener only records new touches; they are handed to the
// behaviours after the step, when the world is unlocked and velocities are the post-bounce
// ones, so a contact step may create, destroy or change bodies freely.
//
// Who hears a touch first is ours to choose, not Box2D's: it makes the polygon fixture A of
// every polygon-circle contact, so its order would let a wall kick a ball and the ball's own
// speed rule then take the kick back in the same touch. The moving body goes first; what the
// object it met does to it then lasts until its next touch.
#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/scene_impl.h"

namespace bp {

namespace {
constexpr double kRadToDeg = 180.0 / std::numbers::pi;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  auto a = static_cast<uint32_t>(ba->GetUserData().pointer);
  auto b = static_cast<uint32_t>(bb->GetUserData().pointer);
  if (!impl_.get(a) || !impl_.get(b)) return;
  // Two moving bodies (or two still ones) keep Box2D's order: neither acts on the other's body.
  if (ba->GetType() != b2_dynamicBody && bb->GetType() == b2_dynamicBody) {
    std::swap(a, b);
    std::swap(ba, bb);
  }

  b2Vec2 p = 0.5f * (ba->GetPosition() + bb->GetPosition());
  if (int n = contact->GetManifold()->pointCount; n > 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    p = wm.points[0];
    if (n == 2) p = 0.5f * (wm.points[0] + wm.points[1]);
  }
  impl_.touches.push_back({a, impl_.slots[a].gen, b, impl_.slots[b].gen, Vec2{p.x, p.y}});
}

void Scene::stepPhysics(Game& g, float dt) {
  Impl& I = *impl_;
  if (I.stepping) return;  // a contact step asked for another step: not while dispatching
  I.stepping = true;
  I.touches.clear();
  I.world.Step(dt, 8, 3);
  I.syncFromBodies();
  ++I.busy;
  for (const Touch& t : I.touches) {
    I.dispatchContact(g, t.a, t.genA, Obj(this, t.b, t.genB), t.point);
    I.dispatchContact(g, t.b, t.genB, Obj(this, t.a, t.genA), t.point);
  }
  --I.busy;
  I.stepping = false;
}

void Scene::Impl::refreshBodied() {
  if (!bodiedDirty) return;
  bodiedDirty = false;
  bodied.clear();
  for (const Slot& s : slots)
    if (s.data && s.data->body) bodied.push_back(s.data->id);
  // Parents first, so a child written back from its body sees its parent's new place.
  std::sort(bodied.begin(), bodied.end(), [this](uint32_t a, uint32_t b) {
    const Data &da = *get(a), &db = *get(b);
    int ka = depth(da), kb = depth(db);
    return ka != kb ? ka < kb : da.serial < db.serial;
  });
}

void Scene::Impl::syncFromBodies() {
  refreshBodied();
  for (uint32_t id : bodied) {
    Data* d = get(id);
    if (!d || !d->body) continue;
    b2Body* b = d->body;
    if (b->GetType() == b2_staticBody) continue;
    b2Vec2 p = b->GetPosition();
    float a = b->GetAngle();
    bool moved = p != d->bodyPos || a != d->bodyAngle;
    if (d->frozen) {
      b->SetLinearVelocity(b2Vec2_zero);
      b->SetAngularVelocity(0);
      if (moved) b->SetTransform(d->bodyPos, d->bodyAngle);
      continue;
    }
    if (!moved && !d->resync) continue;
    d->resync = false;
    double xy[2] = {p.x, p.y}, rot = a * kRadToDeg;
    setWorld(*d, xy, nullptr, &rot);
    d->bodyPos = p;
    d->bodyAngle = a;
    if (d->bodiedBelow > 0) followParent(*d);
  }
}

// After d moved with its body: static and frozen bodies below it are carried along; moving
// ones are rewritten from their own bodies later in the same pass.
void Scene::Impl::followParent(Data& d) {
  for (uint32_t c : d.children) {
    Data* cd = get(c);
    if (!cd || (!cd->body && cd->bodiedBelow == 0)) continue;
    if (cd->body) {
      if (cd->body->GetType() == b2_staticBody || cd->frozen)
        placeBody(*cd, worldOf(*cd));
      else
        cd->resync = true;
    }
    followParent(*cd);
  }
}

}  // namespace bp
