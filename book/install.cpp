// The character list (code 10) and the flower book (code 11) in the frame loop.
#include "book/flower_book.h"
#include "book/list_screen.h"
#include "core/mainc.h"
#include "core/screens.h"

namespace bp {

void installBook(MainC& m) {
  StateSlots& list = m.slots[code::kList];
  list.tap = [&m] { listTap(m); };
  list.back = [&m] { listBack(m); };

  StateSlots& book = m.slots[code::kBook];
  book.tap = [&m] { flowerBookTap(m); };
  book.back = [&m] { flowerBookBack(m); };
  book.step = [&m] { flowerBookStep(m); };
}

}  // namespace bp
