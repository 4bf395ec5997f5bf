#include "book/flower_book_index.h"

#include "core/game.h"

namespace bp {

void FlowerBookIndex::update(Game& g) {
  // Order 1 is the screen backdrop's layer; -1 puts the table behind the scene's backdrop.
  const bool overview = g.main.stage == code::kBook && g.main.ustage == 0;
  self().setOrder(overview ? 1 : -1);
}

}  // namespace bp
