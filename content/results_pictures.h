// The painters of the results screens, shared by content/results_*.cpp: the results boss and
// its face parts, the coins, the speech bubbles, the skip button and the victory banner.
#pragma once

#include <string>

#include "content/paint.h"

typedef struct _cairo cairo_t;

namespace bp::results_art {

// The results boss: the battle's plum bully, crown askew and a white flag in hand. Every part
// is painted in the body's box so they all sit at the body's centre.
constexpr double kBossW = 2.6, kBossH = 2.4;
void paintBossBody(cairo_t* cr);
// Eyes 0 … 3: sheepish, teary, startled, resigned. Mouths 0, 1: wobbly smile, talking.
void paintBossEyes(cairo_t* cr, int k);
void paintBossMouth(cairo_t* cr, int k);

constexpr int kCoinKinds = 6;
constexpr double kCoinSize = 0.9;
void paintCoin(cairo_t* cr, int kind);  // in a kCoinSize square

// A speech bubble of w × h with its tail at the bottom left or right corner and one line of
// text. Bubbles of the boss are lilac, the battle's figures cream, the reward figures mint.
enum class Voice { Boss, Figures, Rewards };
constexpr double kBubbleW = 5.4, kBubbleH = 0.7;
void paintBubble(cairo_t* cr, const std::string& line, Voice voice, bool tailRight);

constexpr double kSkipSize = 1.2;
void paintSkipButton(cairo_t* cr);  // in a kSkipSize square

constexpr double kBannerW = 5.6, kBannerH = 1.2;
void paintVictoryBanner(cairo_t* cr);

}  // namespace bp::results_art
