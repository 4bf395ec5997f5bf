// The bot on the main menu: reads the menu as a player does (lock icons over the pages still
// locked, the names of the pages won, the chapter's decorations, the treasures found) and
// picks where to go next.
#include <algorithm>
#include <string>
#include <vector>

#include "bot/bot.h"

namespace bp {

namespace {

constexpr int kPages = 12;
constexpr int kGrandBattle = 13;  // the 48-figure battle, started from the list
constexpr int kTreasures = 7;
constexpr float kBookVisitShare = 0.3f;

int countPresent(const bot::View& v, const std::string& prefix, int n, const std::string& suffix) {
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (v.find(prefix + std::to_string(i) + suffix)) ++k;
  return k;
}

}  // namespace

void Bot::playMenu(const bot::View& v) {
  if (countPresent(v, "tr", kTreasures, "0") == kTreasures) done_ = true;
  bool adsOk = adsLookAvailable(v);
  // Broke, or saving up for a kept flower to replant.
  int want = keptFlowers_ > 0 ? std::max(config_.comfortScore, wantScore_) : config_.comfortScore;
  if (v.score() < want && adsOk) {
    watchAd(v, v.find("menu/b2"));
    return;
  }
  if (bot::Seen gate = v.find("gate"); gate && !done_ && config_.onlyPage == 0) {
    pointer_.tap(gate.pos());
    return;
  }
  if (keptFlowers_ > 0 && config_.onlyPage == 0 &&
      (wantScore_ > 0 || (!bookVisited_ && v.score() >= config_.comfortScore + 200 &&
                          rng_.range(0.f, 1.f) < kBookVisitShare))) {
    bookVisited_ = true;
    wantScore_ = 0;
    pointer_.tap(v.find("menu/b1").pos());
    return;
  }
  bookVisited_ = true;  // looked at the menu once without going to the book
  int page = choosePage(v);
  if (page == kGrandBattle) {
    pointer_.tap(v.find("menu/b0").pos());
    return;
  }
  if (bot::Seen button = v.find("menu/f" + std::to_string(page))) pointer_.tap(button.pos());
}

int Bot::choosePage(const bot::View& v) {
  int unlocked = kPages - countPresent(v, "lock0", kPages, "");
  if (unlocked < 1) unlocked = 1;
  int won = 0;
  for (int a = 0; a < kPages; ++a)
    if (v.shown("menu/ming" + std::to_string(a))) ++won;
  bool complete = v.find("ptn0") || v.find("gate");  // chapter 1 or 2: every figure collected
  if (config_.onlyPage == kGrandBattle) return complete ? kGrandBattle : unlocked;
  if (config_.onlyPage > 0) return config_.onlyPage <= unlocked ? config_.onlyPage : unlocked;

  bool lucky = rng_.range(0.f, 1.f) < config_.newestShare;
  if (won < unlocked) {
    // The newest page is not won yet: it is the one to beat, with an older one now and then.
    if (lucky || unlocked == 1) return unlocked;
    return rng_.range(1, unlocked);
  }
  std::vector<int> pages;
  for (int p = 1; p <= unlocked; ++p) pages.push_back(p);
  if (complete) pages.push_back(kGrandBattle);
  if (!lucky) return pages[rng_.range(0, static_cast<int>(pages.size()))];
  // Every page is won: the one won least often so far, the biggest of equals.
  int best = pages.front();
  for (int p : pages) {
    int kind = p == kGrandBattle ? 12 : p - 1;
    int bestKind = best == kGrandBattle ? 12 : best - 1;
    if (winsSeen_[kind] <= winsSeen_[bestKind]) best = p;
  }
  return best;
}

}  // namespace bp
