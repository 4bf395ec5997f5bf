#include "engine/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/cairo_texture.h"

namespace bp {

TextureCache::TextureCache(SDL_Renderer* sdl, const Pictures& pictures, Mode mode)
    : sdl_(sdl),
      pictures_(pictures),
      mode_(mode),
      maxSide_(maxTextureSide(sdl)),
      atlas_(std::make_unique<TextureAtlas>(sdl)) {
  if (mode_ == Mode::Ahead) painter_ = std::make_unique<PicturePainter>();
}

TextureCache::~TextureCache() {
  painter_.reset();  // no painting outlives the registry's paint functions
  clear();
}

void TextureCache::release(Held& h) {
  if (h.own && h.painted.tex) SDL_DestroyTexture(h.painted.tex);
  h = Held{};
}

void TextureCache::dropStandIns() {
  for (Entry& e : entries_) release(e.standIn);
  oldAtlases_.clear();
  standInBytes_ = 0;
}

void TextureCache::clear() {
  if (painter_) painter_->dropQueued();
  for (Entry& e : entries_) release(e.now);
  dropStandIns();
  entries_.clear();
  atlas_->clear();
  ownBytes_ = 0;
}

size_t TextureCache::bytes() const {
  size_t b = ownBytes_ + standInBytes_ + atlas_->bytes();
  for (const auto& a : oldAtlases_) b += a->bytes();
  return b;
}

void TextureCache::setDensity(double ppu) {
  if (ppu == ppu_) return;
  if (mode_ == Mode::OnUse || !(ppu_ > 0)) {
    clear();
    ppu_ = ppu;
    return;
  }
  // Each picture keeps the first texture it had as its stand-in; the pages of this density's
  // atlas stay only when a stand-in lies on them.
  painter_->dropQueued();
  bool onPages = false;
  for (Entry& e : entries_) {
    e.tried = e.asked = false;
    if (!e.now.painted.tex) continue;
    if (e.standIn.painted.tex) {
      release(e.now);
      continue;
    }
    e.standIn = e.now;
    e.now = Held{};
    standInBytes_ += e.standIn.bytes;
    onPages = onPages || !e.standIn.own;
  }
  ownBytes_ = 0;
  if (onPages) {
    oldAtlases_.push_back(std::move(atlas_));
    atlas_ = std::make_unique<TextureAtlas>(sdl_);
  } else {
    atlas_->clear();
  }
  ppu_ = ppu;
}

TextureCache::Entry* TextureCache::entry(Picture p) {
  if (!pictures_.info(p) || !(ppu_ > 0)) return nullptr;
  // Pictures may be registered after the renderer was made.
  if (static_cast<size_t>(p) >= entries_.size()) entries_.resize(static_cast<size_t>(p) + 1);
  return &entries_[static_cast<size_t>(p)];
}

TextureCache::Held TextureCache::upload(PaintedImage img) {
  Held out;
  if (!img) return out;
  PaintedPicture& pp = out.painted;
  const int w = img.x1 - img.x0 + 1, h = img.y1 - img.y0 + 1;
  pp.u0 = static_cast<float>(img.x0) / img.width;
  pp.v0 = static_cast<float>(img.y0) / img.height;
  pp.u1 = static_cast<float>(img.x1 + 1) / img.width;
  pp.v1 = static_cast<float>(img.y1 + 1) / img.height;
  pp.sw = w;
  pp.sh = h;
  pp.opaque = img.opaque;
  // Opaque pictures are the large ones that are copied, not blended: they stay on their own.
  if (!img.opaque) {
    AtlasSpot spot = atlas_->add(img.pixel(img.x0, img.y0), img.stride, w, h);
    if (spot.page) {
      pp.tex = spot.page;
      pp.sx = spot.x;
      pp.sy = spot.y;
      return out;
    }
  }
  pp.tex = uploadTexture(sdl_, img.pixel(img.x0, img.y0), img.stride, w, h);
  out.own = true;
  out.bytes = pp.tex ? 4 * static_cast<size_t>(w) * h : 0;
  ownBytes_ += out.bytes;
  return out;
}

const PaintedPicture* TextureCache::get(Picture p) {
  Entry* e = entry(p);
  if (!e) return nullptr;
  if (!e->tried) {
    const Uint64 start = SDL_GetPerformanceCounter();
    e->tried = true;
    std::optional<PicturePainter::Done> done;
    if (e->asked) done = painter_->claim(p, ppu_);
    e->asked = false;
    e->now = upload(done ? std::move(done->image) : paintImage(*pictures_.info(p), ppu_, maxSide_));
    ++framePaints_;
    framePaintSeconds_ += static_cast<double>(SDL_GetPerformanceCounter() - start) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
  }
  e->lastUsed = frame_;
  return e->now.painted.tex ? &e->now.painted : nullptr;
}

const PaintedPicture* TextureCache::forDraw(Picture p) {
  Entry* e = entry(p);
  if (!e) return nullptr;
  if (e->tried || !e->standIn.painted.tex) return get(p);
  want(p);
  standInFrame_ = frame_;
  return &e->standIn.painted;
}

void TextureCache::want(Picture p) {
  if (mode_ != Mode::Ahead) return;
  Entry* e = entry(p);
  if (!e) return;
  e->lastUsed = frame_;
  if (e->tried || e->asked) return;
  e->asked = true;
  painter_->request({p, *pictures_.info(p), ppu_, maxSide_});
}

void TextureCache::restartAhead() {
  if (!painter_) return;
  painter_->dropQueued();
  for (Entry& e : entries_) e.asked = false;
  // Stand-ins drawn in this frame are painted again first: the frame may not change before.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.standIn.painted.tex && !e.tried && e.lastUsed == frame_) want(static_cast<Picture>(i));
  }
}

bool TextureCache::uploadOne() {
  std::optional<PicturePainter::Done> done = painter_->take();
  if (!done) return false;
  Entry* e = done->ppu == ppu_ ? entry(done->picture) : nullptr;
  // Painted at an earlier density, or painted meanwhile for a frame that could not wait.
  if (!e || e->tried) return true;
  e->tried = true;
  e->asked = false;
  e->now = upload(std::move(done->image));
  ++uploads_;
  return true;
}

void TextureCache::pump(double seconds) {
  if (!painter_) return;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  painter_->pump(seconds / 2);
  while (uploadOne())
    if ((SDL_GetPerformanceCounter() - start) / freq >= seconds) break;
}

void TextureCache::settle() {
  if (!painter_) return;
  for (;;) {
    painter_->pump(1e9);
    const bool idle = painter_->idle();
    while (uploadOne()) {
    }
    if (idle) return;
    SDL_Delay(1);
  }
}

void TextureCache::endFrame() {
  if (ownBytes_ > kOwnBudget) {
    evictable_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.now.own && e.now.painted.tex && e.lastUsed != frame_) evictable_.push_back(i);
    }
    std::stable_sort(evictable_.begin(), evictable_.end(), [this](size_t a, size_t b) {
      return entries_[a].lastUsed < entries_[b].lastUsed;
    });
    for (size_t i : evictable_) {
      if (ownBytes_ <= kOwnBudget) break;
      Entry& e = entries_[i];
      ownBytes_ -= e.now.bytes;
      release(e.now);
      e.tried = e.asked = false;
    }
  }
  if (standInFrame_ != frame_ && (standInBytes_ > 0 || !oldAtlases_.empty())) dropStandIns();
  ++frame_;
}

}  // namespace bp
