/*
 * Each call of next reads the screen once, settles what a screen change or a pending ad means for
 * the counters, then lets at most one play method choose a press. The pointer turns queued presses
 * into the returned input, even on frames without a decision. Decisions stop while the pointer is
 * busy, an ad is pending or the game's frame number stands still.
 */
#include "bot/bot.h"

#include "core/game.h"

namespace bp {

namespace {

constexpr int kLookBeforeMoving = 20;  // frames a new screen is looked at before a move
constexpr int kAdPatience = 20;        // game frames to see an ad's reward arrive
constexpr int kNoAdsPause = 600;       // after an ad that did not come, frames before asking again

}  // namespace

Bot::Bot(BotConfig config) : config_(config), rng_(config.seed), pointer_(config.tapGap) {}

Input Bot::next(const Game& game) {
  bot::View v(game);
  int st = v.stage();
  bool advanced = v.frame() != lastFrame_;
  lastFrame_ = v.frame();
  if (st != stage_) {
    onScreenChange(v, stage_, st);
    stage_ = st;
    onScreen_ = 0;
    wait_ = kLookBeforeMoving;
  } else if (advanced) {
    ++onScreen_;
  }
  // The score alone settles a pending ad: a rise counts as paid, while 20 advanced frames without
  // one end the wait and hold back further ad requests for 600 frames.
  if (adScore_ >= 0) {
    if (v.score() > adScore_) {
      ++stats_.adsWatched;
      adScore_ = -1;
    } else if (advanced && --adWait_ <= 0) {
      adScore_ = -1;
      noAdsUntil_ = v.frame() + kNoAdsPause;
    }
  }
  // Done even while the pointer is busy, so that a press leaves no gap in the movement history.
  if (st == code::kBattle || st == code::kCatching) figures_.look(v);
  if (!pointer_.busy() && adScore_ < 0 && advanced) {
    if (wait_ > 0 && st != code::kBattle && st != code::kCatching) {
      --wait_;
    } else {
      switch (st) {
        case code::kMenu:
          playMenu(v);
          break;
        case code::kBattle:
          playBattle(v);
          break;
        case code::kCatching:
          catchFigures(v);
          break;
        case code::kBossTalk:
        case code::kFigureTalk:
          playTalk(v);
          break;
        case code::kList:
          playList(v);
          break;
        case code::kBook:
          playBook(v);
          break;
        case code::kGarden:
          playGarden(v);
          break;
        default:
          break;  // the opening, the intro and the sequences play by themselves
      }
    }
  }
  return pointer_.next(v);
}

void Bot::onScreenChange(const bot::View& v, int from, int to) {
  if (to == code::kBattle && from == code::kVersus) {
    ++stats_.battles;
    figures_.forget();
    tappedAt_.fill(0);
    figures_.look(v);
    int n = static_cast<int>(figures_.figures().size());
    // 2 figures give kind 0, 24 give 11 and more than 24 give 12. With no figures the result is
    // -1, which the win check below rejects before it indexes winsSeen_.
    battleKind_ = n < 25 ? n / 2 - 1 : 12;
    panelSeen_ = false;
    bookVisited_ = false;
  }
  if (to == code::kVictoryFade && battleKind_ >= 0 && battleKind_ <= 12) {
    ++stats_.wins;
    ++winsSeen_[battleKind_];
  }
  if (from == code::kBook && to == code::kVersus) {
    ++stats_.replants;
    if (keptFlowers_ > 0) --keptFlowers_;
  }
  if (to == code::kBook) pageTurns_ = 0;
  if (to == code::kMenu) fromLoss_ = false;
}

void Bot::watchAd(const bot::View& v, bot::Seen button) {
  if (!button) return;
  adScore_ = v.score();
  adWait_ = kAdPatience;
  pointer_.tap(button.pos());
}

bool Bot::adsLookAvailable(const bot::View& v) const {
  return v.frame() >= noAdsUntil_;
}

}  // namespace bp
