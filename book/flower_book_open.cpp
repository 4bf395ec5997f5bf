// Opening the flower book: the overview of wins per battle kind, and the pages of kept flowers
// (from the overview or straight after a lost battle), each page with its price and buttons.
#include <algorithm>

#include "book/flower_book.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

// Win icons in a row: more wins than this still count in the number beside the row.
constexpr int kIconsPerRow = 8;
constexpr int kBattleKinds = 13;

}  // namespace

void MainC::openBookOverview() {
  stage = code::kBook;
  if (lockt == 0) g.scene.instantiate(content().dagall[0], "dags0");
  ustage = 0;
  sge0 = true;
  bookoverview();
}

void MainC::bookoverview() {
  const Content& c = content();
  Scene& sc = g.scene;
  sc.instantiate(c.bt2, "bt2");
  // The overview uses the whole height of the screen.
  sc.find("bar0").setOrder(-1);
  sc.find("bar1").setOrder(-1);
  for (int q = 0; q < kBattleKinds && q < static_cast<int>(amts.size()); ++q) {
    float y = q < 12 ? 6.3f - 1.4f * static_cast<float>(q) : 9.1f;
    int icons = std::min(amts[q], kIconsPerRow);
    for (int i = 0; i < icons; ++i)
      sc.instantiate(c.sfl[q]).setPos(Vec2{static_cast<float>(i) - 3.4f, y});
  }
}

void MainC::openBookFromLoss() {
  const Content& c = content();
  Scene& sc = g.scene;
  stage = code::kBook;
  ustage = 1;
  sc.instantiate(c.bt3, "bt3");
  florpage = 0;
  if (!flors.empty()) {
    openbook();
    pricebutton();
    if (flors.size() > 1) {
      sc.destroy("bt2");
      sc.instantiate(c.bt2, "bt2");
    }
  }
}

void MainC::openbook() {
  flbook(0);
  florpage = 1;
  sge1();
}

void MainC::pricebutton() {
  if (score < wp)
    g.scene.instantiate(content().btn5, "bt5");
  else
    g.scene.instantiate(content().btn4, "bt4");
}

}  // namespace bp
