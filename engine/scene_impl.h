// Inside the scene: the object slots, the lookup indexes, the behaviour lists and the Box2D
// world. Private to engine/scene_*.cpp and engine/physics_*.cpp; nothing else includes it.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene.h"

namespace bp {

constexpr uint32_t kNoId = UINT32_MAX;

// Hashes std::string and std::string_view alike, so that lookups by a view do not allocate.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, std::vector<uint32_t>, NameHash, std::equal_to<>>;

struct Obj::Data {
  uint32_t id = kNoId;
  uint64_t serial = 0;
  std::string name, tag;
  bool pending = false;

  // Local transform.
  Vec3 pos;
  float rot = 0;
  Vec2 scale{1, 1};
  uint32_t parent = kNoId;
  std::vector<uint32_t> children;

  bool hasSprite = false;
  SpriteDesc sprite;

  ColliderDesc collider;
  BodyDesc bodyDesc;
  b2Body* body = nullptr;
  // The pose last given to or read from the body: a body whose pose still equals it has not
  // moved, so its object is left alone (no round-off creeping in through the parents).
  b2Vec2 bodyPos{0, 0};
  float bodyAngle = 0;
  bool frozen = false;
  float frozenMass = 0;
  bool resync = false;  // an ancestor moved: rewrite this object from its body at once
  // Descendants with bodies: walks that only move bodies skip the subtrees that have none
  // (a figure's face parts), which is most of the scene.
  int bodiedBelow = 0;

  std::vector<std::unique_ptr<Behaviour>> behaviours;  // owned, detached ones until endFrame
  std::vector<Behaviour*> live;                        // the ones not detached
  bool liveDirty = false;
};

// A world transform: position, rotation and scale composed through the parents. Kept in
// double so that deep trees and inverse transforms lose nothing visible.
struct WorldXf {
  double x = 0, y = 0, z = 0;
  double rot = 0;  // degrees
  double sx = 1, sy = 1;
  double c = 1, s = 0;  // cos and sin of rot

  // A local point of a child (in this transform's space) to world space.
  void apply(double lx, double ly, double& wx, double& wy) const;
  // A world point to this transform's local space; a zero scale maps that axis to 0.
  void invert(double wx, double wy, double& lx, double& ly) const;
  WorldXf child(Vec3 pos, float rot, Vec2 scale) const;
};
void cosSinDegrees(double deg, double& c, double& s);

struct Touch {
  uint32_t a, genA, b, genB;
  Vec2 point;
};

class ContactRecorder : public b2ContactListener {
 public:
  explicit ContactRecorder(Scene::Impl& impl) : impl_(impl) {}
  void BeginContact(b2Contact* contact) override;

 private:
  Scene::Impl& impl_;
};

struct Scene::Impl {
  using Data = Obj::Data;
  struct Slot {
    uint32_t gen = 1;
    std::unique_ptr<Data> data;
  };

  explicit Impl(Scene& s) : scene(s), recorder(*this) { world.SetContactListener(&recorder); }
  void teardown();

  Scene& scene;
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  uint64_t nextSerial = 0;
  size_t liveCount = 0;
  NameIndex names, tags;

  std::vector<Behaviour*> behaviours;  // every behaviour not yet freed, in the order attached
  std::vector<Behaviour*> snapshot;    // reused by updateBehaviours
  std::vector<std::unique_ptr<Behaviour>> orphans;    // added to objects that were gone
  std::vector<std::unique_ptr<Behaviour>> graveyard;  // freed at the end of endFrame
  std::vector<uint32_t> pendingIds;
  // Objects freed by endFrame, kept for the next ones made: their names, lists and behaviour
  // vectors keep their storage, so the labels and digits made and destroyed during play do
  // not go to the heap each time.
  std::vector<std::unique_ptr<Data>> spare;
  static constexpr size_t kMaxSpare = 4096;
  std::vector<Obj> tagScratch;  // destroyTag's list
  bool detachedAny = false;
  int busy = 0;  // > 0 while behaviours run: endFrame waits for the next call then
  bool tearingDown = false;

  b2World world{b2Vec2(0.f, -9.81f)};
  ContactRecorder recorder;
  std::vector<Touch> touches;
  bool stepping = false;
  std::vector<uint32_t> bodied;  // objects with bodies, parents before children
  bool bodiedDirty = true;

  // Slots and handles.
  Data* get(uint32_t id) const {
    return id < slots.size() && slots[id].data ? slots[id].data.get() : nullptr;
  }
  Data* get(uint32_t id, uint32_t gen) const {
    return id < slots.size() && slots[id].gen == gen ? slots[id].data.get() : nullptr;
  }
  Obj handle(uint32_t id) const {
    return get(id) ? Obj(&scene, id, slots[id].gen) : Obj(&scene, kNoId, 0);
  }
  Obj none() const { return Obj(&scene, kNoId, 0); }

  // Objects and the hierarchy (scene.cpp).
  uint32_t build(const ObjectDesc& desc, uint32_t parent, std::string_view name);
  void link(Data& d, uint32_t parent);
  void unlink(Data& d);
  void markPending(Data& d);
  std::unique_ptr<Data> newData();
  void recycle(std::unique_ptr<Data> d);
  bool isAncestor(uint32_t ancestor, uint32_t id) const;
  // Adds delta to the bodiedBelow of `from` and every ancestor of it.
  void countBodies(uint32_t from, int delta);
  int depth(const Data& d) const;

  // Lookups (scene_lookup.cpp).
  // Index entries stay in creation order, so findTag lists without sorting.
  void indexAdd(NameIndex& index, const std::string& key, uint32_t id);
  static void indexRemove(NameIndex& index, const std::string& key, uint32_t id);
  bool better(const Data& candidate, const Data* best) const;
  uint32_t findNamed(std::string_view name) const;
  uint32_t findChild(const Data& parent, std::string_view name) const;
  uint32_t findPath(uint32_t from, std::string_view path) const;

  // Transforms (scene_transform.cpp).
  WorldXf worldOf(const Data& d) const;
  WorldXf parentWorldOf(const Data& d) const;
  void setWorld(Data& d, const double* pos, const double* z, const double* rot);
  void transformChanged(Data& d, bool rescaled);

  // Behaviours (scene_behaviours.cpp).
  void attach(Data* d, Obj self, std::unique_ptr<Behaviour> b);
  const std::vector<Behaviour*>& liveBehaviours(Data& d);
  static bool runnable(const Behaviour& b);
  void dispatchContact(Game& g, uint32_t id, uint32_t gen, Obj other, Vec2 point);

  // Bodies (physics_body.cpp).
  void createBody(Data& d);
  void destroyBody(Data& d);
  void buildFixtures(Data& d, const WorldXf& w);
  void placeBody(Data& d, const WorldXf& w);
  void wakeAround(b2Body& body);
  void applyFreeze(Data& d);

  // Stepping (physics_step.cpp).
  void refreshBodied();
  void syncFromBodies();
  void followParent(Data& d);
};

}  // namespace bp
