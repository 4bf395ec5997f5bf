// The picture registry. Every picture is a function that paints it with Cairo; the renderer
// paints each one at the screen's pixel density the first time it is drawn (and again when the
// density changes), so pictures are crisp on any screen and start-up paints nothing it does not
// show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

typedef struct _cairo cairo_t;

namespace bp {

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

 private:
  std::vector<PictureInfo> list_;
};

}  // namespace bp
