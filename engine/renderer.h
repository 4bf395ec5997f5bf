// Draws the scene with SDL2: every live sprite sorted by (draw order, creation order), with
// rotation, scale, colour and alpha, through the camera. Pictures are painted by Cairo at the
// target's pixel density and uploaded as textures (un-premultiplied, blended): a window's
// renderer paints ahead of need what the pictures on screen lead to (Pictures::leadsTo), away
// from the frame, and uploads a few a frame; whatever a frame shows that is not ready yet is
// painted then, so every frame has the same pixels whenever its pictures were painted.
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

// When pictures are painted. OnUse: each one when a frame first shows it; a new density drops
// every texture. Ahead: also ahead of need (on a worker thread, or a few milliseconds a frame
// where the build has none), and after a density change the textures painted at the earlier
// one are drawn scaled until each picture is painted again.
enum class Painting { OnUse, Ahead };

class Renderer {
 public:
  // Draws with an existing SDL renderer (window mode). The renderer's logical size is set to the
  // camera's screen size, so the 9:16 world keeps its shape with bars in any window.
  Renderer(SDL_Renderer* sdl, const Pictures& pictures, Painting painting = Painting::Ahead);
  ~Renderer();

  // Draws one frame (does not present).
  void draw(const Scene& scene, const Camera& cam);
  // Draws the frame unless it is the one drawn last: the same sprites in the same places, the
  // same camera and output height, and no picture drawn scaled from an earlier density has been
  // painted again since. True when it drew (and the caller should present). Whatever else was
  // drawn on the target since (an ad card) is not known here: call draw() then. Either call
  // first uploads what was painted ahead, for a few milliseconds at most.
  bool drawIfChanged(const Scene& scene, const Camera& cam);
  // Tells the renderer the real pixel height of the drawn area; pictures are repainted when the
  // density changes.
  void setOutputHeight(int pixels);
  SDL_Renderer* sdl() const;
  // Bytes of texture pixels the renderer holds (what the pictures painted so far cost).
  size_t textureBytes() const;
  // Paints and uploads at once everything asked for ahead (Ahead mode), so that the next frame
  // draws no stand-in it can avoid. For tests and measurements.
  void settle();
  // What painting cost the frame's thread so far: pictures painted while a frame waited for
  // them (a picture being painted ahead and waited for counts too), and the seconds spent.
  struct FramePaints {
    long pictures = 0;
    double seconds = 0;
  };
  FramePaints framePaints() const;

  struct Impl;

 private:
  void drawSprites(const Camera& cam, int areaH);
  void paintAhead(size_t first);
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
