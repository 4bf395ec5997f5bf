// Draws the scene with SDL2: every live sprite sorted by (draw order, creation order), with
// rotation, scale, colour and alpha, through the camera. Pictures are painted by Cairo at the
// target's pixel density on first use and uploaded as textures (un-premultiplied, blended).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/pictures.h"
#include "engine/scene.h"

struct SDL_Renderer;

namespace bp {

class LocalAds;

class Renderer {
 public:
  // Draws with an existing SDL renderer (window mode). The renderer's logical size is set to the
  // camera's screen size, so the 9:16 world keeps its shape with bars in any window.
  Renderer(SDL_Renderer* sdl, const Pictures& pictures);
  ~Renderer();

  // Draws one frame (does not present).
  void draw(const Scene& scene, const Camera& cam);
  // Draws the frame unless it is the one drawn last: the same sprites in the same places, the
  // same camera and output height. True when it drew (and the caller should present). Whatever
  // else was drawn on the target since (an ad card) is not known here: call draw() then.
  bool drawIfChanged(const Scene& scene, const Camera& cam);
  // Tells the renderer the real pixel height of the drawn area; pictures are repainted when the
  // density changes.
  void setOutputHeight(int pixels);
  SDL_Renderer* sdl() const;
  // Bytes of texture pixels the renderer holds (what the pictures painted so far cost).
  size_t textureBytes() const;

  struct Impl;

 private:
  void drawSprites(const Camera& cam, int areaH);
  std::unique_ptr<Impl> impl_;
};

// Renders frames offscreen at a fixed pixel size with SDL's software renderer on a surface and
// writes them as PNGs. Needs no window and no video driver. Keeps its textures between shots.
class OffscreenRenderer {
 public:
  OffscreenRenderer(const Pictures& pictures, int width, int height);
  ~OffscreenRenderer();
  // False when the file cannot be written.
  bool writePng(const Scene& scene, const Camera& cam, const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Draws the local rewarded video's full-screen card over everything: backdrop, card, countdown
// and the close button (top-right, where LocalAds::press looks for it; "collect" once the
// countdown is over). w × h is the logical screen size. Painted afresh each call; does not
// present.
void drawAdCard(SDL_Renderer* sdl, const LocalAds& ads, int w, int h);

}  // namespace bp
