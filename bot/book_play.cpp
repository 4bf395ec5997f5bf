// The bot in the flower book and the character list: replants a kept flower when it can pay
// (watching ads for it after a lost battle), turns the pages to find one it can pay for, and
// starts the 48-figure battle from the list once the collection is complete.
#include "bot/bot.h"

namespace bp {

namespace {

constexpr int kMaxPageTurns = 12;

}  // namespace

void Bot::playBook(const bot::View& v) {
  bot::Seen next = v.find("bt2");
  if (bot::Seen replant = v.find("bt4")) {
    // Paid for, the battle goes on at once: keep enough to take a few hits in it.
    if (v.score() >= v.bookPrice() + config_.comfortScore || !adsLookAvailable(v)) {
      pointer_.tap(replant.pos());
      return;
    }
    // Not enough to spare: the menu's ad button, then back here.
    wantScore_ = v.bookPrice() + config_.comfortScore;
    pointer_.back();
    return;
  }
  if (bot::Seen ad = v.find("bt5")) {
    // A page the bot cannot pay for yet.
    if (fromLoss_ && adsLookAvailable(v)) {
      watchAd(v, ad);
      return;
    }
    if (next && pageTurns_ < kMaxPageTurns) {
      ++pageTurns_;
      pointer_.tap(next.pos());
      return;
    }
    pointer_.back();
    return;
  }
  // The overview (or pages without a flower): open the pages if there are any.
  if (next && pageTurns_ == 0) {
    ++pageTurns_;
    pointer_.tap(next.pos());
    return;
  }
  pointer_.back();
}

void Bot::playList(const bot::View& v) {
  bot::Seen emblem = v.find("listboy/emblem");
  if (v.find("lock13") || !emblem) {
    pointer_.back();
    return;
  }
  pointer_.tap(emblem.pos());
}

}  // namespace bp
