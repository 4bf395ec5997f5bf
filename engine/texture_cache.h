// The renderer's textures: every picture painted on first use at the current density, and all
// of them thrown away when the density changes. A texture holds only the part of a picture that
// paints anything; small pictures share atlas pages. The large pictures, which have textures of
// their own, are kept within a budget: past it, the ones drawn longest ago go (and are painted
// again if they come back). Internal to the engine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/pictures.h"
#include "engine/texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bp {

// Where a painted picture is: the rectangle (sx, sy, sw, sh) of `tex` holds the part of the
// picture's box from (u0, v0) to (u1, v1), in fractions of the box (0 … 1, y down).
struct PaintedPicture {
  SDL_Texture* tex = nullptr;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool opaque = false;  // every pixel of the whole picture has full alpha (never in an atlas)
  bool whole() const { return u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1; }
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* sdl, const Pictures& pictures)
      : sdl_(sdl), pictures_(pictures), atlas_(sdl) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Pixels per world unit the pictures are painted at; a change drops every texture.
  void setDensity(double ppu);
  double density() const { return ppu_; }
  // The picture's texture, painted now if needed. Null for an unknown picture, before a density
  // is set, or when painting failed (not retried until the density changes).
  const PaintedPicture* get(Picture p);
  // True when the picture's texture has been painted and every pixel of it is opaque.
  bool opaque(Picture p) const;
  // The end of a drawn frame: large textures not drawn in it may go, oldest first, until those
  // left fit the budget.
  void endFrame();
  static constexpr size_t kOwnBudget = size_t{32} << 20;
  void clear();
  const Pictures& pictures() const { return pictures_; }
  // Bytes of texture pixels held (atlas pages whole).
  size_t bytes() const { return ownBytes_ + atlas_.bytes(); }

 private:
  struct Entry {
    PaintedPicture painted;
    bool own = false;  // a texture of its own, not an atlas page
    bool tried = false;
    uint64_t lastUsed = 0;  // the frame it was last asked for
    size_t bytes = 0;       // of its own texture
  };
  PaintedPicture paint(const PictureInfo& info, bool* own, size_t* bytes);

  SDL_Renderer* sdl_;
  const Pictures& pictures_;
  double ppu_ = 0;
  std::vector<Entry> entries_;
  TextureAtlas atlas_;
  size_t ownBytes_ = 0;
  uint64_t frame_ = 0;
  std::vector<size_t> evictable_;  // reused by endFrame
};

}  // namespace bp
