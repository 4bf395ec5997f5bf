#include "engine/window_icon.h"

#include <SDL.h>

#include "engine/cairo_texture.h"

namespace bp {

bool setWindowIcon(SDL_Window* window, const PaintFn& paint, int size) {
  if (!window || size < 1) return false;
  // paintImage gives straight alpha, which is what an SDL surface holds.
  PictureInfo icon{"window icon", {static_cast<float>(size), static_cast<float>(size)}, paint};
  PaintedImage image = paintImage(icon, 1.0, size);
  if (!image || image.width != size || image.height != size) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data, size, size, 32,
                                                            image.stride, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface);  // the window keeps a copy
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace bp
