// Cairo images into SDL textures: the one place that knows how the two pixel formats meet.
// Internal to the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/pictures.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;

namespace bp {

// Uploads an ARGB32 Cairo image as a blended, linearly filtered ARGB8888 texture. Cairo's pixels
// are premultiplied and SDL blends straight alpha, so they are un-premultiplied in place first
// (the surface is changed). Null when the texture cannot be made. *opaque (when given) tells
// whether every pixel has full alpha.
SDL_Texture* textureFromCairo(SDL_Renderer* sdl, cairo_surface_t* image, bool* opaque = nullptr);

// A picture painted at some density: straight-alpha ARGB8888 pixels (Cairo's ARGB32 layout,
// un-premultiplied) of width × height, and the box of them that paints anything, grown by one
// clear pixel where the image has room (so linear filtering keeps its edges). Owns its pixels.
struct PaintedImage {
  PaintedImage() = default;
  PaintedImage(PaintedImage&& o) noexcept;
  PaintedImage& operator=(PaintedImage&& o) noexcept;
  ~PaintedImage();

  explicit operator bool() const { return image != nullptr; }
  const uint8_t* pixel(int x, int y) const {
    return data + static_cast<ptrdiff_t>(y) * stride + 4 * x;
  }

  void release();

  cairo_surface_t* image = nullptr;
  uint8_t* data = nullptr;
  size_t mapped = 0;  // bytes of data mapped for it
  int width = 0, height = 0, stride = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box that paints, inclusive
  bool opaque = false;                 // every pixel has full alpha
};

// Paints a picture at ppu pixels per world unit into a ceil(w·ppu) × ceil(h·ppu) image (at
// least 1 × 1). ppu is lowered for pictures bigger than maxSide. Empty for a picture without a
// paint function or when anything fails.
PaintedImage paintImage(const PictureInfo& picture, double ppu, int maxSide);

// A blended, linearly filtered ARGB8888 texture of w × h straight-alpha pixels; null on failure.
SDL_Texture* uploadTexture(SDL_Renderer* sdl, const uint8_t* pixels, int pitch, int w, int h);

// The largest texture side the renderer takes (and never more than 8192).
int maxTextureSide(SDL_Renderer* sdl);

}  // namespace bp
