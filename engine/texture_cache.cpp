/*
 * Paints pictures into SDL textures the first time they are asked for and hands out pointers to
 * the results. A request goes from get to paint, which tries the shared atlas and otherwise
 * uploads a separate texture counted in ownBytes_. Calling endFrame after the frame's requests
 * lets it spare what that frame used.
 */
#include "engine/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/cairo_texture.h"

namespace bp {

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  for (Entry& e : entries_)
    if (e.own && e.painted.tex) SDL_DestroyTexture(e.painted.tex);
  entries_.clear();
  atlas_.clear();
  ownBytes_ = 0;
}

void TextureCache::setDensity(double ppu) {
  if (ppu == ppu_) return;
  clear();
  ppu_ = ppu;
}

PaintedPicture TextureCache::paint(const PictureInfo& info, bool* own, size_t* bytes) {
  PaintedPicture out;
  PaintedImage img = paintImage(info, ppu_, maxTextureSide(sdl_));
  if (!img) return out;
  // x1 and y1 are inclusive, hence the + 1: x0 = 2 and x1 = 5 in a picture 8 wide give w = 4, u0 =
  // 0.25 and u1 = 0.75.
  const int w = img.x1 - img.x0 + 1, h = img.y1 - img.y0 + 1;
  out.u0 = static_cast<float>(img.x0) / img.width;
  out.v0 = static_cast<float>(img.y0) / img.height;
  out.u1 = static_cast<float>(img.x1 + 1) / img.width;
  out.v1 = static_cast<float>(img.y1 + 1) / img.height;
  out.sw = w;
  out.sh = h;
  out.opaque = img.opaque;
  // Opaque pictures are the large ones that are copied, not blended: they stay on their own.
  if (!img.opaque) {
    AtlasSpot spot = atlas_.add(img.pixel(img.x0, img.y0), img.stride, w, h);
    if (spot.page) {
      out.tex = spot.page;
      out.sx = spot.x;
      out.sy = spot.y;
      *own = false;
      return out;
    }
  }
  out.tex = uploadTexture(sdl_, img.pixel(img.x0, img.y0), img.stride, w, h);
  *own = true;
  *bytes = out.tex ? 4 * static_cast<size_t>(w) * h : 0;
  ownBytes_ += *bytes;
  return out;
}

const PaintedPicture* TextureCache::get(Picture p) {
  const PictureInfo* info = pictures_.info(p);
  if (!info || !(ppu_ > 0)) return nullptr;
  // Pictures may be registered after the renderer was made.
  if (static_cast<size_t>(p) >= entries_.size()) entries_.resize(static_cast<size_t>(p) + 1);
  // The resize may move the entries, so a pointer returned by an earlier get may not be kept
  // across a call for a new picture.
  Entry& e = entries_[static_cast<size_t>(p)];
  if (!e.tried) {
    e.tried = true;
    e.painted = paint(*info, &e.own, &e.bytes);
  }
  e.lastUsed = frame_;
  return e.painted.tex ? &e.painted : nullptr;
}

void TextureCache::endFrame() {
  if (ownBytes_ > kOwnBudget) {
    evictable_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      // Textures used in this frame are passed over, so the total can stay above the budget.
      if (e.own && e.painted.tex && e.lastUsed != frame_) evictable_.push_back(i);
    }
    std::stable_sort(evictable_.begin(), evictable_.end(), [this](size_t a, size_t b) {
      return entries_[a].lastUsed < entries_[b].lastUsed;
    });
    for (size_t i : evictable_) {
      if (ownBytes_ <= kOwnBudget) break;
      Entry& e = entries_[i];
      SDL_DestroyTexture(e.painted.tex);
      ownBytes_ -= e.bytes;
      // The reset clears tried too, so the next get paints the picture again.
      e = Entry{};
    }
  }
  ++frame_;
}

bool TextureCache::opaque(Picture p) const {
  if (p < 0 || static_cast<size_t>(p) >= entries_.size()) return false;
  const Entry& e = entries_[static_cast<size_t>(p)];
  return e.painted.tex && e.painted.opaque;
}

}  // namespace bp
