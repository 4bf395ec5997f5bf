// The bot in the talks after a won battle: taps the talk on, or taps the skip button when
// there is one.
#include "bot/bot.h"

namespace bp {

namespace {

constexpr int kTalkTapEvery = 12;  // frames between two taps on a talk
constexpr Vec2 kTalkTap{0, -1};    // a tap on the talk itself, far from the skip button

}  // namespace

void Bot::playTalk(const bot::View& v) {
  if (onScreen_ % kTalkTapEvery != 0) return;
  bot::Seen skip = v.find("btp");
  if (skip && config_.skipTalks) {
    pointer_.tap(skip.pos());
    return;
  }
  pointer_.tap(kTalkTap);
}

}  // namespace bp
