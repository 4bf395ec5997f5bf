/*
 * Picture ids are positions in a list that only grows, so they stay valid, while an info pointer
 * may dangle after a later add.
 */
#include "engine/pictures.h"

namespace bp {

Picture Pictures::add(std::string name, Vec2 size, PaintFn paint) {
  list_.push_back({std::move(name), size, std::move(paint)});
  return static_cast<Picture>(list_.size() - 1);
}

const PictureInfo* Pictures::info(Picture p) const {
  if (p < 0 || p >= count()) return nullptr;
  return &list_[static_cast<size_t>(p)];
}

}  // namespace bp
