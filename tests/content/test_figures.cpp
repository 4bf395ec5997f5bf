// The figure pictures: every list entry is there at its size and paints cleanly, the 48 bodies
// differ from each other, the overlays leave the figure visible, and the mask part is set up.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/content.h"

namespace bp {
namespace {

// A picture painted into an n × n ARGB image (premultiplied, so alpha 0 means empty).
struct Painted {
  std::vector<uint32_t> px;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;

  int alpha(int i) const { return static_cast<int>(px[static_cast<size_t>(i)] >> 24); }
  int count(bool (*pred)(int)) const {
    int k = 0;
    for (size_t i = 0; i < px.size(); ++i) k += pred(alpha(static_cast<int>(i)));
    return k;
  }
};

Painted paintPicture(const Content& c, Picture p, int n) {
  Painted out;
  const PictureInfo* info = c.pictures.info(p);
  if (!info) return out;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, n / info->size.x, n / info->size.y);
  info->paint(cr, info->size.x, info->size.y);
  out.status = cairo_status(cr);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      out.px.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return out;
}

// Pixels whose colour differs clearly between two paints of the same size.
int differingPixels(const Painted& a, const Painted& b) {
  int k = 0;
  for (size_t i = 0; i < a.px.size(); ++i) {
    int d = 0;
    for (int shift = 0; shift < 32; shift += 8)
      d += std::abs(static_cast<int>((a.px[i] >> shift) & 0xff) -
                    static_cast<int>((b.px[i] >> shift) & 0xff));
    k += d > 60;
  }
  return k;
}

struct PictureList {
  std::string name;
  std::vector<Picture> pictures;
  double maxCovered;  // most of the box an overlay may cover (1 for the bodies)
};

std::vector<PictureList> lists(const Content& c) {
  return {
      {"images", {c.images.begin(), c.images.end()}, 1.0},
      {"images01", {c.images01.begin(), c.images01.end()}, 0.5},
      {"eyes", {c.eyes.begin(), c.eyes.end()}, 0.15},
      {"mouths", {c.mouths.begin(), c.mouths.end()}, 0.15},
      {"talkMark", {c.talkMark}, 0.15},
  };
}

class Figures : public ::testing::Test {
 protected:
  Content c;
};

TEST_F(Figures, EveryPictureIsThereAtItsSizeAndPaintsSomethingOpaque) {
  for (const PictureList& l : lists(c))
    for (size_t i = 0; i < l.pictures.size(); ++i) {
      SCOPED_TRACE(l.name + "[" + std::to_string(i) + "]");
      const PictureInfo* info = c.pictures.info(l.pictures[i]);
      ASSERT_NE(info, nullptr);
      float side = l.name == "images" && (i == 33 || i == 34) ? 1.44f : 1.2f;
      EXPECT_FLOAT_EQ(info->size.x, side);
      EXPECT_FLOAT_EQ(info->size.y, side);
      Painted p = paintPicture(c, l.pictures[i], 96);
      EXPECT_EQ(p.status, CAIRO_STATUS_SUCCESS);
      EXPECT_GT(p.count([](int a) { return a == 255; }), 0);
      double covered = 1.0 - p.count([](int a) { return a == 0; }) / double(p.px.size());
      EXPECT_LE(covered, l.maxCovered);
    }
}

TEST_F(Figures, BodiesFillAboutAOneUnitCircle) {
  // The body is a ball of about 1.0 across in its 1.2 box (1.2 across for 33 and 34 in 1.44):
  // the centre is covered and the four box corners are left to ears, horns and tails.
  for (int id = 0; id < 48; ++id) {
    SCOPED_TRACE(id);
    Painted p = paintPicture(c, c.images[id], 60);
    EXPECT_EQ(p.alpha(30 * 60 + 30), 255);
    double covered = 1.0 - p.count([](int a) { return a == 0; }) / double(p.px.size());
    EXPECT_GT(covered, 0.45);  // a 1.0 circle alone covers 55 % of the box
    EXPECT_LT(covered, 0.9);
  }
}

TEST_F(Figures, EveryTwoFiguresLookDifferent) {
  // Small paints, as a figure is seen on a phone at arm's length: any two must differ in a
  // clear share of their pixels, not only in a detail.
  constexpr int n = 24;
  std::vector<Painted> bodies;
  for (Picture p : c.images) bodies.push_back(paintPicture(c, p, n));
  for (int a = 0; a < 48; ++a)
    for (int b = a + 1; b < 48; ++b)
      EXPECT_GT(differingPixels(bodies[a], bodies[b]), n * n / 10) << "ids " << a << " and " << b;
}

TEST_F(Figures, FacePartsAndWornItemsDifferWithinTheirList) {
  for (const PictureList& l : lists(c)) {
    if (l.name == "images") continue;
    std::vector<Painted> ps;
    for (Picture p : l.pictures) ps.push_back(paintPicture(c, p, 48));
    for (size_t a = 0; a < ps.size(); ++a)
      for (size_t b = a + 1; b < ps.size(); ++b)
        EXPECT_GT(differingPixels(ps[a], ps[b]), 4) << l.name << " " << a << " and " << b;
  }
}

TEST_F(Figures, WornItemsSitOnTheirFigure) {
  // Drawn at the figure's position and scale, most of an item overlaps its wearer.
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE(35 + k);
    Painted item = paintPicture(c, c.images01[k], 48), body = paintPicture(c, c.images[35 + k], 48);
    int onBody = 0, opaque = 0;
    for (size_t i = 0; i < item.px.size(); ++i) {
      if (item.alpha(static_cast<int>(i)) < 128) continue;
      ++opaque;
      onBody += body.alpha(static_cast<int>(i)) > 128;
    }
    EXPECT_GT(onBody, opaque / 3);
  }
}

TEST_F(Figures, MaskPartTemplate) {
  ASSERT_TRUE(c.bal2);
  EXPECT_EQ(c.bal2->name, "mask");
  ASSERT_TRUE(c.bal2->sprite.has_value());
  EXPECT_EQ(c.bal2->sprite->picture, c.images01[0]);
  EXPECT_EQ(c.bal2->sprite->order, 8);
  EXPECT_EQ(c.bal2->pos.x, 0);
  EXPECT_EQ(c.bal2->pos.y, 0);
  EXPECT_EQ(c.bal2->pos.z, 0);
  EXPECT_EQ(c.bal2->scale.x, 1);
  EXPECT_EQ(c.bal2->scale.y, 1);
  EXPECT_TRUE(c.bal2->children.empty());
}

}  // namespace
}  // namespace bp
