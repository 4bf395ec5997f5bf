// Transforms. An object's world transform is its parent's world transform composed with its
// local one: world position = parent position + R(parent rotation) · (parent scale ∘ local
// position); rotations add, scales multiply componentwise, z adds. Setting a world value
// solves the same relation for the local one.
#include <cmath>
#include <numbers>

#include "engine/scene_impl.h"

namespace bp {

void cosSinDegrees(double deg, double& c, double& s) {
  // Quarter turns come out exact, so layouts built of right angles do not pick up round-off.
  double q = deg / 90.0;
  if (q == std::floor(q) && std::abs(q) < 1e9) {
    static constexpr double kC[4] = {1, 0, -1, 0}, kS[4] = {0, 1, 0, -1};
    int i = static_cast<int>(std::fmod(q, 4.0));
    if (i < 0) i += 4;
    c = kC[i];
    s = kS[i];
    return;
  }
  double r = deg * (std::numbers::pi / 180.0);
  c = std::cos(r);
  s = std::sin(r);
}

void WorldXf::apply(double lx, double ly, double& wx, double& wy) const {
  lx *= sx;
  ly *= sy;
  wx = x + c * lx - s * ly;
  wy = y + s * lx + c * ly;
}

void WorldXf::invert(double wx, double wy, double& lx, double& ly) const {
  double dx = wx - x, dy = wy - y;
  double rx = c * dx + s * dy, ry = -s * dx + c * dy;
  lx = sx != 0 ? rx / sx : 0;
  ly = sy != 0 ? ry / sy : 0;
}

WorldXf WorldXf::child(Vec3 pos, float r, Vec2 scale) const {
  WorldXf w;
  apply(pos.x, pos.y, w.x, w.y);
  w.z = z + pos.z;
  w.rot = rot + r;
  w.sx = sx * scale.x;
  w.sy = sy * scale.y;
  cosSinDegrees(w.rot, w.c, w.s);
  return w;
}

WorldXf Scene::Impl::parentWorldOf(const Data& d) const {
  const Data* p = get(d.parent);
  return p ? worldOf(*p) : WorldXf{};
}

WorldXf Scene::Impl::worldOf(const Data& d) const {
  return parentWorldOf(d).child(d.pos, d.rot, d.scale);
}

// Sets any of the world position (x, y), world z and world rotation through the parent.
void Scene::Impl::setWorld(Data& d, const double* pos, const double* z, const double* rot) {
  WorldXf p = parentWorldOf(d);
  if (pos) {
    double lx, ly;
    p.invert(pos[0], pos[1], lx, ly);
    d.pos.x = static_cast<float>(lx);
    d.pos.y = static_cast<float>(ly);
  }
  if (z) d.pos.z = static_cast<float>(*z - p.z);
  if (rot) d.rot = static_cast<float>(*rot - p.rot);
}

// Keeps the bodies of d and its descendants on their objects after a transform change.
void Scene::Impl::transformChanged(Data& d, bool rescaled) {
  if (d.body) {
    WorldXf w = worldOf(d);
    if (rescaled) buildFixtures(d, w);
    placeBody(d, w);
  }
  for (uint32_t c : d.children)
    if (Data* cd = get(c); cd && (cd->body || cd->bodiedBelow > 0)) transformChanged(*cd, rescaled);
}

Vec3 Obj::pos() const {
  Data* d = data();
  if (!d) return {};
  WorldXf w = scene_->impl_->worldOf(*d);
  return {static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(w.z)};
}

void Obj::setPos(Vec3 p) {
  Data* d = data();
  if (!d) return;
  double xy[2] = {p.x, p.y}, z = p.z;
  scene_->impl_->setWorld(*d, xy, &z, nullptr);
  scene_->impl_->transformChanged(*d, false);
}

void Obj::setPos(Vec2 p) {
  Data* d = data();
  if (!d) return;
  double xy[2] = {p.x, p.y};
  scene_->impl_->setWorld(*d, xy, nullptr, nullptr);
  scene_->impl_->transformChanged(*d, false);
}

float Obj::rot() const {
  Data* d = data();
  return d ? static_cast<float>(scene_->impl_->worldOf(*d).rot) : 0.f;
}

void Obj::setRot(float degrees) {
  Data* d = data();
  if (!d) return;
  double r = degrees;
  scene_->impl_->setWorld(*d, nullptr, nullptr, &r);
  scene_->impl_->transformChanged(*d, false);
}

Vec3 Obj::localPos() const {
  Data* d = data();
  return d ? d->pos : Vec3{};
}

void Obj::setLocalPos(Vec3 p) {
  Data* d = data();
  if (!d) return;
  d->pos = p;
  scene_->impl_->transformChanged(*d, false);
}

Vec2 Obj::scale() const {
  Data* d = data();
  return d ? d->scale : Vec2{};
}

void Obj::setScale(Vec2 s) {
  Data* d = data();
  if (!d) return;
  d->scale = s;
  scene_->impl_->transformChanged(*d, true);
}

void Obj::setParent(Obj p) {
  Data* d = data();
  if (!d) return;
  Scene::Impl& I = *scene_->impl_;
  Data* np = p.scene_ == scene_ ? p.data() : nullptr;
  // A parent of its own ancestor would make a loop: refuse, the object stays where it is.
  if (np && I.isAncestor(d->id, np->id)) return;
  if (np && np->id == d->parent) return;
  if (!np && d->parent == kNoId) return;

  WorldXf w = I.worldOf(*d);
  I.unlink(*d);
  I.link(*d, np ? np->id : kNoId);
  WorldXf pw = I.parentWorldOf(*d);
  double lx, ly;
  pw.invert(w.x, w.y, lx, ly);
  d->pos = {static_cast<float>(lx), static_cast<float>(ly), static_cast<float>(w.z - pw.z)};
  d->rot = static_cast<float>(w.rot - pw.rot);
  d->scale = {static_cast<float>(pw.sx != 0 ? w.sx / pw.sx : w.sx),
              static_cast<float>(pw.sy != 0 ? w.sy / pw.sy : w.sy)};
  I.bodiedDirty = true;
  I.transformChanged(*d, false);
}

}  // namespace bp
