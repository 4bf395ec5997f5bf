// The balance report's rows and its chart (tools/balance.cpp, tools/balance_chart.cpp).
#pragma once

#include <string>
#include <vector>

#include "tools/seed_spread.h"

namespace bp::balance {

// What one player's battles on one page came to, over every seed; the means are over all of
// its battles, the spreads over the seeds' own figures.
struct PageRow {
  int page = 0;  // 1 … 12; 13 is the 48-figure battle
  int figures = 0;
  float speed = 0;
  int battles = 0;  // over all seeds
  int wins = 0;
  Spread seedWinRate;          // 0 … 1
  Spread seedHits;             // balls that hit the pot, per battle
  double meanLevel = 0;        // level the flower reached
  double meanScoreChange = 0;  // score at the end less the score at the start
  double meanSeconds = 0;      // from the first frame of play to the win or the loss
  double meanHits = 0;         // balls that hit the pot
  double winRate() const { return battles ? static_cast<double>(wins) / battles : 0; }
};

// One kind of player and its rows, page by page.
struct Player {
  std::string name;
  std::vector<PageRow> rows;
};

// Draws the players' rows side by side as a PNG chart; false when it cannot be written.
bool drawChart(const std::vector<Player>& players, const std::string& title,
               const std::string& path);

}  // namespace bp::balance
