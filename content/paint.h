// The paint kit every picture is drawn with: flat, bright, rounded shapes with a soft dark
// outline and a light top highlight, in a warm palette, text in DejaVu Sans Bold.
//
// Pictures are painted in world units (see PaintFn): a 1 × 1 picture is 1 unit wide, so sizes
// here are world units too. Strokes are centred on the path: keep outlined shapes at least half
// an outline inside the picture's box, or the outline is cut off at the texture's edge.
#pragma once

#include <initializer_list>
#include <string>

typedef struct _cairo cairo_t;

namespace bp::paint {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The palette. kInk is the outline colour everything shares.
constexpr Rgb kInk{0.22, 0.14, 0.20};
constexpr Rgb kWhite{1.00, 1.00, 1.00};
constexpr Rgb kCream{1.00, 0.95, 0.83};
constexpr Rgb kSun{1.00, 0.82, 0.25};
constexpr Rgb kOrange{1.00, 0.62, 0.27};
constexpr Rgb kCoral{0.95, 0.45, 0.38};
constexpr Rgb kPink{1.00, 0.60, 0.72};
constexpr Rgb kBerry{0.80, 0.30, 0.52};
constexpr Rgb kLavender{0.70, 0.60, 0.92};
constexpr Rgb kSky{0.45, 0.75, 0.98};
constexpr Rgb kMint{0.55, 0.88, 0.72};
constexpr Rgb kLeaf{0.40, 0.74, 0.34};
constexpr Rgb kSoil{0.60, 0.40, 0.28};

// k = 0 keeps the colour; k = 1 gives black (darker) or white (lighter).
Rgb darker(Rgb c, double k);
Rgb lighter(Rgb c, double k);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0: a, t = 1: b
void setColor(cairo_t* cr, Rgb c, double alpha = 1);

// Strokes the current path with round ends and joins; clears it. inkStroke strokes in kInk.
void strokeRound(cairo_t* cr, Rgb color, double width, double alpha = 1);
void inkStroke(cairo_t* cr, double width);

// A painter for a drawing made in its own boxW × boxH design box: scales the picture's box to
// it, so the drawing fills a picture of any size.
void beginDesignBox(cairo_t* cr, double w, double h, double boxW, double boxH);
void endDesignBox(cairo_t* cr);
template <class F>
auto inDesignBox(double boxW, double boxH, F paint) {
  return [=](cairo_t* cr, double w, double h) {
    beginDesignBox(cr, w, h, boxW, boxH);
    paint(cr);
    endDesignBox(cr);
  };
}

// The house outline width for a picture or part of w × h: 3 % of its smaller side.
double outlineFor(double w, double h);

// Fills the current path flat and strokes it with a soft ink outline (round joins); clears it.
void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth);
// Same, with a light highlight across the top of the shape: the look of every body and panel.
void fillShaded(cairo_t* cr, Rgb fill, double outlineWidth);

// Paths (added to the current path, nothing drawn). Angles in degrees, 0 pointing up, clockwise
// on screen (y points down in a picture).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points = 5,
              double angle = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);  // size: full width
// A petal or a leaf growing from (bx, by) to length along angle; width is its widest part.
// A petal is round at the tip, a leaf pointed at both ends.
void petalPath(cairo_t* cr, double bx, double by, double length, double width, double angle);
void leafPath(cairo_t* cr, double bx, double by, double length, double width, double angle);

// Fills the whole w × h box with a top-to-bottom blend through the stops (at: 0 top, 1 bottom):
// the skies and walls behind the screens.
struct GradientStop {
  double at;
  Rgb color;
};
void verticalGradient(cairo_t* cr, double w, double h, std::initializer_list<GradientStop> stops);

// Shaded, outlined shapes. outline < 0: outlineFor the shape's own size.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill, double outline = -1);
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill,
           double outline = -1);

// Text in DejaVu Sans Bold, centred on (cx, cy); size is the em height. With outline, an ink
// rim of 9 % of the size keeps it readable on any background.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgb color,
          bool outline = true);

}  // namespace bp::paint
