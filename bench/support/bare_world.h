// A bare Box2D world holding the same bodies as a battle at this moment: the four walls, the
// pot and every figure ball, each with its template's collider and body settings, at the
// object's place, scale and velocity. Stepping it alone is what the physics of the battle
// costs without the game around it.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game.h"

namespace bp::bench {

class BareWorld {
 public:
  explicit BareWorld(Game& g) {
    const Content& c = *g.content;
    std::vector<ObjectInfo> objects;
    g.scene.dump(objects);
    for (const ObjectInfo& o : objects) {
      if (!o.obj.hasBody()) continue;
      ++sceneBodies_;
      const std::string& name = o.obj.name();
      const ObjectDesc* desc = nullptr;
      if (name == "flor") desc = c.florx[0].get();
      if (name.rfind("boys", 0) == 0) desc = c.bal1.get();
      for (const Template& t : c.initialScene)
        if (t && t->name == name && t->collider.shape != Shape::None) desc = t.get();
      if (desc) add(*desc, o.obj);
    }
  }
  void step() { world_.Step(Game::kDt, 8, 3); }
  // Bodies copied, and bodies in the scene (equal when every body was matched to its template).
  int bodies() const { return world_.GetBodyCount(); }
  int sceneBodies() const { return sceneBodies_; }

 private:
  void add(const ObjectDesc& d, Obj o) {
    b2BodyDef def;
    switch (d.body.kind) {
      case BodyKind::Dynamic:
        def.type = b2_dynamicBody;
        break;
      case BodyKind::Kinematic:
        def.type = b2_kinematicBody;
        break;
      default:
        def.type = b2_staticBody;
        break;
    }
    const Vec3 p = o.pos();
    const Vec2 v = o.velocity();
    def.position.Set(p.x, p.y);
    def.angle = o.rot() * static_cast<float>(M_PI / 180);
    def.linearVelocity.Set(v.x, v.y);
    def.gravityScale = d.body.gravityScale;
    def.linearDamping = d.body.linearDamping;
    def.fixedRotation = d.body.fixedRotation;
    def.bullet = d.body.bullet;
    b2Body* b = world_.CreateBody(&def);

    const ColliderDesc& cd = d.collider;
    const Vec2 s = o.scale();
    b2FixtureDef f;
    f.density = cd.density;
    f.friction = cd.friction;
    f.restitution = cd.restitution;
    f.restitutionThreshold = cd.restitutionThreshold;
    f.isSensor = cd.trigger;
    const b2Vec2 centre(cd.offset.x * s.x, cd.offset.y * s.y);
    if (cd.shape == Shape::Circle) {
      b2CircleShape c;
      c.m_p = centre;
      c.m_radius = cd.radius * std::max(std::fabs(s.x), std::fabs(s.y));
      f.shape = &c;
      b->CreateFixture(&f);
    } else if (cd.shape == Shape::Box) {
      b2PolygonShape box;
      box.SetAsBox(std::fabs(cd.size.x * s.x) / 2, std::fabs(cd.size.y * s.y) / 2, centre, 0);
      f.shape = &box;
      b->CreateFixture(&f);
    } else if (cd.shape == Shape::Polygon && cd.points.size() >= 3 &&
               cd.points.size() <= b2_maxPolygonVertices) {
      std::vector<b2Vec2> pts;
      for (Vec2 q : cd.points)
        pts.emplace_back((q.x + cd.offset.x) * s.x, (q.y + cd.offset.y) * s.y);
      b2PolygonShape poly;
      poly.Set(pts.data(), static_cast<int>(pts.size()));
      f.shape = &poly;
      b->CreateFixture(&f);
    }
  }

  b2World world_{b2Vec2(0, -9.81f)};
  int sceneBodies_ = 0;
};

}  // namespace bp::bench
