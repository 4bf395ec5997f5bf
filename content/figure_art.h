// The figure painters shared by content/figures*.cpp: the 48 round creatures, the items worn by
// figures 35 … 47 and the face parts drawn on top of every figure.
//
// Every painter works in the figure's design box: 1.2 × 1.2 units, y down, with the body a
// 1.0-wide circle centred at (0.6, 0.6). The registered pictures scale that box to their own size,
// so the larger figures 33 and 34 are the same design at 1.2 times the size.
#pragma once

#include "content/paint.h"

typedef struct _cairo cairo_t;

namespace bp::figure_art {

using paint::Rgb;

constexpr double kBox = 1.2;
constexpr double kCx = 0.6, kCy = 0.6, kRadius = 0.5;
constexpr double kLine = 0.036;  // the house outline: 3 % of the 1.2 box
constexpr int kFigures = 48;
constexpr int kWorn = 13;  // items of figures 35 … 47
constexpr int kEyes = 9;
constexpr int kMouths = 12;

// Where the shared face sits on every body.
constexpr double kEyeY = 0.56, kEyeDx = 0.18, kMouthY = 0.765;

// The parametric parts a figure is built from; each id picks one of each from the look table.
enum class Body { Round, Squat, Drop, Fluffy, Mochi, Egg };
enum class Marking {
  None,
  Belly,
  Muzzle,
  Spots,
  Stripes,
  Bands,
  Cap,
  Heart,
  Star,
  Patch,
  Freckles
};
enum class Headgear {
  None,
  CatEars,
  BearEars,
  BunnyEars,
  MouseEars,
  FoxEars,
  DroopEars,
  LeafEars,
  Horns,
  Antennae,
  Sprout,
  Flower,
  Stem,
  Tuft,
  Fins,
  UniHorn,
  Spikes,
  SunMane,
  PetalRing,
};
enum class Extra { None, Feet, Arms, CurlyTail, FluffyTail, StarTail, Wings };

struct Look {
  Body body;
  Rgb skin;    // body colour
  Rgb mark;    // markings, inner ears, feet
  Rgb accent;  // horns, flowers, antennae tips
  Marking marking;
  Headgear head;
  Headgear head2;
  Extra extra;
  bool cheeks;
};

constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// The look of figure id (0 … 47).
const Look& lookOf(int id);

// Painters in design units (see above). Out-of-range indices paint nothing.
void paintFigure(cairo_t* cr, int id);
void paintWorn(cairo_t* cr, int k);  // the item of figure 35 + k
void paintEyes(cairo_t* cr, int k);
void paintMouth(cairo_t* cr, int k);
void paintTalkMark(cairo_t* cr);

// Parts of a body, in design units.
void bodyPath(cairo_t* cr, Body b);
void paintMarking(cairo_t* cr, const Look& l);  // call clipped to the body
void paintHeadgear(cairo_t* cr, const Look& l, Headgear h, bool front);
void paintExtra(cairo_t* cr, const Look& l, bool front);

// Shared drawing helpers.
Rgb inkOf(Rgb fill);                                         // the soft outline colour of a fill
void outlined(cairo_t* cr, Rgb fill, double width = kLine);  // fill + outline the current path
void fillInk(cairo_t* cr);
void fill(cairo_t* cr, Rgb c, double alpha = 1);
void circlePath(cairo_t* cr, double x, double y, double r);
// A point at distance r from the body centre, at angle degrees clockwise from straight up.
struct Pt {
  double x, y;
};
Pt onBody(double degrees, double r);

}  // namespace bp::figure_art
