#include "engine/texture_cache.h"

#include <SDL.h>

#include "engine/cairo_texture.h"

namespace bp {

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  for (Entry& e : entries_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  entries_.clear();
}

void TextureCache::setDensity(double ppu) {
  if (ppu == ppu_) return;
  clear();
  ppu_ = ppu;
}

SDL_Texture* TextureCache::get(Picture p) {
  const PictureInfo* info = pictures_.info(p);
  if (!info || !(ppu_ > 0)) return nullptr;
  // Pictures may be registered after the renderer was made.
  if (static_cast<size_t>(p) >= entries_.size()) entries_.resize(static_cast<size_t>(p) + 1);
  Entry& e = entries_[static_cast<size_t>(p)];
  if (!e.tried) {
    e.tried = true;
    e.tex = paintPicture(sdl_, *info, ppu_, &e.opaque);
  }
  return e.tex;
}

bool TextureCache::opaque(Picture p) const {
  if (p < 0 || static_cast<size_t>(p) >= entries_.size()) return false;
  const Entry& e = entries_[static_cast<size_t>(p)];
  return e.tex && e.opaque;
}

}  // namespace bp
