// The 48 figures: one row of parts per id, and the painter that puts a row together.
//
// Colour is what tells figures apart first, so every id has its own body colour; the shape,
// the marking and what grows on the head make the silhouette. Figures 35 … 47 wear an item on
// top (content/figures_worn.cpp), so their heads keep the middle free. Figures 33 and 34 are
// drawn larger and in front of the others: the sun king and the royal dragon.
#include <cairo.h>

#include <array>

#include "content/figure_art.h"

namespace bp::figure_art {

namespace {

using B = Body;
using M = Marking;
using H = Headgear;
using E = Extra;

// These constants are constexpr so that the table below can be built at compile time, which also
// requires hex to stay usable in constant expressions. Changing one recolours each row that names
// it: kPaper, for instance, is both the mark and the accent of row 22.
constexpr Rgb kGreen = hex(0x6CC24A);
constexpr Rgb kGold = hex(0xFFD23F);
constexpr Rgb kPaper = hex(0xFFF8EE);

// clang-format off
constexpr std::array<Look, kFigures> kLooks{{
  //  body      skin           mark           accent         marking      head          head2    extra          cheeks
  {B::Round,  hex(0xFFE066), hex(0xFFF6CC), kGreen,        M::Belly,    H::Sprout,    H::None, E::Feet,       true},   // 0
  {B::Round,  hex(0xFF9EB5), hex(0xFFE0EA), kGold,         M::Belly,    H::CatEars,   H::None, E::None,       true},   // 1
  {B::Squat,  hex(0xFF7B61), hex(0xFFC0A8), kGold,         M::Spots,    H::Antennae,  H::None, E::Arms,       false},  // 2
  {B::Round,  hex(0x7EE0B0), hex(0x3AA27A), kGold,         M::Stripes,  H::BearEars,  H::None, E::None,       true},   // 3
  {B::Drop,   hex(0x6EC3FF), hex(0xD6F0FF), kGold,         M::Muzzle,   H::None,      H::None, E::Arms,       true},   // 4
  {B::Fluffy, hex(0xB59AF0), hex(0xEDE4FF), hex(0xFFE9A8), M::Star,     H::Horns,     H::None, E::None,       true},   // 5
  {B::Round,  hex(0xFF9F43), hex(0xFFE4C4), hex(0x5A3A2E), M::Muzzle,   H::FoxEars,   H::None, E::FluffyTail, false},  // 6
  {B::Mochi,  hex(0xFFF1DA), hex(0xFFB3C6), kGold,         M::None,     H::BunnyEars, H::None, E::Feet,       true},   // 7
  {B::Egg,    hex(0x8BD45A), hex(0xC9EFA6), kGreen,        M::Belly,    H::Stem,      H::None, E::None,       true},   // 8
  {B::Squat,  hex(0xC28B5F), hex(0xEBCBA5), kGold,         M::Muzzle,   H::BearEars,  H::None, E::Feet,       false},  // 9
  {B::Round,  hex(0xFFB627), hex(0x5A3A2E), hex(0xE8F6FF), M::Bands,    H::Antennae,  H::None, E::Wings,      false},  // 10
  {B::Round,  hex(0xF25C54), hex(0x4A2B35), kGold,         M::Spots,    H::None,      H::None, E::Feet,       false},  // 11
  {B::Fluffy, hex(0xFF6FA8), hex(0xFFC2DB), kGold,         M::Heart,    H::Tuft,      H::None, E::None,       true},   // 12
  {B::Mochi,  hex(0x4FD1C5), hex(0xB8F3EC), hex(0xFF8FAB), M::Belly,    H::Flower,    H::None, E::Arms,       true},   // 13
  {B::Round,  hex(0xA3E048), hex(0x6FA82E), kGreen,        M::Freckles, H::LeafEars,  H::None, E::Feet,       false},  // 14
  {B::Drop,   hex(0xC77DFF), hex(0xEBCFFF), kGold,         M::Star,     H::None,      H::None, E::StarTail,   true},   // 15
  {B::Round,  hex(0xFFB38A), hex(0xFFE3D1), kGold,         M::Belly,    H::MouseEars, H::None, E::None,       true},   // 16
  {B::Squat,  hex(0x8FA8FF), hex(0xD5DEFF), hex(0xFFC46B), M::Spots,    H::Fins,      H::None, E::None,       false},  // 17
  {B::Egg,    hex(0xE86A92), hex(0xFFE9A0), kGreen,        M::Freckles, H::Sprout,    H::None, E::None,       false},  // 18
  {B::Mochi,  hex(0xF7D08A), hex(0xB87A4B), kGold,         M::Patch,    H::DroopEars, H::None, E::None,       false},  // 19
  {B::Round,  hex(0x5EC27A), hex(0xA8E6B6), hex(0xFFD166), M::Belly,    H::Spikes,    H::None, E::Feet,       false},  // 20
  {B::Fluffy, hex(0xFF8C69), hex(0xFFD3C2), kGold,         M::Muzzle,   H::CatEars,   H::None, E::None,       false},  // 21
  {B::Round,  hex(0x9ADCFF), kPaper,        kPaper,        M::Muzzle,   H::None,      H::None, E::Wings,      true},   // 22
  {B::Egg,    hex(0xDDA0DD), hex(0xF5DDF5), kGold,         M::Spots,    H::UniHorn,   H::None, E::None,       true},   // 23
  {B::Squat,  hex(0xFFCF5C), hex(0xFFF0C0), hex(0xFFE7A0), M::Belly,    H::Tuft,      H::None, E::Wings,      true},   // 24
  {B::Round,  hex(0xFF5E7E), hex(0xFFC2CF), hex(0xFFF1D6), M::None,     H::Horns,     H::None, E::StarTail,   true},   // 25
  {B::Mochi,  hex(0xFFD6A5), hex(0xF29A5E), kGold,         M::Stripes,  H::CatEars,   H::None, E::FluffyTail, false},  // 26
  {B::Drop,   hex(0x8EE3C8), hex(0xD8FFF2), hex(0xFF8FB1), M::Belly,    H::Fins,      H::None, E::None,       true},   // 27
  {B::Round,  hex(0xF4A6FF), hex(0xFFE2FF), kGold,         M::Heart,    H::Antennae,  H::None, E::Wings,      true},   // 28
  {B::Squat,  hex(0xFF8A3D), hex(0xFFB36B), kGreen,        M::Stripes,  H::Stem,      H::None, E::None,       false},  // 29
  {B::Round,  hex(0xB27B57), hex(0xF3DDBF), hex(0x6B4430), M::Muzzle,   H::FoxEars,   H::None, E::Wings,      false},  // 30
  {B::Fluffy, hex(0xFFF7A8), hex(0xFFD166), hex(0xC08A5E), M::None,     H::Horns,     H::None, E::Feet,       true},   // 31
  {B::Egg,    hex(0xFFF0D8), hex(0xE8503F), kPaper,        M::Cap,      H::None,      H::None, E::Feet,       true},   // 32
  {B::Round,  hex(0xFFC53D), hex(0xFF8A2A), hex(0xFF5E3A), M::None,     H::SunMane,   H::Tuft, E::None,       true},   // 33
  {B::Round,  hex(0x9B6BFF), hex(0xFFE08A), kGold,         M::Belly,    H::Horns,     H::None, E::Wings,      true},   // 34
  {B::Round,  hex(0xFFA07A), hex(0xFFE4D2), kGold,         M::Muzzle,   H::None,      H::None, E::Arms,       true},   // 35 top hat
  {B::Egg,    hex(0xFFB3C1), kPaper,        kGold,         M::Heart,    H::None,      H::None, E::Feet,       true},   // 36 crown
  {B::Round,  hex(0x9BE3A3), hex(0xE2F9E4), kGreen,        M::Belly,    H::LeafEars,  H::None, E::None,       true},   // 37 flower crown
  {B::Squat,  hex(0xFFB14E), hex(0xFFEAC8), kGold,         M::Muzzle,   H::None,      H::None, E::Arms,       false},  // 38 goggles
  {B::Round,  hex(0xFFE3A3), hex(0xC98E55), kGold,         M::Freckles, H::None,      H::None, E::Feet,       true},   // 39 leaf cap
  {B::Mochi,  hex(0x86C8FF), kPaper,        kGold,         M::Belly,    H::None,      H::None, E::FluffyTail, true},   // 40 bow
  {B::Round,  hex(0xB7E36B), hex(0x8CC04A), kGold,         M::Spots,    H::None,      H::None, E::Arms,       false},  // 41 helmet
  {B::Fluffy, hex(0xE3F1FF), hex(0xC4DCF5), kGold,         M::None,     H::BearEars,  H::None, E::None,       true},   // 42 scarf
  {B::Round,  hex(0xFFD23F), hex(0xFFF3C4), kGold,         M::Star,     H::None,      H::None, E::Arms,       false},  // 43 mask
  {B::Egg,    hex(0x9EE89A), hex(0x5FAE5B), kGold,         M::Freckles, H::None,      H::None, E::StarTail,   true},   // 44 witch hat
  {B::Mochi,  hex(0xFF9966), hex(0xFFD9C2), kGold,         M::Muzzle,   H::None,      H::None, E::None,       false},  // 45 headphones
  {B::Round,  hex(0x7FDBFF), kPaper,        kGold,         M::Bands,    H::None,      H::None, E::Feet,       true},   // 46 party hat
  {B::Squat,  hex(0xD9A3FF), hex(0xB98AE8), kGold,         M::Belly,    H::DroopEars, H::None, E::None,       true},   // 47 beanie
}};
// clang-format on

void cheeks(cairo_t* cr, Rgb skin) {
  // Blush reads on every body colour as a deeper pink mixed into the skin.
  Rgb blush = paint::mix(skin, hex(0xFF5A7A), 0.55);
  // The factor s mirrors the oval, giving centres 0.3 to the left and right of kCx. Both ovals go
  // into one path, so the single fill below tints them alike.
  for (int s : {-1, 1}) paint::ellipsePath(cr, kCx + s * 0.3, 0.69, 0.075, 0.048);
  // At 0.6 opacity the skin and any marking underneath still show through, so the marking has to
  // be painted before the cheeks.
  fill(cr, blush, 0.6);
}

}  // namespace

// Returns a reference into the static table, so it stays valid for the whole run and nobody has to
// free it. A bad id such as -1 or kFigures gives row 0 instead of failing.
const Look& lookOf(int id) {
  // The range is tested on the signed id before the cast, because a negative number turned into
  // size_t would become a huge index.
  return kLooks[static_cast<size_t>(id < 0 || id >= kFigures ? 0 : id)];
}

// Paints from back to front: rear extras and headgear, the filled body with its inner details, the
// outline, then the front parts. Unlike lookOf, it draws nothing for an id out of range. It does
// not call paintWorn, so the item of figures 35 and up takes a separate call.
void paintFigure(cairo_t* cr, int id) {
  // This must come before lookOf, whose fallback would draw figure 0 for a bad id, and before
  // cairo_save, so that the early return leaves no save without its restore.
  if (id < 0 || id >= kFigures) return;
  const Look& l = lookOf(id);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The extra and the headgear are each visited twice. The false pass runs before the body, which
  // then covers whatever overlaps it; the true pass at the end lands on top of the outline.
  paintExtra(cr, l, false);
  paintHeadgear(cr, l, l.head, false);
  // head2 follows head in both passes, so it lies over the first piece. Row 33 is the one row that
  // uses it, setting a tuft on the sun mane.
  paintHeadgear(cr, l, l.head2, false);

  bodyPath(cr, l.body);
  // The body shape is copied while it is still the current path, then replayed twice, once as the
  // clip and once as the outline. The copy is owned here and has to be destroyed on the way out.
  cairo_path_t* body = cairo_copy_path(cr);
  fill(cr, l.skin);
  // This inner save exists for the clip. A cairo clip can only shrink, so the matching restore is
  // what opens the full area again for the outline and the front parts.
  cairo_save(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  // A soft shade along the lower right gives the flat body a little roundness.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Under the even-odd rule the area inside both the box and the circle counts twice and stays
  // empty, so only the part outside the circle is shaded. The circle is moved 0.05 left and 0.07
  // up, about 0.086 in all, which leaves a crescent at the lower right once the clip trims the
  // rest.
  cairo_rectangle(cr, 0, 0, kBox, kBox);
  circlePath(cr, kCx - 0.05, kCy - 0.07, kRadius);
  fill(cr, paint::darker(l.skin, 0.1), 0.45);
  // The fill rule persists until changed. Left on even-odd, overlapping shapes in a marking would
  // cut holes in each other.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Markings may run past the body's edge, since the clip is still active here.
  paintMarking(cr, l);
  if (l.cheeks) cheeks(cr, l.skin);
  // The highlight comes last inside the clip, so it glazes over the marking where they meet. It
  // reaches from y 0.17 to 0.37.
  paint::ellipsePath(cr, kCx - 0.09, 0.27, 0.25, 0.1);
  fill(cr, paint::lighter(l.skin, 0.6), 0.7);
  cairo_restore(cr);
  // Stroked after the clip is gone, because half of a line's width falls outside its path and
  // would be cut off. Coming after the inner details, it also covers the edge where the clip
  // trimmed them.
  cairo_append_path(cr, body);
  cairo_path_destroy(body);
  paint::setColor(cr, inkOf(l.skin));
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);

  paintHeadgear(cr, l, l.head, true);
  paintHeadgear(cr, l, l.head2, true);
  paintExtra(cr, l, true);
  cairo_restore(cr);
}

}  // namespace bp::figure_art
