// What the garden's content files share: the painters of the garden screen, the treasures and
// their menu displays, and the adders each file defines. Private to content/garden_*.cpp.
#pragma once

#include <string>

#include "content/content.h"
#include "content/objects.h"
#include "content/paint.h"

typedef struct _cairo cairo_t;

namespace bp::garden_art {

constexpr int kTreasures = 7;
constexpr int kMarks = 13;

// Garden screen (garden_pictures.cpp). Every painter fills a w × h box.
void paintBackdrop(cairo_t* cr, double w, double h);
void paintSoilFront(cairo_t* cr, double w, double h);   // in front of what lies on the ground
void paintMushroom(cairo_t* cr, double w, double h);    // gds5, bounces up and right
void paintLeafPad(cairo_t* cr, double w, double h);     // gds4, sends down to the pots
void paintSpring(cairo_t* cr, double w, double h);      // gds6, sends straight up
void paintPot(cairo_t* cr, double w, double h, int k);  // target k
void paintAdButton(cairo_t* cr, double w, double h);
void paintBuyButton(cairo_t* cr, double w, double h);
void paintThrowHint(cairo_t* cr, double w, double h);          // gdsb
void paintHuntHint(cairo_t* cr, double w, double h);           // gdsc
void paintAllWon(cairo_t* cr, double w, double h);             // gdse
void paintFlowerMark(cairo_t* cr, double w, double h, int k);  // k = 0 … 12

// Treasures (garden_treasure_pictures.cpp). The whole treasure t as the garden shows it.
void paintTreasure(cairo_t* cr, double w, double h, int t);
// The parts of the menu displays.
void paintPinwheelStick(cairo_t* cr, double w, double h);
void paintPinwheelBlades(cairo_t* cr, double w, double h);
void paintBubbleJar(cairo_t* cr, double w, double h);
void paintBubble(cairo_t* cr, double w, double h);
void paintLantern(cairo_t* cr, double w, double h);
void paintGlimmer(cairo_t* cr, double w, double h);
void paintCrystal(cairo_t* cr, double w, double h);
void paintSparkle(cairo_t* cr, double w, double h);
void paintBellHanger(cairo_t* cr, double w, double h);
void paintBell(cairo_t* cr, double w, double h);
void paintMoonLamp(cairo_t* cr, double w, double h);
void paintGlow(cairo_t* cr, double w, double h);
void paintChest(cairo_t* cr, double w, double h);
void paintChestLid(cairo_t* cr, double w, double h);
void paintChestContent(cairo_t* cr, double w, double h);
void paintGate(cairo_t* cr, double w, double h);
// Lights of the chest: white, so the palette colour set by code tints them.
void paintBulb(cairo_t* cr, double w, double h, int kind);  // kind 0 … 3: round, star, small
void paintChainBulb(cairo_t* cr, double w, double h);

// Adder of the menu's treasure displays; the rest is made by addGardenContent (garden_art.cpp).
void addMenuDisplays(Content& c);  // garden_displays.cpp: gate, trs[0 … 7]

}  // namespace bp::garden_art
