// The renderer's textures: one per picture, painted on first use at the current density and
// thrown away when the density changes. Internal to the engine.
#pragma once

#include <vector>

#include "engine/pictures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bp {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* sdl, const Pictures& pictures) : sdl_(sdl), pictures_(pictures) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Pixels per world unit the pictures are painted at; a change drops every texture.
  void setDensity(double ppu);
  double density() const { return ppu_; }
  // The picture's texture, painted now if needed. Null for an unknown picture, before a density
  // is set, or when painting failed (not retried until the density changes).
  SDL_Texture* get(Picture p);
  // True when the picture's texture has been painted and every pixel of it is opaque.
  bool opaque(Picture p) const;
  void clear();
  const Pictures& pictures() const { return pictures_; }

 private:
  struct Entry {
    SDL_Texture* tex = nullptr;
    bool tried = false;
    bool opaque = false;
  };
  SDL_Renderer* sdl_;
  const Pictures& pictures_;
  double ppu_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace bp
