// Obj: names, tags, sprite, hierarchy and destruction. A handle whose slot has moved on to
// another generation reads as none, and then every call here does nothing.
#include "engine/scene_impl.h"

namespace bp {

namespace {
// name() and tag() return references, so a handle that reads as none needs a string that outlives
// the call.
const std::string kEmpty;
}  // namespace

// The slot's generation must equal the handle's, so a handle to a destroyed object yields null
// even after its slot is reused.
Obj::Data* Obj::data() const {
  return scene_ ? scene_->impl_->get(id_, gen_) : nullptr;
}

const std::string& Obj::name() const {
  Data* d = data();
  return d ? d->name : kEmpty;
}

void Obj::setName(std::string_view name) {
  Data* d = data();
  if (!d || d->name == name) return;
  // The index is keyed by the name, so the old entry has to go while d->name still holds the old
  // key.
  Scene::Impl::indexRemove(scene_->impl_->names, d->name, d->id);
  d->name = name;
  // Inserted by serial, not by time of renaming: an old object given a new name still ranks behind
  // newer ones in find().
  scene_->impl_->indexAdd(scene_->impl_->names, d->name, d->id);
}

const std::string& Obj::tag() const {
  Data* d = data();
  return d ? d->tag : kEmpty;
}

void Obj::setTag(std::string_view tag) {
  Data* d = data();
  if (!d || d->tag == tag) return;
  // Same order as in setName: remove under the old tag, assign, then add under the new one.
  Scene::Impl::indexRemove(scene_->impl_->tags, d->tag, d->id);
  d->tag = tag;
  scene_->impl_->indexAdd(scene_->impl_->tags, d->tag, d->id);
}

bool Obj::hasSprite() const {
  Data* d = data();
  return d && d->hasSprite;
}

Picture Obj::picture() const {
  Data* d = data();
  return d && d->hasSprite ? d->sprite.picture : kNoPicture;
}

void Obj::setPicture(Picture p) {
  Data* d = data();
  if (!d) return;
  // A new sprite starts from the defaults, order 0 included, whatever the unused desc held.
  if (!d->hasSprite) d->sprite = SpriteDesc{};
  d->hasSprite = true;
  d->sprite.picture = p;
}

int Obj::order() const {
  Data* d = data();
  return d && d->hasSprite ? d->sprite.order : 0;
}

void Obj::setOrder(int order) {
  Data* d = data();
  if (d && d->hasSprite) d->sprite.order = order;
}

Color Obj::color() const {
  Data* d = data();
  return d && d->hasSprite ? d->sprite.color : Color{};
}

void Obj::setColor(Color c) {
  Data* d = data();
  if (d && d->hasSprite) d->sprite.color = c;
}

Obj Obj::parent() const {
  Data* d = data();
  if (!d) return *this;
  // A root's parent is kNoId, which handle() turns into a none handle.
  return scene_->impl_->handle(d->parent);
}

int Obj::childCount() const {
  Data* d = data();
  return d ? static_cast<int>(d->children.size()) : 0;
}

Obj Obj::child(int i) const {
  Data* d = data();
  if (!d) return *this;
  // With two children, i = 2 gives none; that handle keeps its scene, so a behaviour added through
  // it lives until endFrame.
  if (i < 0 || i >= static_cast<int>(d->children.size())) return scene_->impl_->none();
  return scene_->impl_->handle(d->children[static_cast<size_t>(i)]);
}

void Obj::destroy() {
  if (Data* d = data()) scene_->impl_->markPending(*d);
}

bool Obj::pending() const {
  Data* d = data();
  return d && d->pending;
}

uint64_t Obj::serial() const {
  Data* d = data();
  return d ? d->serial : 0;
}

}  // namespace bp
