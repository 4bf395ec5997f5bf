// Layouts of the menu, the list and the book as a player sees them: pictures painted at a
// screen's scale and laid where their objects stand, then read back pixel by pixel.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content.h"
#include "core/game.h"
#include "tests/support/test_game.h"

namespace bp {
namespace {

constexpr double kPx = 40;  // pixels per world unit

// A picture painted at kPx pixels per unit and laid with its centre at a world point.
class Laid {
 public:
  Laid(const Content& c, Picture p, Vec2 at) : at_(at) {
    const PictureInfo* info = c.pictures.info(p);
    if (!info) return;
    size_ = info->size;
    w_ = static_cast<int>(std::lround(size_.x * kPx));
    h_ = static_cast<int>(std::lround(size_.y * kPx));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kPx, kPx);
    info->paint(cr, size_.x, size_.y);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        px_.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }

  // The pixel at a world point; 0 (clear) outside the picture.
  uint32_t at(Vec2 world) const {
    const int x = static_cast<int>(std::floor((world.x - at_.x + size_.x / 2) * kPx));
    const int y = static_cast<int>(std::floor((at_.y + size_.y / 2 - world.y) * kPx));
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y * w_ + x)];
  }
  int alpha(Vec2 world) const { return static_cast<int>(at(world) >> 24); }

  // World points of every pixel that is not clear.
  std::vector<Vec2> painted() const {
    std::vector<Vec2> out;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (px_[static_cast<size_t>(y * w_ + x)] >> 24)
          out.push_back({static_cast<float>(at_.x - size_.x / 2 + (x + 0.5) / kPx),
                         static_cast<float>(at_.y + size_.y / 2 - (y + 0.5) / kPx)});
    return out;
  }

 private:
  Vec2 at_, size_;
  int w_ = 0, h_ = 0;
  std::vector<uint32_t> px_;
};

const ObjectDesc* child(const ObjectDesc& d, const std::string& name) {
  for (const ObjectDesc& c : d.children)
    if (c.name == name) return &c;
  return nullptr;
}

Picture pictureOf(const ObjectDesc* d) {
  return d && d->sprite ? d->sprite->picture : kNoPicture;
}

class ScreenLayout : public ::testing::Test {
 protected:
  const Content& c = *sharedContent();
};

// The digits of the menu's counters are centred on x 2.8 (flowers) and 2.29 (figures); each
// row's pill goes on past its white slot, which sits whole inside it, centred on its digits.
TEST_F(ScreenLayout, MenuCounterSlotsSitWholeInTheirPillsCentredOnTheirDigits) {
  const ObjectDesc* mf = child(*c.menus, "mf");
  ASSERT_NE(mf, nullptr);
  const Laid rows(c, pictureOf(mf), xy(mf->pos));
  const uint32_t white = 0xffffffffu;
  for (auto [y, centre] : {std::pair{0.45f, 2.8f}, std::pair{-1.15f, 2.29f}}) {
    SCOPED_TRACE("row at y " + std::to_string(y));
    float left = centre, right = centre;
    while (rows.at({left - 0.01f, y}) == white) left -= 0.01f;
    while (rows.at({right + 0.01f, y}) == white) right += 0.01f;
    EXPECT_GT(right - left, 0.9f) << "the slot is there";
    EXPECT_NEAR((left + right) / 2, centre, 0.05f) << "the slot is centred on its digits";
    EXPECT_EQ(rows.alpha({right + 0.2f, y}), 255) << "the pill goes on past the slot";
    EXPECT_EQ(rows.alpha({right + 0.2f, y + 0.25f}), 255) << "and round it";
  }
}

// While the collection is incomplete the lock's disc lies over the 48-figure emblem: not one
// painted pixel of the emblem may show past the disc.
TEST_F(ScreenLayout, TheListsLockHidesTheWholeEmblem) {
  const ObjectDesc* emblem = child(*c.listboy, "emblem");
  ASSERT_NE(emblem, nullptr);
  const Laid e(c, pictureOf(emblem), xy(emblem->pos));
  const Laid lock(c, c.locks->sprite->picture, {2.6f, -6.7f});  // where the list lays it
  const std::vector<Vec2> shown = e.painted();
  ASSERT_FALSE(shown.empty());
  int uncovered = 0;
  for (Vec2 p : shown) uncovered += lock.alpha(p) < 255;
  EXPECT_EQ(uncovered, 0);
}

// The overview's captions stand at the height of their counts (y 7 − 1.4q, 8.4 for the grand
// battle); the hint for a player with no win lies between them, covering none.
TEST_F(ScreenLayout, TheEmptyBookHintCoversNoCaptionOfTheOverview) {
  const Laid hint(c, c.dagall[0]->sprite->picture, xy(c.dagall[0]->pos));
  std::vector<float> captions{8.4f};
  for (int q = 0; q < 12; ++q) captions.push_back(7 - 1.4f * q);
  const std::vector<Vec2> shown = hint.painted();
  ASSERT_FALSE(shown.empty());
  for (float y : captions) {
    int over = 0;
    for (Vec2 p : shown) over += std::fabs(p.y - y) < 0.22f;
    EXPECT_EQ(over, 0) << "caption at y " << y;
  }
}

// Every row of the overview, the grand battle's at the top too, begins 0.3 above its caption,
// and the top row keeps clear of the page's top edge.
TEST_F(ScreenLayout, EveryOverviewRowHoldsItsCaptionAtTheSameHeight) {
  const ObjectDesc* index = child(*c.bt2, "index");
  ASSERT_NE(index, nullptr);
  const Laid page(c, pictureOf(index), xy(c.bt2->pos) + xy(index->pos));
  const float x = 3.f;  // right of the captions, left of the turn button
  const uint32_t paper = page.at({x, 9.55f});
  std::vector<float> captions{8.4f};
  for (int q = 0; q < 12; ++q) captions.push_back(7 - 1.4f * q);
  for (float y : captions) {
    SCOPED_TRACE("caption at y " + std::to_string(y));
    ASSERT_NE(page.at({x, y}), paper) << "the caption's row is tinted";
    float top = y;
    while (page.at({x, top + 0.01f}) != paper && top < 9.6f) top += 0.01f;
    EXPECT_NEAR(top - y, 0.3f, 0.04f);
    EXPECT_LT(top, 9.4f);
  }
}

// A book page's price lies on a plate that spans its sign and every digit, and goes with them.
TEST_F(ScreenLayout, ABookPagesPriceLiesOnAPlateThatGoesWithIt) {
  struct Page {
    int kind, level;
    size_t digits;
  };
  for (Page pg : {Page{0, 0, 2}, Page{3, 9, 3}, Page{11, 40, 4}}) {
    SCOPED_TRACE("price of " + std::to_string(pg.digits) + " digits");
    testing::TestGame t;
    t.start();
    MainC& m = t.m();
    m.stage = code::kBook;
    m.flors = {{pg.kind, pg.level}};
    m.cues = {pg.level};
    m.florpage = 1;
    m.score = 5000;
    m.sge1();
    ASSERT_EQ(std::to_string(m.wp).size(), pg.digits);
    std::vector<Obj> price;
    t.scene().findTag("plus", price);
    ASSERT_EQ(price.size(), pg.digits + 1);
    Obj sign = t.scene().find("njan");
    Obj plate = sign.find("plate");
    ASSERT_TRUE(plate);
    EXPECT_EQ(xy(plate.pos()), (Vec2{0, -4}));
    const Laid laid(c, plate.picture(), xy(plate.pos()));
    for (Obj o : price) {
      const PictureInfo* info = c.pictures.info(o.picture());
      ASSERT_NE(info, nullptr);
      const Vec2 p = xy(o.pos());
      for (float dx : {-0.4f, 0.4f})
        EXPECT_EQ(laid.alpha({p.x + dx * info->size.x, p.y}), 255) << "under " << o.name();
    }
    m.sge1();  // the price is drawn afresh: the old one goes, plate and all
    t.scene().endFrame();
    int plates = 0;
    std::vector<Obj> signs;
    t.scene().findTag("plus", signs);
    for (Obj o : signs) plates += o.find("plate") ? 1 : 0;
    EXPECT_EQ(plates, 1);
  }
}

}  // namespace
}  // namespace bp
