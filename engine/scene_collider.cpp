// Colliders answer point tests in the object's own space: the world point goes through the
// inverse of the object's world transform, then meets the unscaled shape.
#include <cmath>

#include "engine/scene_impl.h"

namespace bp {

namespace {

// Crossing test: counts edges crossed by a ray to +x. Right for concave outlines too.
bool insidePolygon(const std::vector<Vec2>& pts, Vec2 off, double x, double y) {
  bool in = false;
  size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = pts[i].x + off.x, yi = pts[i].y + off.y;
    double xj = pts[j].x + off.x, yj = pts[j].y + off.y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

}  // namespace

bool Obj::hasCollider() const {
  Data* d = data();
  return d && d->collider.shape != Shape::None;
}

Shape Obj::shape() const {
  Data* d = data();
  return d ? d->collider.shape : Shape::None;
}

bool Obj::containsPoint(Vec2 world) const {
  Data* d = data();
  if (!d || d->collider.shape == Shape::None) return false;
  WorldXf w = scene_->impl_->worldOf(*d);
  if (w.sx == 0 || w.sy == 0) return false;
  double x, y;
  w.invert(world.x, world.y, x, y);
  const ColliderDesc& c = d->collider;
  double dx = x - c.offset.x, dy = y - c.offset.y;
  switch (c.shape) {
    case Shape::Circle:
      return dx * dx + dy * dy <= static_cast<double>(c.radius) * c.radius;
    case Shape::Box:
      return std::abs(dx) <= c.size.x / 2.0 && std::abs(dy) <= c.size.y / 2.0;
    case Shape::Polygon:
      return c.points.size() >= 3 && insidePolygon(c.points, c.offset, x, y);
    default:
      return false;
  }
}

bool Obj::trigger() const {
  Data* d = data();
  return d && d->collider.trigger;
}

void Obj::setTrigger(bool on) {
  Data* d = data();
  if (!d) return;
  d->collider.trigger = on;
  if (d->body)
    for (b2Fixture* f = d->body->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
}

}  // namespace bp
