// Registers the figure pictures every screen shows: the 48 bodies, the items worn by figures
// 35 … 47, the shared face parts, and the template of the worn item's part "mask".
#include <cairo.h>

#include <string>

#include "content/content.h"
#include "content/figure_art.h"

namespace bp {

namespace {

using namespace figure_art;

constexpr float kSize = 1.2f;      // every figure and face part
constexpr float kBigSize = 1.44f;  // figures 33 and 34, drawn in front of the others
constexpr int kMaskOrder = 8;      // above the figure (6/7), below the talk marks (12)

static_assert(std::tuple_size_v<decltype(Content::images)> == kFigures);
static_assert(std::tuple_size_v<decltype(Content::images01)> == kWorn);
static_assert(std::tuple_size_v<decltype(Content::eyes)> == kEyes);
static_assert(std::tuple_size_v<decltype(Content::mouths)> == kMouths);

}  // namespace

void addFigureContent(Content& c) {
  for (int id = 0; id < kFigures; ++id) {
    float size = id == 33 || id == 34 ? kBigSize : kSize;
    c.images[id] =
        c.pictures.add("figure" + std::to_string(id), {size, size},
                       paint::inDesignBox(kBox, kBox, [id](cairo_t* cr) { paintFigure(cr, id); }));
  }
  for (int k = 0; k < kWorn; ++k)
    c.images01[k] =
        c.pictures.add("worn" + std::to_string(35 + k), {kSize, kSize},
                       paint::inDesignBox(kBox, kBox, [k](cairo_t* cr) { paintWorn(cr, k); }));
  for (int k = 0; k < kEyes; ++k)
    c.eyes[k] =
        c.pictures.add("eye" + std::to_string(k), {kSize, kSize},
                       paint::inDesignBox(kBox, kBox, [k](cairo_t* cr) { paintEyes(cr, k); }));
  for (int k = 0; k < kMouths; ++k)
    c.mouths[k] =
        c.pictures.add("mou" + std::to_string(k), {kSize, kSize},
                       paint::inDesignBox(kBox, kBox, [k](cairo_t* cr) { paintMouth(cr, k); }));
  c.talkMark =
      c.pictures.add("ding00", {kSize, kSize}, paint::inDesignBox(kBox, kBox, paintTalkMark));

  // The worn item's part: the code that makes one sets the picture of the figure it sits on.
  ObjectDesc mask;
  mask.name = "mask";
  mask.sprite = SpriteDesc{c.images01[0], kMaskOrder, {}};
  c.bal2 = makeTemplate(std::move(mask));
}

}  // namespace bp
