#include <SDL.h>
#include <cairo.h>

#include "engine/render_area.h"
#include "engine/renderer.h"

namespace bp {

struct OffscreenRenderer::Impl {
  Impl(const Pictures& pictures, int width, int height) {
    if (width <= 0 || height <= 0) return;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl) renderer = std::make_unique<Renderer>(sdl, pictures, Painting::OnUse);
  }
  ~Impl() {
    renderer.reset();  // its textures belong to sdl
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
};

OffscreenRenderer::OffscreenRenderer(const Pictures& pictures, int width, int height)
    : impl_(std::make_unique<Impl>(pictures, width, height)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::writePng(const Scene& scene, const Camera& cam, const std::string& path) {
  Impl& m = *impl_;
  if (!m.renderer) return false;
  m.renderer->setOutputHeight(drawnAreaHeight(m.sdl, cam.screenW, cam.screenH));
  m.renderer->draw(scene, cam);
  SDL_RenderFlush(m.sdl);  // the software renderer batches until asked

  // SDL's ARGB8888 words are Cairo's; the frame is opaque, so RGB24 ignores the alpha byte.
  SDL_Surface* s = m.surface;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool ok = false;
  // Cairo reads the pixels in place, so the row lengths must agree: 400 bytes for a width of 100.
  // Otherwise nothing is written and the result is false.
  if (s->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, s->w)) {
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_RGB24, s->w, s->h, s->pitch);
    ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return ok;
}

}  // namespace bp
