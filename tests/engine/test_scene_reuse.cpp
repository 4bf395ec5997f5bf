// The scene reuses the storage of destroyed objects for the next ones made: nothing of the old
// object may show through in the new one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"

namespace bp {
namespace {

struct Marker : Behaviour {};

TEST(EngineSceneReuse, AnObjectMadeWhereOthersWereDestroyedStartsFresh) {
  Scene scene;
  // Objects with everything: names, tags, sprites, bodies, children, behaviours.
  ObjectDesc full;
  full.name = "a long name that does not fit in place";
  full.tag = "a long tag that does not fit in place either";
  full.sprite = SpriteDesc{7, 5, {0.5f, 0.5f, 0.5f, 0.5f}};
  full.collider.shape = Shape::Polygon;
  full.collider.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  full.body.kind = BodyKind::Dynamic;
  full.behaviours.push_back([] { return std::make_unique<Marker>(); });
  full.children.push_back(full);
  for (int i = 0; i < 20; ++i) {
    Obj o = scene.instantiate(makeTemplate(full));
    o.setParent(scene.instantiate(makeTemplate(full)));
    o.freeze();
  }
  scene.destroyTag(full.tag);
  scene.endFrame();
  ASSERT_EQ(scene.liveCount(), 0u);

  ObjectDesc bare;
  bare.name = "bare";
  for (int i = 0; i < 60; ++i) {
    Obj o = scene.instantiate(makeTemplate(bare));
    EXPECT_EQ(o.name(), "bare");
    EXPECT_EQ(o.tag(), "");
    EXPECT_FALSE(o.hasSprite());
    EXPECT_EQ(o.picture(), kNoPicture);
    EXPECT_FALSE(o.hasCollider());
    EXPECT_FALSE(o.hasBody());
    EXPECT_FALSE(o.pending());
    EXPECT_FALSE(o.parent());
    EXPECT_EQ(o.childCount(), 0);
    EXPECT_EQ(o.get<Marker>(), nullptr);
    EXPECT_EQ(o.scale(), (Vec2{1, 1}));
    EXPECT_EQ(o.pos(), (Vec3{0, 0, 0}));
  }
  std::vector<Obj> tagged;
  scene.findTag(full.tag, tagged);
  EXPECT_TRUE(tagged.empty());
  EXPECT_FALSE(scene.find(full.name));
}

}  // namespace
}  // namespace bp
