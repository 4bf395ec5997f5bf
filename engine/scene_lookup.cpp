// Finding objects by name, path and tag. Several objects may answer to one name while a
// replacement is made in the frame its predecessor is destroyed: the newest one not being
// destroyed wins, and a pending one still answers when nothing else does.
#include <algorithm>

#include "engine/scene_impl.h"

namespace bp {

void Scene::Impl::indexAdd(NameIndex& index, const std::string& key, uint32_t id) {
  if (key.empty()) return;
  auto it = index.find(std::string_view(key));
  if (it == index.end()) it = index.emplace(key, std::vector<uint32_t>{}).first;
  auto& ids = it->second;
  // Usually the newest object: then this is an append.
  const uint64_t serial = get(id)->serial;
  auto pos = std::upper_bound(ids.begin(), ids.end(), serial, [this](uint64_t s, uint32_t other) {
    return s < get(other)->serial;
  });
  ids.insert(pos, id);
}

void Scene::Impl::indexRemove(NameIndex& index, const std::string& key, uint32_t id) {
  if (key.empty()) return;
  auto it = index.find(std::string_view(key));
  if (it == index.end()) return;
  auto& ids = it->second;
  auto pos = std::find(ids.begin(), ids.end(), id);
  if (pos != ids.end()) ids.erase(pos);
  // The entry stays, empty: names come back (replacements), and keeping it saves the churn.
}

bool Scene::Impl::better(const Data& candidate, const Data* best) const {
  if (!best) return true;
  if (candidate.pending != best->pending) return !candidate.pending;
  return candidate.serial > best->serial;
}

uint32_t Scene::Impl::findNamed(std::string_view name) const {
  auto it = names.find(name);
  if (it == names.end()) return kNoId;
  const Data* best = nullptr;
  for (uint32_t id : it->second)
    if (const Data* d = get(id); d && better(*d, best)) best = d;
  return best ? best->id : kNoId;
}

uint32_t Scene::Impl::findChild(const Data& parent, std::string_view name) const {
  const Data* best = nullptr;
  for (uint32_t id : parent.children)
    if (const Data* d = get(id); d && d->name == name && better(*d, best)) best = d;
  return best ? best->id : kNoId;
}

// Follows the slash-separated child names of path from `from`; an empty part finds nothing.
uint32_t Scene::Impl::findPath(uint32_t from, std::string_view path) const {
  uint32_t cur = from;
  while (cur != kNoId) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Data* d = get(cur);
    if (part.empty() || !d) return kNoId;
    cur = findChild(*d, part);
    if (slash == std::string_view::npos) return cur;
    path.remove_prefix(slash + 1);
  }
  return kNoId;
}

Obj Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  uint32_t first = impl_->findNamed(path.substr(0, slash));
  if (slash == std::string_view::npos || first == kNoId) return impl_->handle(first);
  return impl_->handle(impl_->findPath(first, path.substr(slash + 1)));
}

Obj Obj::find(std::string_view path) const {
  Data* d = data();
  if (!d) return *this;
  return scene_->impl_->handle(scene_->impl_->findPath(d->id, path));
}

void Scene::findTag(std::string_view tag, std::vector<Obj>& out) const {
  out.clear();
  auto it = impl_->tags.find(tag);
  if (it == impl_->tags.end()) return;
  for (uint32_t id : it->second)
    if (impl_->get(id)) out.push_back(impl_->handle(id));
  std::sort(out.begin(), out.end(),
            [](const Obj& a, const Obj& b) { return a.serial() < b.serial(); });
}

void Scene::destroyTag(std::string_view tag) {
  std::vector<Obj>& all = impl_->tagScratch;
  findTag(tag, all);
  for (Obj& o : all) o.destroy();  // marks only: nothing here can call back into the scene
  all.clear();
}

}  // namespace bp
