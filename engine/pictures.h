// The picture registry. Every picture is a function that paints it with Cairo; the renderer
// paints each one at the screen's pixel density before it is first drawn (and again when the
// density changes), so pictures are crisp on any screen and start-up paints nothing it does not
// show. What a picture leads to (the pictures that may show soon after it is on screen: the
// rest of its screen, the screens it opens) lets a window's renderer paint those ahead of need.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

typedef struct _cairo cairo_t;

namespace bp {

// Paint functions may run on a thread other than the frame's, several at once: they must keep
// no state between calls (Cairo keeps separate surfaces apart).
// Paints a picture whose box is w × h world units. The context is already scaled so that one
// unit is one world unit, with (0, 0) at the top-left corner of the box and y pointing down.
using PaintFn = std::function<void(cairo_t* cr, double w, double h)>;

struct PictureInfo {
  std::string name;
  Vec2 size;  // world units at scale 1
  PaintFn paint;
};

class Pictures {
 public:
  // Registers a picture; returns its id. Names are for debugging and shots, not lookups.
  Picture add(std::string name, Vec2 size, PaintFn paint);
  // Info of a picture; null for kNoPicture or an unknown id.
  const PictureInfo* info(Picture p) const;
  int count() const { return static_cast<int>(list_.size()); }

  // Once `shown` is drawn, the pictures `next` may be drawn soon. Adds to what was said before;
  // does nothing for an unknown `shown`, and unknown pictures in `next` are skipped.
  void leadsTo(Picture shown, const std::vector<Picture>& next);
  // What leadsTo() said about p, each picture once, in the order first said; empty for none.
  const std::vector<Picture>& ledTo(Picture p) const;

 private:
  std::vector<PictureInfo> list_;
  std::vector<std::vector<Picture>> next_;  // by picture; shorter than list_ when none said
};

// Every picture the objects of a template tree show, each once, in the tree's order.
std::vector<Picture> picturesOf(const Template& t);
// The same for several trees, in their order; nulls are skipped.
std::vector<Picture> picturesOf(const std::vector<Template>& ts);

}  // namespace bp
