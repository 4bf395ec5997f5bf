// A monkey at the screen: seeded random input that favours useful taps. Most presses land on
// the objects that answer taps on the screen shown now (buttons, the gate, figures to catch),
// read from the scene each frame; the rest land anywhere. In the garden a press is held for
// 0 … 120 frames (a throw's charge); the back key comes rarely, and more rarely on the menu,
// where it quits, and almost never in play, where it throws away minutes of growth. In play the
// useful tap is one that puts the pot out of the figures' way; without it no battle is ever won
// and the screens after a win never come up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/rng.h"
#include "engine/scene.h"

namespace bp {

struct Game;

namespace soak {

// World points on the live objects that answer taps in the current state code. With `pages`
// the menu's page buttons go there instead of into `out`.
void tapTargets(const Game& g, std::vector<Vec2>& out, std::vector<Vec2>* pages = nullptr);

struct MonkeyCounts {
  uint64_t presses = 0;
  uint64_t releases = 0;
  uint64_t heldFrames = 0;
  uint64_t backs = 0;
};

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : rng_(seed) {}

  // The input of the next frame, from what the game shows now.
  Input next(const Game& g);
  // A game started afresh: no touch is on the glass any more.
  void lift() {
    down_ = false;
    holdLeft_ = 0;
  }

  const MonkeyCounts& counts() const { return counts_; }

  // One back key in this many frames; on the menu, where it quits the game, far fewer.
  static constexpr int kBackOdds = 400;
  static constexpr int kMenuBackOdds = 800;
  static constexpr int kInPlayBackOdds = 40000;
  static constexpr int kAnywhereShare = 4;  // one press in this many lands anywhere
  // In play a press anywhere is a pot put down at random, often in a figure's way.
  static constexpr int kInPlayAnywhereShare = 60;
  // In a talk only one press in this many goes for the skip button.
  static constexpr int kTalkSkipOdds = 100;
  static constexpr int kMaxGap = 24;  // frames between a release and the next press
  static constexpr int kMaxGardenHold = 120;

 private:
  Vec2 choosePoint(const Game& g);
  // In play: the safest of a few random pot places, and how safe the pot stands now.
  Vec2 safePotPoint(const Game& g);
  float potSafety(Vec2 potAt) const;

  Rng rng_;
  bool down_ = false;
  int holdLeft_ = 0;
  int gap_ = 0;
  Vec2 at_;  // screen point of the touch
  std::vector<Vec2> targets_, pages_;
  std::vector<Obj> figures_;
  MonkeyCounts counts_;
};

}  // namespace soak
}  // namespace bp
