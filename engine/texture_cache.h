// The renderer's textures: every picture painted at the current density, on first use or ahead
// of need. A texture holds only the part of a picture that paints anything; small pictures
// share atlas pages. The large pictures, which have textures of their own, are kept within a
// budget: past it, the ones drawn longest ago go (and are painted again if they come back).
//
// Two ways to run:
// - OnUse (shots): a picture is painted when it is first asked for; a density change drops
//   every texture.
// - Ahead (a window): pictures may also be asked for ahead of need; they are painted away from
//   the frame (PicturePainter) and uploaded a few at a time by pump(). A density change keeps
//   the textures painted at the earlier one: forDraw() hands them out, to be drawn scaled,
//   while the pictures are painted again at the new density; they all go at the end of the
//   first frame that needed none of them.
// Internal to the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/picture_painter.h"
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
  enum class Mode { OnUse, Ahead };

  TextureCache(SDL_Renderer* sdl, const Pictures& pictures, Mode mode = Mode::OnUse);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Pixels per world unit the pictures are painted at. A change drops every texture (OnUse)
  // or keeps them as stand-ins (Ahead), and forgets what was asked for ahead.
  void setDensity(double ppu);
  double density() const { return ppu_; }
  // The picture's texture at the current density, painted now if needed (one being painted
  // ahead is waited for). Null for an unknown picture, before a density is set, or when
  // painting failed (not retried until the density changes).
  const PaintedPicture* get(Picture p);
  // What to draw the picture with: its texture at the current density when it has one; else,
  // in Ahead mode, its texture from an earlier density while it is painted again ahead; else
  // get(). The texture's own `opaque` tells whether it covers its box.
  const PaintedPicture* forDraw(Picture p);
  // Asks for the picture to be painted ahead at the current density (Ahead mode only; nothing
  // for a picture painted or asked for already) and keeps its texture, once made, from going
  // in this frame's budget check.
  void want(Picture p);
  // Forgets what was asked for ahead and not yet begun (what is on screen changed: the next
  // wants come in a new order).
  void restartAhead();
  // Uploads pictures painted ahead while `seconds` are left (one at least, when one is ready);
  // without a worker thread it first paints ahead itself for part of that time.
  void pump(double seconds);
  // Paints and uploads everything asked for ahead, now (tests, and a frame that must not wait).
  void settle();
  // Counts the textures pump() uploaded; a frame drawn with stand-ins is worth drawing again
  // once it moved.
  uint64_t uploads() const { return uploads_; }
  // Pictures get() painted, or waited for, so far; and the seconds that took.
  long framePaints() const { return framePaints_; }
  double framePaintSeconds() const { return framePaintSeconds_; }
  // True when the frame being drawn used a stand-in from an earlier density.
  bool drewStandIn() const { return standInFrame_ == frame_; }
  // The end of a drawn frame: large textures not drawn in it (nor wanted) may go, oldest
  // first, until those left fit the budget; the stand-ins go once the frame used none.
  void endFrame();
  static constexpr size_t kOwnBudget = size_t{32} << 20;
  void clear();
  const Pictures& pictures() const { return pictures_; }
  // Bytes of texture pixels held (atlas pages whole, stand-ins included).
  size_t bytes() const;

 private:
  // A texture and what it costs: its own, or a place on a page of atlas `atlas`.
  struct Held {
    PaintedPicture painted;
    bool own = false;
    size_t bytes = 0;  // of its own texture
  };
  struct Entry {
    Held now;      // at the current density
    Held standIn;  // from an earlier one (Ahead mode)
    bool tried = false;
    bool asked = false;     // queued with the painter at the current density
    uint64_t lastUsed = 0;  // the frame it was last asked for or wanted
  };
  Entry* entry(Picture p);
  Held upload(PaintedImage img);
  void release(Held& h);
  void dropStandIns();
  bool uploadOne();  // false when nothing painted ahead is ready

  SDL_Renderer* sdl_;
  const Pictures& pictures_;
  Mode mode_;
  int maxSide_;
  double ppu_ = 0;
  std::vector<Entry> entries_;
  std::unique_ptr<TextureAtlas> atlas_;
  std::vector<std::unique_ptr<TextureAtlas>> oldAtlases_;  // the stand-ins' pages
  size_t ownBytes_ = 0;                                    // own textures at the current density
  size_t standInBytes_ = 0;                                // own textures of the stand-ins
  uint64_t frame_ = 1;
  uint64_t standInFrame_ = 0;  // the last frame that used a stand-in
  uint64_t uploads_ = 0;
  long framePaints_ = 0;
  double framePaintSeconds_ = 0;
  std::vector<size_t> evictable_;            // reused by endFrame
  std::unique_ptr<PicturePainter> painter_;  // Ahead mode
};

}  // namespace bp
