// The templates of the character list and the flower book. Their pictures are painted in
// content/book_pictures.cpp.
//
// Draw orders: the list's board, cells and emblem sit at 2, just above the backdrop; figure
// copies above them. The book's two views each have an opaque page at the backdrop's order 1:
// the pages view's book is carried by "bt3", which lives exactly as long as that view, and the
// overview's table of contents by "bt2", which shows it only on the overview.
#include <memory>
#include <string>

#include "book/flower_book_index.h"
#include "content/book_pictures.h"
#include "content/content.h"
#include "content/objects.h"
#include "decor/pulse_or_fade.h"

namespace bp {

namespace {

constexpr int kCopyOrder = 4, kCopyFaceOrder = 11;
constexpr int kPricePlateOrder = 11;  // above the page's pot (9), below the price (12)
// Where the list lays its lock while the collection is incomplete: the lock's disc covers the
// emblem whole only when both share a centre.
constexpr Vec3 kEmblem{2.6f, -6.7f, 0};
constexpr Vec3 kNextButton{4.75f, -8.4f, 0};
constexpr Vec3 kBackButton{-4.75f, -8.4f, 0};

void addListContent(Content& c) {
  Pictures& p = c.pictures;
  using namespace book_art;

  ObjectDesc board =
      spriteObject("listboy", {}, p.add("list board", {10.8f, 18}, paintListBoard), 2);
  board.collider = tapCircle(0.75f, {kEmblem.x, kEmblem.y});
  board.children.push_back(
      spriteObject("emblem", kEmblem, p.add("grand emblem", {1.6f, 1.6f}, paintEmblem), 2));
  Vec3 plate{kEmblem.x, -7.7f, 0};  // clear of the hint below it
  board.children.push_back(spriteObject(
      "ming12", plate,
      p.add("grand battle name", {2.6f, 0.5f},
            [](cairo_t* cr, double w, double h) { paintNamePlate(cr, w, h, "Grand Bloom", true); }),
      -1));
  board.children.push_back(spriteObject(
      "wen12", plate,
      p.add("grand battle unknown", {2.6f, 0.5f},
            [](cairo_t* cr, double w, double h) { paintNamePlate(cr, w, h, "? ? ?", false); }),
      -1));
  c.listboy = makeTemplate(board);

  ObjectDesc cell = spriteObject("lists", {}, p.add("list cell", {1.7f, 1.4f}, paintListCell), 2);
  cell.tag = "lists";
  c.lists = makeTemplate(cell);

  // A still copy of a figure: no body, no collider; its picture is set by the list, and the
  // worn item ("mask", order 8) sits on it. It wears the shared open eyes and smile, above
  // the copies that the list brings to the front (order 10).
  ObjectDesc copy = spriteObject("mby", {}, kNoPicture, kCopyOrder);
  copy.tag = "keds";
  copy.children.push_back(spriteObject("eye0", {}, c.eyes[0], kCopyFaceOrder));
  copy.children.push_back(spriteObject("mou0", {}, c.mouths[0], kCopyFaceOrder));
  c.bvy = makeTemplate(copy);

  c.dagall[4] = makeTemplate(
      spriteObject("dags", {0, -8.4f, 0}, p.add("list hint", {10.f, 0.7f}, paintListHint), 3));
}

void addFlowerBookContent(Content& c) {
  Pictures& p = c.pictures;
  using namespace book_art;

  ObjectDesc next =
      spriteObject("bt2", kNextButton,
                   p.add("book next", {1.2f, 1.2f},
                         [](cairo_t* cr, double w, double h) { paintTurnButton(cr, w, h, true); }),
                   5);
  next.collider = tapCircle(0.55f);
  ObjectDesc index = spriteObject("index", {-kNextButton.x, -kNextButton.y, 0},
                                  p.add("book contents", {10.8f, 19.2f}, paintIndexPage), 1);
  index.behaviours.push_back([] { return std::make_unique<FlowerBookIndex>(); });
  next.children.push_back(index);
  c.bt2 = makeTemplate(next);

  ObjectDesc back =
      spriteObject("bt3", kBackButton,
                   p.add("book back", {1.2f, 1.2f},
                         [](cairo_t* cr, double w, double h) { paintTurnButton(cr, w, h, false); }),
                   5);
  back.collider = tapCircle(0.55f);
  back.children.push_back(spriteObject("book", {-kBackButton.x, -kBackButton.y, 0},
                                       p.add("book page", {10.8f, 18}, paintBookPage), 1));
  c.bt3 = makeTemplate(back);

  ObjectDesc replant = spriteObject("bt4", {0, -6.5f, 0},
                                    p.add("book replant", {3.4f, 1.1f}, paintReplantButton), 5);
  replant.collider = tapBox({3.4f, 1.1f});
  c.btn4 = makeTemplate(replant);

  // The number of ads still needed is drawn just right of this button (x 3.7 … 4.3).
  ObjectDesc ad =
      spriteObject("bt5", {0.9f, -6.5f, 0}, p.add("book watch ad", {4.f, 1.1f}, paintAdButton), 5);
  ad.collider = tapBox({4.f, 1.1f});
  c.btn5 = makeTemplate(ad);

  for (int q = 0; q < static_cast<int>(c.sfl.size()); ++q) {
    ObjectDesc icon =
        spriteObject("sfl" + std::to_string(q), {},
                     p.add("win icon " + std::to_string(q), {1.2f, 1.2f},
                           [q](cairo_t* cr, double w, double h) { paintWinIcon(cr, w, h, q); }),
                     3);
    icon.tag = "sfs";
    icon.behaviours.push_back([] { return std::make_unique<Flex00>(); });
    c.sfl[q] = makeTemplate(icon);
  }

  c.dagall[0] = makeTemplate(spriteObject(
      "dags0", {0, 0.5f, 0}, p.add("empty book hint", {8.6f, 1.2f}, paintEmptyBookHint), 6));

  // Price plates for prices of 1 … 4 digits: the price is centred on x 0, a sign and n digits
  // 0.66 apart.
  for (int n = 1; n <= static_cast<int>(c.pricePlate.size()); ++n)
    c.pricePlate[n - 1] = makeTemplate(
        spriteObject("plate", {},
                     p.add("book price plate " + std::to_string(n),
                           {0.66f * static_cast<float>(n + 1) + 0.34f, 1.f}, paintPricePlate),
                     kPricePlateOrder));
}

}  // namespace

void addBookContent(Content& c) {
  addListContent(c);
  addFlowerBookContent(c);
}

}  // namespace bp
