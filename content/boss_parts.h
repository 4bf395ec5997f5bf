// The plum bully's build, shared by the battle boss and the beaten boss of the results: the same
// body in the same 2.6 × 2.4 box, so the two read as one character.
#pragma once

#include "content/paint.h"

namespace bp::boss_parts {

constexpr double kCx = 1.3, kCy = 1.38;  // body centre
constexpr double kEyeY = 1.22, kEyeDx = 0.38, kMouthY = 1.74;
constexpr paint::Rgb kPlum{0.56, 0.36, 0.78};
constexpr paint::Rgb kGold{1.0, 0.80, 0.25};
constexpr double kLine = 0.05;

// The two little horns behind the head.
void horns(cairo_t* cr);
// The round plum body with its lighter belly patch.
void torso(cairo_t* cr);

// The talk mark, a little speech burst by the boss's head: a picture of kMarkSize square.
constexpr double kMarkSize = 0.9;
void paintTalkMark(cairo_t* cr, double w, double h);

}  // namespace bp::boss_parts
