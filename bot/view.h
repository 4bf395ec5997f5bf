// What the bot may look at: the objects on screen, found by the names a player knows them by,
// with their places and draw orders, and the numbers the screen shows (which screen it is, the
// score, the price of a book page). A Seen is a read-only handle: nothing the bot holds can change
// the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace bp::bot {

class Seen {
 public:
  Seen() = default;
  explicit Seen(Obj o) : o_(o) {}

  // There, and not on its way out at the end of this frame.
  explicit operator bool() const { return o_ && !o_.pending(); }
  Vec2 pos() const { return xy(o_.pos()); }
  int order() const { return o_.order(); }
  // Drawn in front of the screen's backdrop (draw order 2 and up) and not fully transparent.
  bool drawn() const { return *this && o_.hasSprite() && o_.order() >= 2 && o_.color().a > 0.05f; }
  const std::string& name() const { return o_.name(); }
  bool isRoot() const { return !o_.parent(); }
  Seen find(std::string_view path) const { return Seen(o_.find(path)); }

 private:
  Obj o_;
};

class View {
 public:
  explicit View(const Game& g) : g_(g) {}

  // The object at a name or path, when it is there (see Seen).
  Seen find(std::string_view path) const;
  // The same, only when it is drawn.
  Seen shown(std::string_view path) const;
  // Every object with the tag that is there.
  std::vector<Seen> tagged(std::string_view tag) const;

  // The screen the game shows, the score it shows and the price a book page shows.
  int stage() const { return g_.main.stage; }
  int score() const { return g_.main.score; }
  int bookPrice() const { return g_.main.wp; }

  Vec2 toScreen(Vec2 world) const { return g_.camera.worldToScreen(world); }
  uint64_t frame() const { return g_.frameCount; }

 private:
  const Game& g_;
};

}  // namespace bp::bot
