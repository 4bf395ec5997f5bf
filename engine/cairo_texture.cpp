#include "engine/cairo_texture.h"

#include <SDL.h>
#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace bp {

namespace {

// Largest texture side we ever ask for, whatever the renderer claims: a picture this big at
// this density would be a content mistake, and it keeps the image allocation bounded.
constexpr int kMaxSide = 8192;

// What un-premultiplying found: whether every pixel is opaque, and the box of the pixels that
// are not fully transparent (x1 < x0 when there are none).
struct Coverage {
  bool opaque = true;
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
};

// c·255/a, rounded, through a fixed-point reciprocal: one multiply per channel.
Coverage unpremultiply(uint8_t* data, int width, int height, int stride) {
  std::array<uint32_t, 256> recip{};
  for (int a = 1; a < 256; ++a) recip[a] = (255u * 65536u + a / 2) / a;
  Coverage cov;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a != 0) {
        if (first < 0) first = x;
        last = x;
      }
      if (a == 255) continue;
      cov.opaque = false;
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
    if (first >= 0) {
      cov.x0 = std::min(cov.x0, first);
      cov.x1 = std::max(cov.x1, last);
      cov.y0 = std::min(cov.y0, y);
      cov.y1 = y;
    }
  }
  return cov;
}

}  // namespace

int maxTextureSide(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  int side = kMaxSide;
  if (SDL_GetRendererInfo(sdl, &info) == 0) {
    if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
    if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  }
  return side;
}

SDL_Texture* uploadTexture(SDL_Renderer* sdl, const uint8_t* pixels, int pitch, int w, int h) {
  if (!sdl) return nullptr;
  SDL_Texture* tex =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  if (SDL_UpdateTexture(tex, nullptr, pixels, pitch) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  // New textures do not blend; rotated and scaled sprites look jagged without linear filtering.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

SDL_Texture* textureFromCairo(SDL_Renderer* sdl, cairo_surface_t* image, bool* opaque) {
  if (!sdl || !image || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return nullptr;
  cairo_surface_flush(image);
  int w = cairo_image_surface_get_width(image);
  int h = cairo_image_surface_get_height(image);
  int stride = cairo_image_surface_get_stride(image);
  uint8_t* data = cairo_image_surface_get_data(image);
  if (!data || w <= 0 || h <= 0) return nullptr;
  const Coverage cov = unpremultiply(data, w, h, stride);
  cairo_surface_mark_dirty(image);
  if (opaque) *opaque = cov.opaque;
  return uploadTexture(sdl, data, stride, w, h);
}

PaintedImage::PaintedImage(PaintedImage&& o) noexcept {
  *this = std::move(o);
}

PaintedImage& PaintedImage::operator=(PaintedImage&& o) noexcept {
  if (this != &o) {
    release();
    image = std::exchange(o.image, nullptr);
    data = std::exchange(o.data, nullptr);
    mapped = std::exchange(o.mapped, 0);
    width = o.width, height = o.height, stride = o.stride;
    x0 = o.x0, y0 = o.y0, x1 = o.x1, y1 = o.y1;
    opaque = o.opaque;
  }
  return *this;
}

PaintedImage::~PaintedImage() {
  release();
}

void PaintedImage::release() {
  if (image) cairo_surface_destroy(image);
  if (mapped) munmap(data, mapped);
  image = nullptr;
  data = nullptr;
  mapped = 0;
}

PaintedImage paintImage(const PictureInfo& picture, double ppu, int maxSide) {
  PaintedImage out;
  if (!picture.paint || !(ppu > 0) || maxSide < 1) return out;
  double w = std::max(0.0, static_cast<double>(picture.size.x));
  double h = std::max(0.0, static_cast<double>(picture.size.y));
  double side = std::max(w, h) * ppu;
  if (side > maxSide) ppu *= maxSide / side;
  // Sizes arrive as floats: 0.33f · 100 is 33.0000013 px, which must not grow a column.
  int pw = std::clamp(static_cast<int>(std::ceil(w * ppu - 1e-3)), 1, maxSide);
  int ph = std::clamp(static_cast<int>(std::ceil(h * ppu - 1e-3)), 1, maxSide);

  // The pixels get pages of their own, given back whole when the image goes: images of many
  // megabytes made and freed one after another would otherwise fragment the heap, and its
  // freed parts stay resident.
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw);
  out.mapped = static_cast<size_t>(stride) * static_cast<size_t>(ph);
  void* pixels =
      mmap(nullptr, out.mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) {
    out.mapped = 0;
    return out;
  }
  out.data = static_cast<uint8_t*>(pixels);  // zero-filled: clear
  cairo_surface_t* image =
      cairo_image_surface_create_for_data(out.data, CAIRO_FORMAT_ARGB32, pw, ph, stride);
  out.image = image;
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    out.release();
    return out;
  }
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, ppu, ppu);
  picture.paint(cr, w, h);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  out.width = pw;
  out.height = ph;
  out.stride = stride;
  Coverage cov = unpremultiply(out.data, pw, ph, out.stride);
  cairo_surface_mark_dirty(image);
  if (cov.x1 < cov.x0) cov = {false, 0, 0, 0, 0};  // paints nothing: keep one clear pixel
  out.opaque = cov.opaque;
  out.x0 = std::max(cov.x0 - 1, 0);
  out.y0 = std::max(cov.y0 - 1, 0);
  out.x1 = std::min(cov.x1 + 1, pw - 1);
  out.y1 = std::min(cov.y1 + 1, ph - 1);
  return out;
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
