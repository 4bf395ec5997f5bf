#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render_area.h"
#include "engine/texture_cache.h"

namespace bp {

struct Renderer::Impl {
  Impl(SDL_Renderer* s, const Pictures& p) : sdl(s), cache(s, p) {}
  SDL_Renderer* sdl;
  TextureCache cache;
  int outputHeight = 0;  // 0: ask the renderer
  std::vector<SpriteDraw> sprites;
};

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// One sprite: centred at its world position, sized by picture × |scale| in screen pixels,
// mirrored for negative scales, turned by its counter-clockwise rotation (SDL turns clockwise).
void drawSprite(SDL_Renderer* sdl, TextureCache& cache, const SpriteDraw& s, const Camera& cam,
                const PictureInfo& info, float pxPerUnit) {
  Uint8 alpha = channel(s.color.a);
  if (alpha == 0 || s.scale.x == 0 || s.scale.y == 0) return;
  float w = info.size.x * std::fabs(s.scale.x) * pxPerUnit;
  float h = info.size.y * std::fabs(s.scale.y) * pxPerUnit;
  Vec2 c = cam.worldToScreen(s.pos);
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(c.x) || !std::isfinite(c.y) ||
      !std::isfinite(s.rot))
    return;
  // Off screen whatever the rotation: skip before the (software) renderer rotates it.
  float reach = 0.5f * std::hypot(w, h);
  if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > cam.screenW || c.y - reach > cam.screenH)
    return;
  SDL_Texture* tex = cache.get(s.picture);
  if (!tex) return;
  SDL_SetTextureColorMod(tex, channel(s.color.r), channel(s.color.g), channel(s.color.b));
  SDL_SetTextureAlphaMod(tex, alpha);
  int flip = SDL_FLIP_NONE;
  if (s.scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (s.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  SDL_RenderCopyExF(sdl, tex, nullptr, &dst, -static_cast<double>(s.rot), nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const Pictures& pictures)
    : impl_(std::make_unique<Impl>(sdl, pictures)) {}

Renderer::~Renderer() = default;

void Renderer::setOutputHeight(int pixels) {
  // A minimised window reports 0: keep the textures we have.
  if (pixels > 0) impl_->outputHeight = pixels;
}

SDL_Renderer* Renderer::sdl() const {
  return impl_->sdl;
}

void Renderer::draw(const Scene& scene, const Camera& cam) {
  Impl& m = *impl_;
  if (!m.sdl || cam.screenW <= 0 || cam.screenH <= 0 || !(cam.halfHeight > 0)) return;
  SDL_RenderSetLogicalSize(m.sdl, cam.screenW, cam.screenH);
  SDL_SetRenderDrawColor(m.sdl, 0, 0, 0, 255);
  SDL_RenderClear(m.sdl);

  int areaH = m.outputHeight;
  if (areaH <= 0) areaH = drawnAreaHeight(m.sdl, cam.screenW, cam.screenH);
  if (areaH <= 0) return;
  m.cache.setDensity(areaH / (2.0 * cam.halfHeight));

  const float pxPerUnit = cam.screenH / (2 * cam.halfHeight);
  scene.collectSprites(m.sprites);
  for (const SpriteDraw& s : m.sprites)
    if (const PictureInfo* info = m.cache.pictures().info(s.picture))
      drawSprite(m.sdl, m.cache, s, cam, *info, pxPerUnit);
}

}  // namespace bp
