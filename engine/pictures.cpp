#include "engine/pictures.h"

#include <algorithm>

namespace bp {

Picture Pictures::add(std::string name, Vec2 size, PaintFn paint) {
  list_.push_back({std::move(name), size, std::move(paint)});
  return static_cast<Picture>(list_.size() - 1);
}

const PictureInfo* Pictures::info(Picture p) const {
  if (p < 0 || p >= count()) return nullptr;
  return &list_[static_cast<size_t>(p)];
}

void Pictures::leadsTo(Picture shown, const std::vector<Picture>& next) {
  if (!info(shown)) return;
  if (static_cast<size_t>(shown) >= next_.size()) next_.resize(static_cast<size_t>(shown) + 1);
  std::vector<Picture>& to = next_[static_cast<size_t>(shown)];
  for (Picture p : next)
    if (info(p) && std::find(to.begin(), to.end(), p) == to.end()) to.push_back(p);
}

const std::vector<Picture>& Pictures::ledTo(Picture p) const {
  static const std::vector<Picture> kNone;
  if (p < 0 || static_cast<size_t>(p) >= next_.size()) return kNone;
  return next_[static_cast<size_t>(p)];
}

namespace {

void collect(const ObjectDesc& d, std::vector<Picture>& out) {
  if (d.sprite && d.sprite->picture != kNoPicture &&
      std::find(out.begin(), out.end(), d.sprite->picture) == out.end())
    out.push_back(d.sprite->picture);
  for (const ObjectDesc& c : d.children) collect(c, out);
}

}  // namespace

std::vector<Picture> picturesOf(const Template& t) {
  return picturesOf(std::vector<Template>{t});
}

std::vector<Picture> picturesOf(const std::vector<Template>& ts) {
  std::vector<Picture> out;
  for (const Template& t : ts)
    if (t) collect(*t, out);
  return out;
}

}  // namespace bp
