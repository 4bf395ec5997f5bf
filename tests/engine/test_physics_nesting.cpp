// Bodies deep in a tree of parts without bodies still ride on their moving ancestors, however
// the tree was built or rearranged: the transform walks skip only subtrees without bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace bp {
namespace {

struct Touched : Behaviour {
  std::vector<std::string>* names;
  explicit Touched(std::vector<std::string>* n) : names(n) {}
  void contact(Game&, Obj other, Vec2) override { names->push_back(other.name()); }
};

ObjectDesc plain(std::string name) {
  ObjectDesc d;
  d.name = std::move(name);
  return d;
}

ObjectDesc wall(std::string name) {
  ObjectDesc d = plain(std::move(name));
  d.collider.shape = Shape::Box;
  d.collider.size = {0.5f, 4};
  return d;
}

struct Tree {
  Scene scene;
  alignas(16) unsigned char gameBytes[16] = {};
  Game& game = *reinterpret_cast<Game*>(gameBytes);
  std::vector<std::string> touched;
  Obj root = scene.instantiate(makeTemplate(plain("root")));
  Obj other = scene.instantiate(makeTemplate(plain("other")));

  Tree() { scene.setGravity({0, 0}); }
  Obj make(const ObjectDesc& d, Obj parent) {
    return scene.instantiateChild(makeTemplate(d), parent, {});
  }
  // A ball flying left along y = 0 from x = 5; true when it touched `name` within a second.
  bool ballTouches(const std::string& name) {
    ObjectDesc b = plain("ball");
    b.pos = {5, 0, 0};
    b.collider.shape = Shape::Circle;
    b.collider.radius = 0.3f;
    b.body.kind = BodyKind::Dynamic;
    Obj ball = scene.instantiate(makeTemplate(b));
    ball.add<Touched>(&touched);
    ball.setVelocity({-8, 0});
    for (int i = 0; i < 60; ++i) {
      scene.stepPhysics(game, 1.f / 60);
      scene.updateBehaviours(game);
      scene.endFrame();
    }
    for (const std::string& n : touched)
      if (n == name) return true;
    return false;
  }
};

TEST(EnginePhysicsNesting, DeepBodiesRideOnTheirAncestorsWhateverTheTree) {
  struct Case {
    const char* what;
    std::function<void(Tree&)> arrange;  // leaves "blade" under root, 10 units up
    bool rides;                          // whether moving root down onto y = 0 brings it along
  };
  const Case cases[] = {
      {"two bodiless parts down",
       [](Tree& t) {
         Obj mid = t.make(plain("mid"), t.root);
         Obj low = t.make(plain("low"), mid);
         t.make(wall("blade"), low).setPos(Vec2{0, 10});
       },
       true},
      {"reparented into the tree after it was made",
       [](Tree& t) {
         Obj mid = t.make(plain("mid"), t.root);
         Obj blade = t.make(wall("blade"), t.other);
         blade.setPos(Vec2{0, 10});
         blade.setParent(mid);
       },
       true},
      {"its bodiless part moved into the tree",
       [](Tree& t) {
         Obj mid = t.make(plain("mid"), t.root);
         Obj holder = t.make(plain("holder"), t.other);
         t.make(wall("blade"), holder).setPos(Vec2{0, 10});
         holder.setParent(mid);
       },
       true},
      {"made again, with a collider, where a bodiless one was destroyed",
       [](Tree& t) {
         Obj mid = t.make(plain("mid"), t.root);
         ObjectDesc d = wall("blade");
         d.collider.shape = Shape::None;
         Obj blade = t.make(d, mid);
         blade.setPos(Vec2{0, 10});
         t.scene.destroy("blade");  // gone…
         t.scene.endFrame();
         t.make(wall("blade"), mid).setPos(Vec2{0, 10});  // …and made again with a collider
       },
       true},
      {"reparented out of the tree",
       [](Tree& t) {
         Obj mid = t.make(plain("mid"), t.root);
         Obj blade = t.make(wall("blade"), mid);
         blade.setPos(Vec2{0, 10});
         blade.setParent(t.other);
       },
       false},
  };
  for (const Case& c : cases) {
    Tree t;
    c.arrange(t);
    t.root.setPos(Vec2{0, -10});  // the blade comes down to (0, 0) if it rides along
    EXPECT_EQ(t.ballTouches("blade"), c.rides) << c.what;
  }
}

}  // namespace
}  // namespace bp
