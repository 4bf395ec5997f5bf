// The bot in the garden: throws the mystery figure with holds of varied length (a longer hold
// throws harder), buys the hunted treasure when it can pay, watches an ad when it cannot pay for
// a throw, and leaves once every treasure is won.
#include "bot/bot.h"

namespace bp {

namespace {

constexpr int kThrowPrice = 50, kBuyPrice = 1000;
constexpr int kShortestThrow = 10, kLongestThrow = 100;  // held frames
constexpr Vec2 kThrowFrom{1.5f, -7.5f};                  // a press away from the buttons

}  // namespace

void Bot::playGarden(const bot::View& v) {
  if (v.shown("gden/gdse")) {  // the all-won sign
    pointer_.back();
    return;
  }
  if (!v.find("mys0")) return;  // the figure is still on its way
  if (v.score() < kThrowPrice) {
    bot::Seen ad = v.shown("gden/gdsa");
    if (ad && adsLookAvailable(v))
      watchAd(v, ad);
    else
      pointer_.back();
    return;
  }
  if (bot::Seen buy = v.shown("gden/gdsd"); buy && v.score() >= kBuyPrice) {
    ++stats_.buys;
    pointer_.tap(buy.pos());
    return;
  }
  ++stats_.throws;
  pointer_.touch(kThrowFrom, rng_.range(kShortestThrow, kLongestThrow + 1));
}

}  // namespace bp
