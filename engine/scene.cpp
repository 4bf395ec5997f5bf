// The scene: building objects from templates, the hierarchy, deferred destruction, the
// per-frame lists (sprites, dump). Lookups, transforms, behaviours and physics live in the
// other scene_*.cpp and physics_*.cpp files.
#include "engine/scene.h"

#include <algorithm>

#include "engine/scene_impl.h"

namespace bp {

Scene::Scene() : impl_(std::make_unique<Impl>(*this)) {}

Scene::~Scene() {
  impl_->teardown();
}

void Scene::Impl::teardown() {
  // Behaviours go first, while every object is still there for their destructors to look at;
  // a destructor may make more, so repeat until none is left.
  tearingDown = true;
  // Never lowered again: an endFrame called from a behaviour's destructor now returns at once
  // instead of changing the lists under the loops below.
  ++busy;
  std::vector<std::unique_ptr<Behaviour>> dead;
  for (;;) {
    for (auto& o : orphans) dead.push_back(std::move(o));
    for (auto& g : graveyard) dead.push_back(std::move(g));
    orphans.clear();
    graveyard.clear();
    for (auto& slot : slots)
      if (slot.data) {
        for (auto& b : slot.data->behaviours) dead.push_back(std::move(b));
        slot.data->behaviours.clear();
        slot.data->live.clear();
      }
    behaviours.clear();
    if (dead.empty()) break;
    // The destructors run here, outside the walks over the slots and lists, so whatever they add
    // disturbs no iterator and is picked up by the next round.
    dead.clear();
  }
  for (auto& slot : slots)
    if (slot.data && slot.data->body) destroyBody(*slot.data);
}

Obj Scene::instantiate(const Template& t, std::string_view name) {
  if (!t || impl_->tearingDown) return impl_->none();
  return impl_->handle(impl_->build(*t, kNoId, name));
}

Obj Scene::instantiateChild(const Template& t, Obj parent, std::string_view name) {
  // A parent from another scene is refused, since its id would name an unrelated slot here.
  Impl::Data* p = parent.scene_ == this ? parent.data() : nullptr;
  if (!t || !p || impl_->tearingDown) return impl_->none();
  return impl_->handle(impl_->build(*t, p->id, name));
}

uint32_t Scene::Impl::build(const ObjectDesc& desc, uint32_t parent, std::string_view name) {
  uint32_t id;
  if (!freeSlots.empty()) {
    id = freeSlots.back();
    freeSlots.pop_back();
  } else {
    id = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[id].data = newData();
  Data& d = *slots[id].data;  // stays put while the slot vector grows
  ++liveCount;
  d.id = id;
  // Unlike the id, which is reused with its slot, the serial only grows, so it gives creation
  // order; a parent is numbered before the children its template builds.
  d.serial = nextSerial++;
  d.name = name.empty() ? desc.name : std::string(name);
  d.tag = desc.tag;
  d.pos = desc.pos;
  d.rot = desc.rot;
  d.scale = desc.scale;
  if (desc.sprite) {
    d.hasSprite = true;
    d.sprite = *desc.sprite;
  }
  d.collider = desc.collider;
  d.bodyDesc = desc.body;
  indexAdd(names, d.name, id);
  indexAdd(tags, d.tag, id);
  link(d, parent);
  if (d.collider.shape != Shape::None || d.bodyDesc.kind != BodyKind::None) createBody(d);
  Obj self(&scene, id, slots[id].gen);
  // Factories run before the template's children are built, so a behaviour's constructor cannot
  // find them yet.
  for (const BehaviourFactory& f : desc.behaviours)
    if (f)
      if (auto b = f()) attach(&d, self, std::move(b));
  for (const ObjectDesc& c : desc.children) build(c, id, {});
  return id;
}

std::unique_ptr<Obj::Data> Scene::Impl::newData() {
  if (spare.empty()) return std::make_unique<Data>();
  std::unique_ptr<Data> d = std::move(spare.back());
  spare.pop_back();
  return d;
}

// Back to the state of a new object, keeping what its strings and lists have allocated.
void Scene::Impl::recycle(std::unique_ptr<Data> d) {
  // With the pool full, d is simply freed on return. Otherwise its buffers are moved out before
  // the reset, which would drop them, and emptied before going back. endFrame has already moved
  // the behaviours to the graveyard, so clearing that list destroys none.
  if (spare.size() >= kMaxSpare) return;
  std::string name = std::move(d->name), tag = std::move(d->tag);
  std::vector<uint32_t> children = std::move(d->children);
  std::vector<std::unique_ptr<Behaviour>> owned = std::move(d->behaviours);
  std::vector<Behaviour*> live = std::move(d->live);
  std::vector<Vec2> points = std::move(d->collider.points);
  *d = Data{};
  name.clear();
  tag.clear();
  children.clear();
  owned.clear();
  live.clear();
  points.clear();
  d->name = std::move(name);
  d->tag = std::move(tag);
  d->children = std::move(children);
  d->behaviours = std::move(owned);
  d->live = std::move(live);
  d->collider.points = std::move(points);
  spare.push_back(std::move(d));
}

void Scene::Impl::link(Data& d, uint32_t parent) {
  d.parent = kNoId;
  Data* p = get(parent);
  if (!p) return;
  d.parent = parent;
  p->children.push_back(d.id);
  // The whole subtree counts: a d with its own body and two bodied descendants adds 3 to the
  // parent and to each ancestor above it. unlink subtracts the same sum.
  countBodies(parent, d.bodiedBelow + (d.body ? 1 : 0));
  // A child of an object being destroyed goes with it.
  if (p->pending) markPending(d);
}

void Scene::Impl::unlink(Data& d) {
  // Needs d.parent as link left it, because the counts must come off the same chain of ancestors
  // they were added to.
  if (Data* p = get(d.parent)) {
    countBodies(d.parent, -(d.bodiedBelow + (d.body ? 1 : 0)));
    auto it = std::find(p->children.begin(), p->children.end(), d.id);
    if (it != p->children.end()) p->children.erase(it);
  }
  d.parent = kNoId;
}

void Scene::Impl::markPending(Data& d) {
  // An object already marked has its children marked too, as link marks later arrivals, so the
  // walk can stop here and no id is queued twice.
  if (d.pending) return;
  d.pending = true;
  pendingIds.push_back(d.id);
  for (uint32_t c : d.children)
    if (Data* cd = get(c)) markPending(*cd);
}

void Scene::Impl::countBodies(uint32_t from, int delta) {
  if (delta == 0) return;
  for (Data* a = get(from); a; a = get(a->parent)) a->bodiedBelow += delta;
}

// The walk starts at id itself, so a live object counts as its own ancestor.
bool Scene::Impl::isAncestor(uint32_t ancestor, uint32_t id) const {
  for (const Data* d = get(id); d; d = get(d->parent))
    if (d->id == ancestor) return true;
  return false;
}

// Counts the steps up to the root: 0 for a root, 2 for its grandchild. refreshBodied sorts by this
// to put parents first.
int Scene::Impl::depth(const Data& d) const {
  int n = 0;
  for (const Data* p = get(d.parent); p; p = get(p->parent)) ++n;
  return n;
}

void Scene::endFrame() {
  Impl& I = *impl_;
  // Freeing objects under running behaviours would pull the floor from under them.
  if (I.busy > 0) return;
  if (I.pendingIds.empty() && !I.detachedAny && I.orphans.empty()) return;
  I.detachedAny = false;
  ++I.busy;

  // Behaviours that were detached or whose objects go: out of every list, freed last.
  std::erase_if(I.behaviours, [&](Behaviour* b) {
    // A behaviour stays listed only if it is not removed and its object lives on. One removed from
    // a surviving object moves to the graveyard here; those of pending objects are only unlisted,
    // and the loop over pendingIds takes them over.
    Impl::Data* d = b->self_.data();
    if (!b->removed_ && d && !d->pending) return false;
    if (d && !d->pending) {
      auto& v = d->behaviours;
      auto it = std::find_if(v.begin(), v.end(), [b](const auto& p) { return p.get() == b; });
      if (it != v.end()) {
        I.graveyard.push_back(std::move(*it));
        v.erase(it);
      }
    }
    return true;
  });
  for (auto& o : I.orphans) I.graveyard.push_back(std::move(o));
  I.orphans.clear();

  for (uint32_t id : I.pendingIds) {
    Impl::Data* d = I.get(id);
    if (!d) continue;
    if (d->body) I.destroyBody(*d);
    Impl::indexRemove(I.names, d->name, id);
    Impl::indexRemove(I.tags, d->tag, id);
    Impl::Data* p = I.get(d->parent);
    // Only the top of a destroyed subtree is unlinked. If A goes with its child B, A's surviving
    // parent must forget A, but B's link to A vanishes with both.
    if (p && !p->pending) I.unlink(*d);
    for (auto& b : d->behaviours) I.graveyard.push_back(std::move(b));
    d->behaviours.clear();
  }
  // Slots are emptied in a second pass, so the first could still look up every pending parent.
  for (uint32_t id : I.pendingIds) {
    if (!I.get(id)) continue;
    I.recycle(std::move(I.slots[id].data));
    // A handle or recorded touch keeps the gen it was made with, so after this step it no longer
    // matches whatever object reuses the slot.
    ++I.slots[id].gen;
    I.freeSlots.push_back(id);
    --I.liveCount;
  }
  // Cleared before the destructors below run; clearing afterwards would lose the ids they mark for
  // the next call.
  I.pendingIds.clear();

  // Destructors may use the scene (destroying more marks it for the next endFrame).
  for (auto& b : I.graveyard) b.reset();
  I.graveyard.clear();
  --I.busy;
}

size_t Scene::liveCount() const {
  return impl_->liveCount;
}

// Objects marked for destruction are still listed until endFrame frees them, since only the
// presence of a sprite is tested.
void Scene::collectSprites(std::vector<SpriteDraw>& out) const {
  out.clear();
  for (const auto& slot : impl_->slots) {
    const Impl::Data* d = slot.data.get();
    if (!d || !d->hasSprite) continue;
    WorldXf w = impl_->worldOf(*d);
    out.push_back({d->sprite.picture, d->sprite.order, d->serial,
                   Vec2{static_cast<float>(w.x), static_cast<float>(w.y)},
                   static_cast<float>(w.rot),
                   Vec2{static_cast<float>(w.sx), static_cast<float>(w.sy)}, d->sprite.color});
  }
  // Serials are unique, so sprites of equal order always sort the same way, although std::sort is
  // not stable and slots are reused out of creation order.
  std::sort(out.begin(), out.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
    return a.order != b.order ? a.order < b.order : a.serial < b.serial;
  });
}

// Lists objects in creation order. The prefix is compared as plain text against the path from the
// root, so "a/b" matches "a/b/c" and also "a/bc"; an empty prefix matches everything.
void Scene::dump(std::vector<ObjectInfo>& out, std::string_view pathPrefix) const {
  out.clear();
  std::vector<const Impl::Data*> all;
  for (const auto& slot : impl_->slots)
    if (slot.data) all.push_back(slot.data.get());
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
  for (const Impl::Data* d : all) {
    std::string path = d->name;
    for (const Impl::Data* p = impl_->get(d->parent); p; p = impl_->get(p->parent))
      path = p->name + "/" + path;
    if (path.starts_with(pathPrefix)) out.push_back({impl_->handle(d->id), std::move(path)});
  }
}

}  // namespace bp
