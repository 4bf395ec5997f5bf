// Small object descriptions every content file builds its templates from.
#pragma once

#include <string>
#include <utility>

#include "engine/scene.h"

namespace bp {

// A plain sprite object description.
inline ObjectDesc spriteObject(std::string name, Vec3 pos, Picture pic, int order) {
  ObjectDesc d;
  d.name = std::move(name);
  d.pos = pos;
  d.sprite = SpriteDesc{pic, order, {}};
  return d;
}

// Colliders of buttons and other tap targets: triggers answer point tests but take no part in
// the physics, so nothing bounces off them.
inline ColliderDesc tapCircle(float radius, Vec2 offset = {}) {
  ColliderDesc c;
  c.shape = Shape::Circle;
  c.radius = radius;
  c.offset = offset;
  c.trigger = true;
  return c;
}

inline ColliderDesc tapBox(Vec2 size) {
  ColliderDesc c;
  c.shape = Shape::Box;
  c.size = size;
  c.trigger = true;
  return c;
}

}  // namespace bp
