// The bot's eye on the battle's figures "boys0", "boys1", …: where each one is, how it moved
// over the last frames, and what it is doing as a player would tell: bouncing free, flying to
// its seat on the flower (a steady glide of 0.15 a frame while the figures are caught), or
// seated on the flower.
#pragma once

#include <vector>

#include "bot/dodge.h"
#include "bot/view.h"

namespace bp::bot {

struct Figure {
  int index = 0;
  Vec2 pos;
  Vec2 step;  // movement over the last frame; zero when not known
  bool seated = false;
  bool flying = false;
  bool free() const { return !seated && !flying; }
};

class FigureWatch {
 public:
  // Looks at this frame's figures. A frame in which the game did not advance (an ad covered
  // it) changes nothing.
  void look(const View& v);
  void forget();

  const std::vector<Figure>& figures() const { return figures_; }
  // The figures as they were `framesAgo` frames ago (as far back as has been seen; at most
  // kMemory): what a player with that reaction time acts on.
  const std::vector<Figure>& figuresAgo(int framesAgo) const;
  // The free figures of framesAgo frames ago as balls to keep the pot away from.
  std::vector<Ball> balls(int framesAgo = 0) const;

  static constexpr int kMemory = 30;

 private:
  std::vector<Figure> figures_;
  std::vector<std::vector<Figure>> past_;  // the frames before, newest first
  std::vector<int> glides_;  // frames in a row each figure moved like a flight to its seat
  uint64_t lastFrame_ = 0;
  bool seen_ = false;
};

}  // namespace bp::bot
