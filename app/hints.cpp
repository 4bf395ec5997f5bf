#include "app/hints.h"

#include "core/mainc.h"

namespace bp {

GameView viewOf(const MainC& m) {
  GameView v;
  v.stage = m.stage;
  v.ops = m.ops;
  v.overs = m.overs;
  v.caught = static_cast<int>(m.byo.size() + m.bzo.size());
  return v;
}

namespace {

// A talk between acts: the results' boss or figures wait for the tap that starts the next one,
// and nothing on screen moves meanwhile.
bool talkWaits(const GameView& v) {
  return (v.stage == code::kBossTalk || v.stage == code::kFigureTalk) && v.overs;
}

}  // namespace

void Hints::tick(const Input& in, const GameView& after) {
  if (in.pressed) {
    // The tap was given in the frame before this tick, on what view_ shows.
    if (showing_ == Hint::Move && view_.stage == code::kBattle && view_.ops == 0) moveDue_ = false;
    waited_ = 0;
  }
  if (catchDue_ && after.stage == code::kCatching && after.caught > 0) catchDue_ = false;
  view_ = after;
  waited_ = talkWaits(after) && !in.pressed ? waited_ + 1 : 0;

  Hint now = Hint::None;
  // From the versus intro on, so that it is read before the figures fly; a battle lost (its
  // panel up) is no time for it.
  if (moveDue_ &&
      (after.stage == code::kVersus || (after.stage == code::kBattle && after.ops == 0)))
    now = Hint::Move;
  else if (catchDue_ && after.stage == code::kCatching)
    now = Hint::Catch;
  else if (waited_ >= kNudgeTicks)
    now = Hint::Continue;
  age_ = now == showing_ ? age_ + 1 : 0;
  showing_ = now;
}

}  // namespace bp
