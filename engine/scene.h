// The scene graph: objects made from templates, found by name, path or tag, carrying sprites,
// colliders, rigid bodies and behaviours. Physics is Box2D underneath (see scene.cpp).
//
// Rules every caller can rely on:
// - An Obj is a handle. It reads as none (false) once its object is gone; every operation on a
//   none handle does nothing and every query returns a neutral value (0, empty, false).
// - destroy() is deferred to endFrame(); until then the object is alive, still found by name,
//   and pending() is true. Lookups prefer objects that are not pending, the newest first.
// - Making an object a child keeps its world position, rotation and scale.
// - Colour, alpha and draw order belong to each sprite alone; they do not pass to children.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace bp {

struct Game;  // the game that owns the scene; passed through to behaviours untouched
class Scene;
class Behaviour;

// A picture is an index into the picture registry (engine/pictures.h); -1 is no picture.
using Picture = int;
constexpr Picture kNoPicture = -1;

enum class Shape { None, Circle, Box, Polygon };

struct ColliderDesc {
  Shape shape = Shape::None;
  Vec2 offset;               // centre of the shape in the object's local space
  float radius = 0.5f;       // circle
  Vec2 size{1, 1};           // box: full width and height
  std::vector<Vec2> points;  // polygon, counter-clockwise, convex for physics
  bool trigger = false;      // triggers take part in point tests but report no contacts
  float density = 1.f;
  float friction = 0.f;
  float restitution = 0.f;
  float restitutionThreshold = 1.f;  // Box2D: slower hits than this (units/s) do not bounce
};

enum class BodyKind { None, Static, Kinematic, Dynamic };

struct BodyDesc {
  BodyKind kind = BodyKind::None;
  float gravityScale = 1.f;
  float linearDamping = 0.f;
  bool fixedRotation = false;
  bool bullet = false;
  // A dynamic body's mass when above 0, whatever its collider's size and density (which then
  // only shape how it turns); 0: the collider's area times its density.
  float mass = 0;
};

struct SpriteDesc {
  Picture picture = kNoPicture;
  int order = 0;
  Color color;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

// One object of a template tree. A collider without a body gets a static body of its own.
struct ObjectDesc {
  std::string name;
  std::string tag;
  Vec3 pos;       // local to the parent
  float rot = 0;  // degrees about z, counter-clockwise
  Vec2 scale{1, 1};
  std::optional<SpriteDesc> sprite;
  ColliderDesc collider;
  BodyDesc body;
  std::vector<BehaviourFactory> behaviours;
  std::vector<ObjectDesc> children;
};

// Templates are immutable and shared; a null template instantiates nothing.
using Template = std::shared_ptr<const ObjectDesc>;
inline Template makeTemplate(ObjectDesc d) {
  return std::make_shared<const ObjectDesc>(std::move(d));
}

// A handle to a scene object.
class Obj {
 public:
  Obj() = default;

  // True while the object exists (also while it is pending destruction).
  explicit operator bool() const { return data() != nullptr; }
  bool operator==(const Obj& o) const {
    return scene_ == o.scene_ && id_ == o.id_ && gen_ == o.gen_;
  }

  const std::string& name() const;
  void setName(std::string_view name);
  const std::string& tag() const;
  void setTag(std::string_view tag);

  // World transform. Setting the position moves the rigid body too. The 2D overloads keep z.
  Vec3 pos() const;
  void setPos(Vec3 p);
  void setPos(Vec2 p);
  float rot() const;  // world rotation, degrees
  void setRot(float degrees);
  // Local transform.
  Vec3 localPos() const;
  void setLocalPos(Vec3 p);
  Vec2 scale() const;     // local scale
  void setScale(Vec2 s);  // rebuilds the collider of a body at the new size

  // Sprite. Without a sprite: picture() is kNoPicture, order() 0, color() white; setters do
  // nothing except setPicture, which adds a sprite.
  bool hasSprite() const;
  Picture picture() const;
  void setPicture(Picture p);
  int order() const;
  void setOrder(int order);
  Color color() const;
  void setColor(Color c);

  // Hierarchy.
  Obj parent() const;
  int childCount() const;  // direct children, pending ones included
  Obj child(int i) const;
  // Finds a descendant by a slash-separated path of child names ("eye0", "flor06/boys3").
  Obj find(std::string_view path) const;
  // Makes this a child of p (or a root when p is none), keeping the world transform.
  void setParent(Obj p);

  // Collider. containsPoint tests a world point against the shape, whatever the trigger flag.
  bool hasCollider() const;
  Shape shape() const;
  bool containsPoint(Vec2 world) const;
  bool trigger() const;
  void setTrigger(bool on);

  // Rigid body. Velocity and impulses act on dynamic bodies only.
  bool hasBody() const;
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  void addImpulse(Vec2 impulse);  // changes the velocity at once by impulse / mass
  float mass() const;
  void setGravityScale(float g);
  // Stops all movement and rotation for good (the body stays, as a frozen dynamic body).
  void freeze();
  // Gives the object a body (replacing any it has), with its collider's fixtures.
  void addBody(const BodyDesc& body);
  // Removes the body; the collider then only answers point tests.
  void removeBody();

  // Behaviours, in the order added. add() runs the creation step later: before the behaviour's
  // first per-frame step, after the calling code has finished with the object. Returns null
  // (and adds nothing) when the object is not there.
  template <class B, class... Args>
  B* add(Args&&... args) {
    if (!*this) return nullptr;  // a missing object gets no behaviour
    auto b = std::make_unique<B>(std::forward<Args>(args)...);
    B* raw = b.get();
    attach(std::move(b));
    return raw;
  }
  // First behaviour of type B, or null.
  template <class B>
  B* get() const {
    for (Behaviour* b : behaviours())
      if (auto* p = dynamic_cast<B*>(b)) return p;
    return nullptr;
  }
  // Removes every behaviour of type B; they get no further steps.
  template <class B>
  void remove() {
    for (Behaviour* b : behaviours())
      if (dynamic_cast<B*>(b)) detach(b);
  }

  // Destroyed with its children at the end of the frame; still found by name until then.
  void destroy();
  bool pending() const;

  Scene* scene() const { return data() ? scene_ : nullptr; }
  uint32_t id() const { return id_; }
  uint64_t serial() const;  // creation order

 private:
  friend class Scene;
  Obj(Scene* s, uint32_t id, uint32_t gen) : scene_(s), id_(id), gen_(gen) {}
  struct Data;
  Data* data() const;
  const std::vector<Behaviour*>& behaviours() const;  // the ones not removed
  void attach(std::unique_ptr<Behaviour> b);
  void detach(Behaviour* b);

  Scene* scene_ = nullptr;
  uint32_t id_ = 0;
  uint32_t gen_ = 0;
};

// A behaviour: a small class with a creation step, a per-frame step and a contact step.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void start(Game&) {}
  virtual void update(Game&) {}
  // First touch of a solid collider, dispatched after the physics step: velocities read here
  // are the post-bounce ones, and the world may be changed freely. A dynamic body's behaviours
  // hear a touch before those of the non-dynamic object it met (see Scene::stepPhysics).
  virtual void contact(Game&, Obj /*other*/, Vec2 /*worldPoint*/) {}

  Obj self() const { return self_; }

 private:
  friend class Scene;
  friend class Obj;
  Obj self_;
  bool started_ = false;
  bool removed_ = false;
};

// One sprite ready to draw, in world space.
struct SpriteDraw {
  Picture picture;
  int order;
  uint64_t serial;
  Vec2 pos;
  float rot;   // degrees, counter-clockwise
  Vec2 scale;  // world scale
  Color color;
};

// One row of a scene dump, for tests and the control protocol.
struct ObjectInfo {
  Obj obj;
  std::string path;
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Makes a root instance of the template tree; `name` (when not empty) replaces the root's
  // name. A null template makes nothing and returns none.
  Obj instantiate(const Template& t, std::string_view name = {});
  // Same, as a child of parent (world transform of the template kept relative to the parent).
  Obj instantiateChild(const Template& t, Obj parent, std::string_view name = {});

  // Finds by name anywhere in the scene ("boys3") or by path, whose first part is a name found
  // anywhere and the rest child names ("boss0/eye00"). Not-pending objects first, newest first.
  Obj find(std::string_view path) const;
  // Every object with the tag, in creation order.
  void findTag(std::string_view tag, std::vector<Obj>& out) const;
  void destroyTag(std::string_view tag);
  void destroy(std::string_view path) { find(path).destroy(); }

  // Physics: one fixed step, then each touch that began in it (between solid colliders of two
  // objects still there) goes to the contact steps of both objects, touches in the order they
  // began. Within a touch, when exactly one body is dynamic its object hears first and the
  // other second, so what the other does to the moving body lasts until that body's next
  // touch; two dynamic bodies, or two that are not, hear in Box2D's fixture order (A, then B).
  // A contact step that asks for another step while touches are handed out gets none. The
  // game's own pairs are listed with their behaviours (battle/battle.h, garden/garden.h).
  void stepPhysics(Game& g, float dt);
  void setGravity(Vec2 g);

  // Runs creation steps (first time) and per-frame steps of every behaviour, in creation
  // order. Behaviours added during this call run from the next call on.
  void updateBehaviours(Game& g);

  // Deferred destruction: removes every pending object. Call at the end of the frame.
  void endFrame();

  // Every live sprite, sorted by (draw order, creation order).
  void collectSprites(std::vector<SpriteDraw>& out) const;
  // Every live object in creation order with its path; prefix filters paths.
  void dump(std::vector<ObjectInfo>& out, std::string_view pathPrefix = {}) const;
  size_t liveCount() const;

  struct Impl;

 private:
  friend class Obj;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bp
