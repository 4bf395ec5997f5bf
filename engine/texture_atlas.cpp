#include "engine/texture_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace bp {

TextureAtlas::~TextureAtlas() {
  clear();
}

void TextureAtlas::clear() {
  for (Page& p : pages_) SDL_DestroyTexture(p.tex);
  pages_.clear();
}

size_t TextureAtlas::bytes() const {
  return pages_.size() * 4 * static_cast<size_t>(kPageSide) * kPageSide;
}

// Shelf packing: items go left to right along shelves; a new shelf opens below the last one.
// An item takes the first shelf that is tall enough without being much taller.
bool TextureAtlas::reserve(Page& page, int w, int h, int* x, int* y) {
  for (Shelf& s : page.shelves)
    if (h <= s.height && h * 4 >= s.height * 3 && s.used + w <= kPageSide) {
      *x = s.used;
      *y = s.y;
      s.used += w;
      return true;
    }
  if (page.top + h > kPageSide) return false;
  page.shelves.push_back({page.top, h, w});
  *x = 0;
  *y = page.top;
  page.top += h;
  return true;
}

AtlasSpot TextureAtlas::add(const uint8_t* pixels, int pitch, int w, int h) {
  if (!sdl_ || w < 1 || h < 1 || w > kLargestItem || h > kLargestItem) return {};
  const int bw = w + 2, bh = h + 2;  // with the border
  int x = 0, y = 0;
  Page* page = nullptr;
  for (Page& p : pages_)
    if (reserve(p, bw, bh, &x, &y)) {
      page = &p;
      break;
    }
  if (!page) {
    SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         kPageSide, kPageSide);
    if (!tex) return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    pages_.push_back({tex, {}, 0});
    page = &pages_.back();
    if (!reserve(*page, bw, bh, &x, &y)) return {};
  }

  // The item in the middle, each border pixel a copy of its nearest edge pixel.
  scratch_.resize(static_cast<size_t>(bw) * bh);
  for (int r = 0; r < bh; ++r) {
    const int sr = std::clamp(r - 1, 0, h - 1);
    const auto* src =
        reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(sr) * pitch);
    uint32_t* dst = scratch_.data() + static_cast<size_t>(r) * bw;
    std::memcpy(dst + 1, src, 4 * static_cast<size_t>(w));
    dst[0] = src[0];
    dst[bw - 1] = src[w - 1];
  }
  SDL_Rect at{x, y, bw, bh};
  if (SDL_UpdateTexture(page->tex, &at, scratch_.data(), 4 * bw) != 0) return {};
  return {page->tex, x + 1, y + 1};
}

}  // namespace bp
