#include "engine/cairo_texture.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace bp {

namespace {

// Largest texture side we ever ask for, whatever the renderer claims: a picture this big at
// this density would be a content mistake, and it keeps the image allocation bounded.
constexpr int kMaxSide = 8192;

// c·255/a, rounded, through a fixed-point reciprocal: one multiply per channel. True when
// every pixel is opaque.
bool unpremultiply(uint8_t* data, int width, int height, int stride) {
  bool opaque = true;
  std::array<uint32_t, 256> recip{};
  for (int a = 1; a < 256; ++a) recip[a] = (255u * 65536u + a / 2) / a;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 255) continue;
      opaque = false;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      uint32_t k = recip[a];
      auto ch = [&](int shift) {
        uint32_t c = (((p >> shift) & 0xffu) * k + 32768u) >> 16;
        return std::min(c, 255u) << shift;
      };
      row[x] = (a << 24) | ch(16) | ch(8) | ch(0);
    }
  }
  return opaque;
}

int maxTextureSide(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  int side = kMaxSide;
  if (SDL_GetRendererInfo(sdl, &info) == 0) {
    if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
    if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  }
  return side;
}

}  // namespace

SDL_Texture* textureFromCairo(SDL_Renderer* sdl, cairo_surface_t* image, bool* opaque) {
  if (!sdl || !image || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return nullptr;
  cairo_surface_flush(image);
  int w = cairo_image_surface_get_width(image);
  int h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  if (!data || w <= 0 || h <= 0) return nullptr;
  const bool allOpaque = unpremultiply(data, w, h, stride);
  if (opaque) *opaque = allOpaque;
  cairo_surface_mark_dirty(image);

  SDL_Texture* tex =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  if (SDL_UpdateTexture(tex, nullptr, data, stride) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  // New textures do not blend; rotated and scaled sprites look jagged without linear filtering.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

SDL_Texture* paintPicture(SDL_Renderer* sdl, const PictureInfo& picture, double ppu, bool* opaque) {
  if (!picture.paint || !(ppu > 0)) return nullptr;
  double w = std::max(0.0, static_cast<double>(picture.size.x));
  double h = std::max(0.0, static_cast<double>(picture.size.y));
  double side = std::max(w, h) * ppu;
  int limit = maxTextureSide(sdl);
  if (side > limit) ppu *= limit / side;
  // Sizes arrive as floats: 0.33f · 100 is 33.0000013 px, which must not grow a column.
  int pw = std::clamp(static_cast<int>(std::ceil(w * ppu - 1e-3)), 1, limit);
  int ph = std::clamp(static_cast<int>(std::ceil(h * ppu - 1e-3)), 1, limit);

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, ppu, ppu);
  picture.paint(cr, w, h);
  cairo_destroy(cr);
  SDL_Texture* tex = textureFromCairo(sdl, image, opaque);
  cairo_surface_destroy(image);
  return tex;
}

}  // namespace bp

#if defined(__SANITIZE_ADDRESS__)
// Cairo keeps the fonts it has resolved (through fontconfig) for the life of the process, and
// fontconfig stores its pointers as offsets, so LeakSanitizer sees those caches as lost at exit.
// Every process that paints text links this file, so the hook lives here.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
