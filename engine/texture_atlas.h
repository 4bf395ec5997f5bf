// Small pictures share a few large textures ("pages"): a renderer switching textures between
// sprites is slow (on Mesa's llvmpipe a switch costs as much as drawing a 120-pixel sprite), and
// sprites cut from one page draw without switching. Internal to the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace bp {

struct AtlasSpot {
  SDL_Texture* page = nullptr;
  int x = 0, y = 0;  // where the pixels went
};

class TextureAtlas {
 public:
  static constexpr int kPageSide = 2048;
  static constexpr int kLargestItem = 512;  // larger pictures keep a texture of their own

  explicit TextureAtlas(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies w × h straight-alpha ARGB8888 pixels into a page, with a one-pixel border around
  // them that repeats their edge pixels: linear filtering near the edges then reads what it
  // would read from a texture of their own, whose edges clamp. No page (null) when the item is
  // larger than kLargestItem or no page can be made.
  AtlasSpot add(const uint8_t* pixels, int pitch, int w, int h);
  // Frees every page.
  void clear();
  size_t bytes() const;

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    SDL_Texture* tex;
    std::vector<Shelf> shelves;
    int top = 0;  // rows taken by shelves
  };
  bool reserve(Page& page, int w, int h, int* x, int* y);

  SDL_Renderer* sdl_;
  std::vector<Page> pages_;
  std::vector<uint32_t> scratch_;  // the item with its border
};

}  // namespace bp
