// When the window shows its few words of help over the game: the first battle's "tap to move
// the pot", the first catching phase's "tap the figures", and "tap to continue" where a talk
// has waited a while for its tap. Pure logic over what the game shows and the player's input,
// tick by tick, so that it is tested without a window. The hints only look: every tap still
// goes to the game.
#pragma once

#include "engine/input.h"

namespace bp {

class MainC;

// What the hints read of the game after a tick.
struct GameView {
  int stage = 0;
  int ops = 0;        // in battle: 0 while in play, else the panel of a lost battle is up
  bool overs = true;  // the talk's current act is over: a tap starts the next one
  int caught = 0;     // figures caught in this catching phase (flying to their seat or seated)
};
GameView viewOf(const MainC& m);

enum class Hint { None, Move, Catch, Continue };

class Hints {
 public:
  // A talk that has waited this many ticks (3 s) for its tap shows "tap to continue".
  static constexpr int kNudgeTicks = 180;

  // The two hints of a new game that are still due (Preferences).
  Hints(bool moveDue, bool catchDue) : moveDue_(moveDue), catchDue_(catchDue) {}

  // One tick: `in` is the input the game was given, `after` the game once it has run. A tap
  // answers what was on screen before it: the move hint is done with the first tap of a battle
  // in play, the catch hint with the first catch.
  void tick(const Input& in, const GameView& after);

  Hint showing() const { return showing_; }
  // Ticks the current hint has been showing (0 in its first): its animation's clock.
  int age() const { return age_; }
  bool moveDue() const { return moveDue_; }
  bool catchDue() const { return catchDue_; }

 private:
  bool moveDue_, catchDue_;
  GameView view_;
  int waited_ = 0;  // ticks a talk has waited for its tap
  Hint showing_ = Hint::None;
  int age_ = 0;
};

}  // namespace bp
