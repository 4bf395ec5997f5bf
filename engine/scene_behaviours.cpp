// Behaviours: attached to objects, run in the order attached. A behaviour's creation step runs
// just before its first per-frame or contact step, so the code that created its object has
// finished setting it up by then. Removed behaviours and those of destroyed objects get no
// further steps and are freed at endFrame, so pointers held during a step stay valid.
#include <algorithm>

#include "engine/scene_impl.h"

namespace bp {

namespace {
const std::vector<Behaviour*> kNoBehaviours;
}  // namespace

void Obj::attach(std::unique_ptr<Behaviour> b) {
  if (!b) return;
  Data* d = data();
  if (scene_) {
    scene_->impl_->attach(d, *this, std::move(b));
    return;
  }
  // No scene to keep it in: add() on a default handle returns a freed pointer. Only handles
  // from a scene (even stale ones) keep the behaviour alive until endFrame.
}

void Scene::Impl::attach(Data* d, Obj self, std::unique_ptr<Behaviour> b) {
  b->self_ = self;
  if (!d || tearingDown) {
    // The object is gone: the behaviour never runs, but the pointer add() returned stays
    // valid until the end of the frame.
    b->removed_ = true;
    orphans.push_back(std::move(b));
    return;
  }
  behaviours.push_back(b.get());
  if (!d->liveDirty) d->live.push_back(b.get());
  d->behaviours.push_back(std::move(b));
}

void Obj::detach(Behaviour* b) {
  Data* d = data();
  if (!d || !b || b->removed_ || b->self_ != *this) return;
  b->removed_ = true;
  d->liveDirty = true;
  scene_->impl_->detachedAny = true;
}

const std::vector<Behaviour*>& Obj::behaviours() const {
  Data* d = data();
  return d ? scene_->impl_->liveBehaviours(*d) : kNoBehaviours;
}

const std::vector<Behaviour*>& Scene::Impl::liveBehaviours(Data& d) {
  // Rebuilt lazily: remove<B>() detaches while it walks this very list.
  if (d.liveDirty) {
    d.live.clear();
    for (auto& b : d.behaviours)
      if (!b->removed_) d.live.push_back(b.get());
    d.liveDirty = false;
  }
  return d.live;
}

bool Scene::Impl::runnable(const Behaviour& b) {
  if (b.removed_) return false;
  const Data* d = b.self_.data();
  return d && !d->pending;
}

void Scene::updateBehaviours(Game& g) {
  Impl& I = *impl_;
  ++I.busy;
  // A behaviour added during this call is not in the snapshot: it runs from the next call.
  I.snapshot.assign(I.behaviours.begin(), I.behaviours.end());
  for (Behaviour* b : I.snapshot) {
    if (!Impl::runnable(*b)) continue;
    if (!b->started_) {
      b->started_ = true;
      b->start(g);
      if (!Impl::runnable(*b)) continue;
    }
    b->update(g);
  }
  --I.busy;
}

void Scene::Impl::dispatchContact(Game& g, uint32_t id, uint32_t gen, Obj other, Vec2 point) {
  Data* d = get(id, gen);
  if (!d || d->pending) return;
  // Behaviours added by a contact step do not hear about this touch.
  size_t n = d->behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    d = get(id, gen);  // the slot outlives the step, but the object may have been destroyed
    if (!d || d->pending) return;
    Behaviour* b = d->behaviours[i].get();
    if (!runnable(*b)) continue;
    if (!b->started_) {
      b->started_ = true;
      b->start(g);
      if (!runnable(*b)) continue;
    }
    b->contact(g, other, point);
  }
}

}  // namespace bp
