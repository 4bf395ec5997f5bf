#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render_area.h"
#include "engine/texture_cache.h"

namespace bp {

// Uploading what was painted ahead takes at most this much of a frame (one picture at least).
constexpr double kUploadSeconds = 0.004;

struct Renderer::Impl {
  Impl(SDL_Renderer* s, const Pictures& p, Painting painting)
      : sdl(s),
        cache(s, p,
              painting == Painting::Ahead ? TextureCache::Mode::Ahead : TextureCache::Mode::OnUse) {
  }
  SDL_Renderer* sdl;
  TextureCache cache;
  bool standIns = false;      // the frame drawn last used textures from an earlier density
  uint64_t drawnUploads = 0;  // cache.uploads() when it was drawn
  std::vector<Picture> leaders, lastLeaders;  // drawn pictures that lead to others
  int outputHeight = 0;                       // 0: ask the renderer
  std::vector<SpriteDraw> sprites;            // the frame drawn last
  std::vector<SpriteDraw> next;               // drawIfChanged's look at the coming one
  Camera drawnCam;
  int drawnAreaH = 0;
  bool drawn = false;
  std::vector<SDL_FRect> places;  // per sprite; w < 0 for the ones that cannot show
};

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

bool sameSprite(const SpriteDraw& a, const SpriteDraw& b) {
  return a.picture == b.picture && a.order == b.order && a.serial == b.serial &&
         a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.rot == b.rot && a.scale.x == b.scale.x &&
         a.scale.y == b.scale.y && a.color == b.color;
}

// Where a sprite lands: centred at its world position, sized by picture × |scale| in screen
// pixels. False when nothing of it can show: transparent, of no or no finite size, or off
// screen whatever the rotation (tested before the software renderer spends time rotating it).
bool place(const SpriteDraw& s, const Camera& cam, const PictureInfo& info, float pxPerUnit,
           SDL_FRect* dst) {
  if (channel(s.color.a) == 0 || s.scale.x == 0 || s.scale.y == 0) return false;
  float w = info.size.x * std::fabs(s.scale.x) * pxPerUnit;
  float h = info.size.y * std::fabs(s.scale.y) * pxPerUnit;
  Vec2 c = cam.worldToScreen(s.pos);
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(c.x) || !std::isfinite(c.y) ||
      !std::isfinite(s.rot))
    return false;
  float reach = 0.5f * std::hypot(w, h);
  if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > cam.screenW || c.y - reach > cam.screenH)
    return false;
  // Edges a float round-off away from a pixel boundary go onto it: the software renderer
  // truncates positions and sizes, and would leave the last column and row of a full-screen
  // backdrop (1079.9999 pixels wide) undrawn.
  auto snap = [](float v) {
    float r = std::round(v);
    return std::fabs(v - r) < 1e-3f ? r : v;
  };
  float x0 = snap(c.x - w * 0.5f), y0 = snap(c.y - h * 0.5f);
  float x1 = snap(c.x + w * 0.5f), y1 = snap(c.y + h * 0.5f);
  *dst = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

// A sprite whose opaque picture, unturned and at full alpha, fills the whole screen: nothing
// drawn before it can show (the screens' backdrops, and the parts hidden behind them).
bool coversScreen(TextureCache& cache, const SpriteDraw& s, const SDL_FRect& dst,
                  const Camera& cam) {
  if (channel(s.color.a) != 255 || std::fmod(s.rot, 360.f) != 0) return false;
  if (dst.x > 0 || dst.y > 0 || dst.x + dst.w < cam.screenW || dst.y + dst.h < cam.screenH)
    return false;
  const PaintedPicture* p = cache.forDraw(s.picture);
  return p && p->opaque;
}

// One sprite at its place, mirrored for negative scales, turned by its counter-clockwise
// rotation (SDL turns clockwise) about the centre of its picture's box.
void drawSprite(SDL_Renderer* sdl, TextureCache& cache, const SpriteDraw& s, const SDL_FRect& dst) {
  const PaintedPicture* p = cache.forDraw(s.picture);
  if (!p) return;
  SDL_Texture* tex = p->tex;
  SDL_SetTextureColorMod(tex, channel(s.color.r), channel(s.color.g), channel(s.color.b));
  SDL_SetTextureAlphaMod(tex, channel(s.color.a));
  if (p->opaque) {
    // An opaque picture at full alpha, unturned, gives the same pixels copied as blended, and
    // copying is much cheaper for the large ones (backdrops, boards, pages).
    bool copy = channel(s.color.a) == 255 && std::fmod(s.rot, 360.f) == 0;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  const bool fx = s.scale.x < 0, fy = s.scale.y < 0;
  const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
  const double angle = -static_cast<double>(s.rot);
  const SDL_Rect src{p->sx, p->sy, p->sw, p->sh};
  if (p->whole()) {
    SDL_RenderCopyExF(sdl, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // The texture holds only the painted part of the picture: it goes where that part lies in
  // the picture's box, mirrored with the sprite.
  const float u0 = fx ? 1 - p->u1 : p->u0, u1 = fx ? 1 - p->u0 : p->u1;
  const float v0 = fy ? 1 - p->v1 : p->v0, v1 = fy ? 1 - p->v0 : p->v1;
  const SDL_FRect part{dst.x + u0 * dst.w, dst.y + v0 * dst.h, (u1 - u0) * dst.w,
                       (v1 - v0) * dst.h};
  const SDL_FPoint centre{dst.x + 0.5f * dst.w - part.x, dst.y + 0.5f * dst.h - part.y};
  SDL_RenderCopyExF(sdl, tex, &src, &part, angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const Pictures& pictures, Painting painting)
    : impl_(std::make_unique<Impl>(sdl, pictures, painting)) {}

Renderer::~Renderer() = default;

void Renderer::setOutputHeight(int pixels) {
  // A minimised window reports 0: keep the textures we have.
  if (pixels > 0) impl_->outputHeight = pixels;
}

SDL_Renderer* Renderer::sdl() const {
  return impl_->sdl;
}

size_t Renderer::textureBytes() const {
  return impl_->cache.bytes();
}

void Renderer::settle() {
  impl_->cache.settle();
}

Renderer::FramePaints Renderer::framePaints() const {
  return {impl_->cache.framePaints(), impl_->cache.framePaintSeconds()};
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
  m.cache.pump(kUploadSeconds);

  scene.collectSprites(m.sprites);
  drawSprites(cam, areaH);
}

bool Renderer::drawIfChanged(const Scene& scene, const Camera& cam) {
  Impl& m = *impl_;
  m.cache.pump(kUploadSeconds);
  scene.collectSprites(m.next);
  const int areaH = m.outputHeight;
  const bool same =
      m.drawn && areaH > 0 && areaH == m.drawnAreaH && cam.halfHeight == m.drawnCam.halfHeight &&
      !(m.standIns && m.cache.uploads() != m.drawnUploads) && cam.screenW == m.drawnCam.screenW &&
      cam.screenH == m.drawnCam.screenH &&
      std::equal(m.next.begin(), m.next.end(), m.sprites.begin(), m.sprites.end(), sameSprite);
  if (same) return false;
  if (!m.sdl || cam.screenW <= 0 || cam.screenH <= 0 || !(cam.halfHeight > 0) || areaH <= 0) {
    draw(scene, cam);
    return true;
  }
  SDL_RenderSetLogicalSize(m.sdl, cam.screenW, cam.screenH);
  SDL_SetRenderDrawColor(m.sdl, 0, 0, 0, 255);
  SDL_RenderClear(m.sdl);
  m.cache.setDensity(areaH / (2.0 * cam.halfHeight));
  std::swap(m.sprites, m.next);
  drawSprites(cam, areaH);
  return true;
}

void Renderer::drawSprites(const Camera& cam, int areaH) {
  Impl& m = *impl_;
  m.drawn = true;
  m.drawnCam = cam;
  m.drawnAreaH = areaH;
  const float pxPerUnit = cam.screenH / (2 * cam.halfHeight);
  const size_t n = m.sprites.size();
  m.places.resize(n);
  // Only the sprites from the topmost screen-covering one up are drawn (and painted).
  size_t first = 0;
  for (size_t i = n; i-- > 0;) {
    const SpriteDraw& s = m.sprites[i];
    const PictureInfo* info = m.cache.pictures().info(s.picture);
    SDL_FRect& dst = m.places[i];
    if (!info || !place(s, cam, *info, pxPerUnit, &dst)) {
      dst.w = -1;
      continue;
    }
    if (coversScreen(m.cache, s, dst, cam)) {
      first = i;
      break;
    }
  }
  for (size_t i = first; i < n; ++i)
    if (m.places[i].w >= 0) drawSprite(m.sdl, m.cache, m.sprites[i], m.places[i]);
  paintAhead(first);
  m.standIns = m.cache.drewStandIn();
  m.drawnUploads = m.cache.uploads();
  m.cache.endFrame();
}

// What the drawn pictures lead to is asked for ahead, the pictures lowest on screen first (a
// screen's backdrop leads to its screen). When they change, what was asked for before and not
// yet begun is dropped, so that what the new ones lead to comes first.
void Renderer::paintAhead(size_t first) {
  Impl& m = *impl_;
  const Pictures& pictures = m.cache.pictures();
  m.leaders.clear();
  for (size_t i = first; i < m.sprites.size(); ++i) {
    const Picture p = m.sprites[i].picture;
    if (m.places[i].w >= 0 && !pictures.ledTo(p).empty() &&
        std::find(m.leaders.begin(), m.leaders.end(), p) == m.leaders.end())
      m.leaders.push_back(p);
  }
  if (m.leaders != m.lastLeaders) {
    m.cache.restartAhead();
    std::swap(m.leaders, m.lastLeaders);
  }
  for (Picture p : m.lastLeaders)
    for (Picture q : pictures.ledTo(p)) m.cache.want(q);
}

}  // namespace bp
