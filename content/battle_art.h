// What the battle's content files share: draw orders, the flower's stage geometry and the
// adders each file defines. Private to content/battle_*.cpp.
#pragma once

#include <array>
#include <string>

#include "content/content.h"
#include "content/objects.h"
#include "content/paint.h"

namespace bp::battle_art {

// Draw orders of the battle screen. Hidden parts use -1 or 0, behind the backdrop (order 1).
// The flower and the dressing stay behind everything that moves, so a figure is never lost
// behind a bloom; the pot stands in front of the figures so its countdown is always readable.
constexpr int kDressingOrder = 2, kFlowerOrder = 2, kBossOrder = 3, kVersusOrder = 3,
              kFigureOrder = 4, kMouthOrder = 5, kBossFaceOrder = 5, kEyeOrder = 7, kPotOrder = 9,
              kDigitOrder = 10, kBannerOrder = 20, kPanelOrder = 20;

// The flower at stage k is painted in a box kStageBox[k] (world units) whose centre is the
// foot of the stem: the sprite is drawn centred on the stage object, which sits just above
// the pot, so only the upper half of the box holds the plant.
struct StageBox {
  float w, h;   // the picture's box: h is twice the plant's height
  float scale;  // the stage template's scale (scale 0.64 for stage 0 is fixed by the game)
};
// Each stage starts about as big as the last one ended (every stage ends near scale 1), and
// the last one, grown by 0.04 a level from 0.88, passes 0.98 at level 27.
constexpr std::array<StageBox, 7> kStageBox = {{{1.8f, 4.0f, 0.64f},
                                                {2.6f, 6.8f, 0.58f},
                                                {3.6f, 10.8f, 0.63f},
                                                {4.8f, 15.6f, 0.69f},
                                                {6.0f, 20.8f, 0.75f},
                                                {7.6f, 28.0f, 0.74f},
                                                {9.6f, 32.0f, 0.88f}}};
constexpr int kFlowerKinds = 13;
constexpr int kStages = 7;

// Layers of a flower: the stem and leaves, the inner parts (sepals, the centre) and the outer
// parts (bud and petals). A cracked copy paints each layer white on its own.
enum class Layer { Leaves, Inner, Outer };

// Paints flower kind q at stage k into a w × h box (foot of the stem at the box centre).
// With white set, only `layer` is painted, in white with cracks, for colorn to colour.
void paintFlower(cairo_t* cr, double w, double h, int q, int k);
void paintCrackLayer(cairo_t* cr, double w, double h, int k, Layer layer);

// Adders, one per file.
void addFlowers(Content& c);    // battle_flowers.cpp: fls and florx[1 … 7]
void addPot(Content& c);        // battle_pot.cpp: florx[0] and cracks[0 … 6]
void addBoss(Content& c);       // battle_boss.cpp: buy
void addPanel(Content& c);      // battle_panel.cpp: btn, vsa, vsb
void addDressings(Content& c);  // battle_dressing.cpp: dagall[1], [2], [5 … 8]

}  // namespace bp::battle_art
