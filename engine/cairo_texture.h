// Cairo images into SDL textures: the one place that knows how the two pixel formats meet.
// Internal to the engine.
#pragma once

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

// Paints a picture at ppu pixels per world unit into a ceil(w·ppu) × ceil(h·ppu) image (at
// least 1 × 1) and uploads it. ppu is lowered for pictures bigger than the renderer's largest
// texture. Null for a picture without a paint function or when anything fails. *opaque as for
// textureFromCairo.
SDL_Texture* paintPicture(SDL_Renderer* sdl, const PictureInfo& picture, double ppu,
                          bool* opaque = nullptr);

}  // namespace bp
