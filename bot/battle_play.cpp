// The bot in a battle: keeps the pot out of the balls' paths while the flower grows, catches
// the figures once it is full-grown, and answers the panel of a lost battle.
#include <algorithm>
#include <cmath>
#include <string>

#include "bot/bot.h"

namespace bp {

namespace {

constexpr float kCalm = 0.6f;          // a pot at least this safe stays where it is
constexpr float kWorthMoving = 0.05f;  // a new spot must be this much safer to tap there
constexpr Vec2 kTapAbovePot{0, 0.2f};  // a tap stands the pot just below the tapped point
constexpr int kLostFigurePatience = 120;

}  // namespace

void Bot::playBattle(const bot::View& v) {
  bot::Seen panel = v.find("bt0");
  if (panel) {
    if (!panelSeen_) {
      panelSeen_ = true;
      ++stats_.losses;
      if (v.shown("bt0/bt1")) ++keptFlowers_;  // the book button: the flower went to the book
    }
    playPanel(v);
    return;
  }
  dodge(v);
}

void Bot::dodge(const bot::View& v) {
  if (pointer_.busy()) return;
  bot::Seen pot = v.find("flor");
  if (!pot) return;
  // The balls as seen a reaction time ago, their paths foreseen from then.
  const int lag = config_.reactionFrames;
  std::vector<bot::Ball> balls = figures_.balls(lag);
  bot::DodgeRules rules = config_.dodge;
  rules.lookAhead += lag;
  // The walls of a two-figure battle push balls that meet them less squarely, too.
  if (figures_.figures().size() == 2) rules.kickBelow = std::max(rules.kickBelow, 3.f / 60);
  float here = bot::safety(balls, pot.pos(), 1 + lag, rules);
  if (here >= kCalm) return;
  // The tap lands after the next physics step: the new spot counts from the frame after.
  float there = 0;
  Vec2 spot = bot::safestSpot(balls, 2 + lag, rules, &there);
  if (there > here + kWorthMoving) battleTap(spot + kTapAbovePot);
}

void Bot::catchFigures(const bot::View& v) {
  if (pointer_.busy()) return;
  const int lag = config_.reactionFrames;
  const bot::Figure* pick = nullptr;
  for (const bot::Figure& f : figures_.figuresAgo(lag)) {
    if (!f.free()) continue;
    // Just tapped: give it the time to be seen flying off before tapping it again.
    uint64_t tapped = tappedAt_[f.index];
    if (tapped && v.frame() < tapped + lag + 4) continue;
    Vec2 p = f.pos;
    if (p.x < -5.4f || p.x > 5.4f || p.y < -9.6f || p.y > 9.6f) continue;  // off screen
    pick = &f;
    break;
  }
  if (pick) {
    tappedAt_[pick->index] = v.frame();
    // Where the figure will be when the tap lands, a reaction time and one frame on.
    battleTap(bot::ahead({pick->pos, pick->step}, static_cast<float>(lag + 1), config_.dodge));
    return;
  }
  // Nothing free in sight but the catching goes on: a figure got out; a tap brings it back.
  if (onScreen_ % kLostFigurePatience == kLostFigurePatience - 1) pointer_.tap({0, 0});
}

void Bot::battleTap(Vec2 world) {
  float a = rng_.range(0.f, 6.2831853f), r = config_.aimError * std::sqrt(rng_.range(0.f, 1.f));
  pointer_.tap({world.x + r * std::cos(a), world.y + r * std::sin(a)});
}

void Bot::playPanel(const bot::View& v) {
  if (pointer_.busy()) return;
  bot::Seen retry = v.find("bt0");
  bot::Seen book = v.shown("bt0/bt1");
  bot::Seen ad = v.shown("bt0/bt4");
  if (v.score() < config_.comfortScore && ad && adsLookAvailable(v)) {
    watchAd(v, ad);
    return;
  }
  if (book && rng_.range(0.f, 1.f) < config_.bookShare) {
    fromLoss_ = true;
    pointer_.tap(book.pos());
    return;
  }
  ++stats_.battles;
  figures_.forget();
  panelSeen_ = false;
  pointer_.tap(retry.pos());
}

}  // namespace bp
