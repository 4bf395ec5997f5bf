// The scene graph: lookups under deferred destruction, handles, paths, tags, transforms,
// sprites, templates and behaviours.
#include <gtest/gtest.h>

#include "engine/scene.h"

namespace bp {
namespace {

// Exercises the scene graph by building small trees from descriptions, changing them through
// handles and reading them back by lookup, sprite list or dump. Destruction has two steps that
// many of these tests turn on: destroy() marks an object pending, and endFrame() frees it and
// empties its handles. Behaviours are driven by calling updateBehaviours() by hand, and small
// recorder types write what ran into counters or logs owned by the test, which can be read after
// the behaviour is gone.
ObjectDesc named(std::string name, std::string tag = {}) {
  ObjectDesc d;
  d.name = std::move(name);
  d.tag = std::move(tag);
  return d;
}

// Behaviours reach the game only through what they are handed; these ones never touch it.
struct EngineSceneTest : ::testing::Test {
  Scene scene;
  alignas(16) unsigned char gameBytes[16] = {};
  Game& game = *reinterpret_cast<Game*>(gameBytes);

  Obj make(std::string name, std::string tag = {}) {
    return scene.instantiate(makeTemplate(named(std::move(name), std::move(tag))));
  }
};

void expectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(EngineSceneTest, DestroyedObjectIsFoundUntilEndFrame) {
  Obj pot = make("pot");
  pot.destroy();
  pot.destroy();  // twice is once
  EXPECT_TRUE(pot);
  EXPECT_TRUE(pot.pending());
  EXPECT_EQ(scene.find("pot"), pot);  // alone, a pending object still answers
  // A pending object still counts as live until endFrame() frees it.
  EXPECT_EQ(scene.liveCount(), 1u);
  scene.endFrame();
  EXPECT_FALSE(pot);
  EXPECT_FALSE(scene.find("pot"));
  EXPECT_EQ(scene.liveCount(), 0u);
}

TEST_F(EngineSceneTest, LookupPrefersNewestNotPending) {
  Obj a = make("pot"), b = make("pot"), c = make("pot");
  c.destroy();
  EXPECT_EQ(scene.find("pot"), b);
  b.destroy();
  EXPECT_EQ(scene.find("pot"), a);
  a.destroy();
  // With all three pending the newest wins again, so being pending only ranks an object behind the
  // others and does not hide it.
  EXPECT_EQ(scene.find("pot"), c);
}

TEST_F(EngineSceneTest, ReplacementInTheSameFrame) {
  Obj old = make("pot");
  // Lookup goes by the current name, so the rename frees "pot" for the replacement while the old
  // object can still be found as "pot_old".
  old.setName("pot_old");
  old.destroy();
  Obj fresh = make("pot");
  EXPECT_EQ(scene.find("pot"), fresh);
  EXPECT_EQ(scene.find("pot_old"), old);
  scene.endFrame();
  EXPECT_EQ(scene.find("pot"), fresh);
  EXPECT_FALSE(scene.find("pot_old"));
}

TEST_F(EngineSceneTest, StaleHandlesReadAsNoneAndDoNothing) {
  Obj gone = make("gone");
  uint32_t id = gone.id();
  gone.destroy();
  scene.endFrame();
  Obj reused = make("reused");
  ASSERT_EQ(reused.id(), id);  // the slot came back under a new generation
  EXPECT_FALSE(gone);
  EXPECT_FALSE(gone == reused);

  // Three ways to hold nothing: a handle whose slot was reused, a default one and a failed lookup.
  // The setters are called on each to show that none of them reaches the object now in the slot.
  for (Obj none : {gone, Obj(), scene.find("nothing")}) {
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name(), "");
    none.setName("x");
    none.setPos(Vec3{1, 2, 3});
    none.setScale({2, 2});
    none.setPicture(3);
    none.setParent(reused);
    none.setVelocity({1, 1});
    none.addBody({BodyKind::Dynamic});
    none.destroy();
    EXPECT_EQ(none.pos(), Vec3{});
    EXPECT_EQ(none.picture(), kNoPicture);
    EXPECT_EQ(none.childCount(), 0);
    EXPECT_FALSE(none.child(0));
    EXPECT_FALSE(none.parent());
    EXPECT_FALSE(none.find("a"));
    EXPECT_FALSE(none.containsPoint({0, 0}));
    EXPECT_FALSE(none.pending());
    EXPECT_EQ(none.scene(), nullptr);
  }
  // gone shares its slot number with reused, so a setter that ignored the generation would have
  // renamed reused to "x".
  EXPECT_FALSE(scene.find("x"));
  EXPECT_EQ(reused.childCount(), 0);
  EXPECT_EQ(scene.liveCount(), 1u);
}

// The counts live in the test and are reached by pointer, so the destructor's own count can be
// read after the behaviour is freed.
struct Counter : Behaviour {
  int* starts;
  int* updates;
  int* deaths;
  Counter(int* s, int* u, int* d) : starts(s), updates(u), deaths(d) {}
  ~Counter() override { ++*deaths; }
  void start(Game&) override { ++*starts; }
  void update(Game&) override { ++*updates; }
};

TEST_F(EngineSceneTest, BehaviourAddedToAMissingObjectIsNeverMade) {
  int starts = 0, updates = 0, deaths = 0;
  EXPECT_EQ(scene.find("nothing").add<Counter>(&starts, &updates, &deaths), nullptr);
  EXPECT_EQ(Obj().add<Counter>(&starts, &updates, &deaths), nullptr);
  scene.updateBehaviours(game);
  scene.endFrame();
  // deaths at 0 also rules out a behaviour that was made and then thrown away.
  EXPECT_EQ(starts + updates + deaths, 0);
}

TEST_F(EngineSceneTest, Paths) {
  ObjectDesc a = named("a"), b = named("b"), c = named("c");
  b.children.push_back(c);
  a.children.push_back(b);
  a.children.push_back(named("b2"));
  Obj root = scene.instantiate(makeTemplate(a));
  Obj deep = root.child(0).child(0);
  ASSERT_EQ(deep.name(), "c");

  struct Case {
    const char* path;
    bool found;
  };
  // A path may begin at an object below the root, as "b/c" does, but may not skip a level, so
  // "a/c" fails. Empty parts, from a leading or trailing slash, match nothing.
  const Case cases[] = {{"a/b/c", true},  {"b/c", true},    {"c", true},    {"a/x/c", false},
                        {"a/b/x", false}, {"x/b/c", false}, {"a/c", false}, {"a/b/", false},
                        {"", false},      {"/a", false}};
  for (const Case& k : cases) EXPECT_EQ(scene.find(k.path) == deep, k.found) << k.path;
  EXPECT_EQ(root.find("b/c"), deep);
  EXPECT_FALSE(root.find("a/b/c"));  // from an object, every part is a child name

  // Along a path, a child being destroyed gives way to its replacement.
  Obj oldB = root.child(0);
  oldB.destroy();
  Obj newB = scene.instantiateChild(makeTemplate(b), root);
  EXPECT_EQ(scene.find("a/b"), newB);
  // The lookup goes through the new b to its own c; the old c still exists but hangs under the
  // pending b.
  EXPECT_NE(scene.find("a/b/c"), deep);
  EXPECT_EQ(scene.find("a/b/c").parent(), newB);
  EXPECT_EQ(root.childCount(), 3);  // pending children still count
  scene.endFrame();
  EXPECT_EQ(root.childCount(), 2);
  EXPECT_FALSE(deep);
}

TEST_F(EngineSceneTest, TagsInCreationOrder) {
  Obj a = make("a", "ball");
  Obj b = make("b", "wall");
  Obj c = make("c", "ball");
  b.setTag("ball");  // older than c: still listed before it
  Obj d = make("d", "ball");
  d.setTag("other");
  std::vector<Obj> out;
  scene.findTag("ball", out);
  // d carried "ball" for a moment but is judged by the tag it has now.
  EXPECT_EQ(out, (std::vector<Obj>{a, b, c}));
  // out still holds three objects here, so an empty result shows that findTag() replaces the list
  // instead of adding to it.
  scene.findTag("wall", out);
  EXPECT_TRUE(out.empty());

  scene.destroyTag("ball");
  EXPECT_TRUE(a.pending() && b.pending() && c.pending());
  EXPECT_FALSE(d.pending());
  scene.endFrame();
  scene.findTag("ball", out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(scene.liveCount(), 1u);
}

TEST_F(EngineSceneTest, WorldTransformThroughRotatedScaledParent) {
  ObjectDesc p = named("p");
  p.pos = {2, 1, 0.5f};
  p.rot = 90;
  p.scale = {2, 3};
  ObjectDesc c = named("c");
  c.pos = {1, 1, 0.25f};
  c.rot = 30;
  c.scale = {0.5f, 2};
  // scale() gives the local scale, so the world scale is read from the collected sprite, and the
  // child needs one.
  c.sprite = SpriteDesc{};
  p.children.push_back(c);
  Obj parent = scene.instantiate(makeTemplate(p));
  Obj child = parent.child(0);

  // (2, 1) + R90 · (2·1, 3·1) = (2, 1) + (-3, 2)
  expectNear(child.pos(), {-1, 3, 0.75f});
  EXPECT_NEAR(child.rot(), 120, 1e-4);
  std::vector<SpriteDraw> sprites;
  scene.collectSprites(sprites);
  ASSERT_EQ(sprites.size(), 1u);
  // Scales multiply axis by axis, 2 · 0.5 and 3 · 2, and the child's own 30 degree turn does not
  // mix the axes.
  EXPECT_NEAR(sprites[0].scale.x, 1, 1e-5);
  EXPECT_NEAR(sprites[0].scale.y, 6, 1e-5);

  child.setPos(Vec3{5, -4, 2});
  expectNear(child.pos(), {5, -4, 2});
  // back through the parent: R-90 · (3, -5) / (2, 3)
  expectNear(child.localPos(), {-2.5f, -1, 1.5f});
  child.setPos(Vec2{1, 1});
  expectNear(child.pos(), {1, 1, 2});
  child.setRot(-45);
  EXPECT_NEAR(child.rot(), -45, 1e-4);
  parent.setPos(Vec2{0, 0});  // children follow their parent
  expectNear(child.pos(), {1 - 2, 1 - 1, 2});
}

TEST_F(EngineSceneTest, SetParentKeepsTheWorldTransform) {
  ObjectDesc p = named("p");
  p.pos = {3, -2, 1};
  p.rot = 37;
  p.scale = {2, 0.5f};
  Obj parent = scene.instantiate(makeTemplate(p));
  ObjectDesc c = named("c");
  c.pos = {-1, 4, 0.5f};
  c.rot = 10;
  c.scale = {3, 3};
  c.sprite = SpriteDesc{};
  Obj child = scene.instantiate(makeTemplate(c));

  std::vector<SpriteDraw> sprites;
  auto expectWorld = [&] {
    expectNear(child.pos(), {-1, 4, 0.5f});
    EXPECT_NEAR(child.rot(), 10, 1e-4);
    scene.collectSprites(sprites);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NEAR(sprites[0].scale.x, 3, 1e-5);
    EXPECT_NEAR(sprites[0].scale.y, 3, 1e-5);
  };
  child.setParent(parent);
  EXPECT_EQ(child.parent(), parent);
  EXPECT_EQ(parent.childCount(), 1);
  // The local values are worked back from the world ones: 3 / 2 and 3 / 0.5 for scale, 0.5 - 1 for
  // z.
  EXPECT_NEAR(child.scale().x, 1.5f, 1e-5);
  EXPECT_NEAR(child.scale().y, 6, 1e-5);
  EXPECT_NEAR(child.localPos().z, -0.5f, 1e-5);
  expectWorld();
  EXPECT_EQ(scene.find("p/c"), child);

  parent.setParent(child);  // would be a loop: nothing changes
  EXPECT_FALSE(parent.parent());

  // An empty handle as the parent makes the child a root again.
  child.setParent(Obj());
  EXPECT_FALSE(child.parent());
  EXPECT_EQ(parent.childCount(), 0);
  expectWorld();
}

TEST_F(EngineSceneTest, DestroyTakesTheChildrenAlong) {
  ObjectDesc p = named("p");
  p.children.push_back(named("c"));
  Obj parent = scene.instantiate(makeTemplate(p));
  Obj keep = make("keep");
  parent.destroy();
  EXPECT_TRUE(parent.child(0).pending());
  Obj late = scene.instantiateChild(makeTemplate(named("late")), parent);
  EXPECT_TRUE(late.pending());  // made under a dying parent: it dies with it
  keep.setParent(parent);
  EXPECT_TRUE(keep.pending());
  scene.endFrame();
  EXPECT_EQ(scene.liveCount(), 0u);
}

TEST_F(EngineSceneTest, DestroyedChildLeavesALiveParent) {
  ObjectDesc p = named("p");
  p.children.push_back(named("c0"));
  p.children.push_back(named("c1"));
  Obj parent = scene.instantiate(makeTemplate(p));
  parent.child(0).destroy();
  scene.endFrame();
  ASSERT_EQ(parent.childCount(), 1);
  // c1 moves from index 1 to 0 when c0 is freed, so a child index does not stay valid across
  // endFrame().
  EXPECT_EQ(parent.child(0).name(), "c1");
  EXPECT_FALSE(parent.child(1));
}

TEST_F(EngineSceneTest, SpritesSortByOrderThenCreation) {
  const int orders[] = {2, 0, 2, -1, 0};
  std::vector<Obj> objs;
  for (int i = 0; i < 5; ++i) {
    ObjectDesc d = named("s" + std::to_string(i));
    d.sprite = SpriteDesc{i, orders[i], {}};
    objs.push_back(scene.instantiate(makeTemplate(d)));
  }
  Obj plain = make("plain");
  EXPECT_FALSE(plain.hasSprite());
  plain.setOrder(9);  // no sprite: nothing to order
  EXPECT_EQ(plain.order(), 0);
  EXPECT_EQ(plain.color(), Color{});
  // setPicture() creates the sprite on an object that has none; it starts at order 0, as the
  // earlier setOrder(9) was not remembered.
  plain.setPicture(7);
  EXPECT_TRUE(plain.hasSprite());
  EXPECT_EQ(plain.order(), 0);
  objs[4].setOrder(-5);

  std::vector<SpriteDraw> out;
  scene.collectSprites(out);
  std::vector<Picture> pictures;
  for (const SpriteDraw& s : out) pictures.push_back(s.picture);
  // Orders are now -5 for 4, -1 for 3, 0 for 1 and 7, and 2 for 0 and 2; equal orders keep
  // creation order, so plain, made last, comes after 1.
  EXPECT_EQ(pictures, (std::vector<Picture>{4, 3, 1, 7, 0, 2}));
}

TEST_F(EngineSceneTest, ColourBelongsToEachSprite) {
  ObjectDesc p = named("p");
  p.sprite = SpriteDesc{};
  ObjectDesc c = named("c");
  c.sprite = SpriteDesc{1, 0, rgb255(0, 255, 0)};
  p.children.push_back(c);
  Obj parent = scene.instantiate(makeTemplate(p));
  parent.setColor({1, 0, 0, 0.25f});
  EXPECT_EQ(parent.child(0).color(), rgb255(0, 255, 0));
  EXPECT_EQ(parent.color(), (Color{1, 0, 0, 0.25f}));
}

struct Tagged : Behaviour {
  int mark;
  explicit Tagged(int m) : mark(m) {}
};

TEST_F(EngineSceneTest, TemplatesBuildTheirTreeInOrder) {
  ObjectDesc root = named("root");
  // Two behaviours of one type: get() must return the one listed first, and mark tells them apart.
  root.behaviours = {[] { return std::make_unique<Tagged>(1); },
                     [] { return std::make_unique<Tagged>(2); }};
  ObjectDesc k0 = named("k0"), k1 = named("k1");
  k0.children.push_back(named("g"));
  root.children = {k0, k1};
  Template t = makeTemplate(root);

  // The label replaces the root's name only; the children keep theirs.
  Obj a = scene.instantiate(t, "first");
  Obj b = scene.instantiate(t);
  EXPECT_EQ(a.name(), "first");
  EXPECT_EQ(b.name(), "root");
  EXPECT_EQ(a.child(0).name(), "k0");
  EXPECT_EQ(a.get<Tagged>()->mark, 1);
  EXPECT_EQ(a.get<Tagged>()->self(), a);

  std::vector<ObjectInfo> rows;
  scene.dump(rows);
  std::vector<std::string> paths;
  for (const ObjectInfo& r : rows) paths.push_back(r.path);
  // Each object is followed by its whole subtree before its next sibling, and roots come in the
  // order they were made.
  EXPECT_EQ(paths, (std::vector<std::string>{"first", "first/k0", "first/k0/g", "first/k1", "root",
                                             "root/k0", "root/k0/g", "root/k1"}));
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(rows[i - 1].obj.serial(), rows[i].obj.serial());
  scene.dump(rows, "first/k0");
  EXPECT_EQ(rows.size(), 2u);
  a.child(1).destroy();
  scene.dump(rows, "first/k1");
  EXPECT_EQ(rows.size(), 1u);  // pending objects are still listed

  // A null template or a missing parent gives an empty handle and makes nothing; the 8 live
  // objects are two trees of 4, the pending k1 included.
  EXPECT_FALSE(scene.instantiate(nullptr));
  EXPECT_FALSE(scene.instantiateChild(t, Obj()));
  EXPECT_EQ(scene.liveCount(), 8u);
}

TEST_F(EngineSceneTest, InstantiateChildUsesTheTemplateTransformAsLocal) {
  ObjectDesc p = named("p");
  p.pos = {10, 0, 0};
  p.rot = 90;
  Obj parent = scene.instantiate(makeTemplate(p));
  ObjectDesc c = named("c");
  c.pos = {1, 0, 0};
  c.rot = 5;
  Obj child = scene.instantiateChild(makeTemplate(c), parent, "label");
  EXPECT_EQ(child.name(), "label");
  EXPECT_EQ(child.localPos(), (Vec3{1, 0, 0}));
  expectNear(child.pos(), {10, 1, 0});
  EXPECT_NEAR(child.rot(), 95, 1e-4);
}

// Records the order of calls across behaviours.
struct Log : Behaviour {
  std::vector<std::string>* log;
  std::string id;
  // The name as start() saw it, to show when start() ran.
  std::string seenName;
  Log(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void start(Game&) override {
    seenName = self().name();
    log->push_back(id + ".start");
  }
  void update(Game&) override { log->push_back(id + ".update"); }
};

TEST_F(EngineSceneTest, StartRunsOnceAfterTheCreatingCodeAndBeforeTheFirstUpdate) {
  std::vector<std::string> log;
  Obj o = make("o");
  // add() does not call start(); that waits for updateBehaviours(), which is why the later rename
  // is seen.
  Log* l = o.add<Log>(&log, "a");
  o.setName("renamed");  // the creating code is not done yet
  EXPECT_TRUE(log.empty());
  scene.updateBehaviours(game);
  scene.updateBehaviours(game);
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "a.update"}));
  EXPECT_EQ(l->seenName, "renamed");
}

struct Spawner : Behaviour {
  std::vector<std::string>* log;
  Obj target;
  // Without this flag a new Log would be added on each update.
  bool done = false;
  Spawner(std::vector<std::string>* l, Obj t) : log(l), target(t) {}
  void update(Game&) override {
    log->push_back("spawner.update");
    if (!done) target.add<Log>(log, "late");
    done = true;
  }
};

TEST_F(EngineSceneTest, BehavioursAddedDuringUpdatesRunFromTheNextCall) {
  std::vector<std::string> log;
  Obj o = make("o");
  // t is made after o, so a plain walk in creation order would still reach it in this call; the
  // new behaviour has to be held back until the next.
  o.add<Spawner>(&log, make("t"));
  scene.updateBehaviours(game);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner.update"}));
  scene.updateBehaviours(game);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner.update", "spawner.update", "late.start",
                                           "late.update"}));
}

// Acts on another object in the middle of an update pass, either destroying it or taking only its
// Counter.
struct Remover : Behaviour {
  Obj victim;
  bool destroyInstead;
  Remover(Obj v, bool d) : victim(v), destroyInstead(d) {}
  void update(Game&) override {
    if (destroyInstead)
      victim.destroy();
    else
      victim.remove<Counter>();
  }
};

TEST_F(EngineSceneTest, RemovedOrDestroyedBehavioursStopAtOnceAndAreFreedAtEndFrame) {
  for (bool destroyInstead : {false, true}) {
    int starts = 0, updates = 0, deaths = 0;
    Obj killer = make("killer");
    Obj victim = make("victim");
    killer.add<Remover>(victim, destroyInstead);
    victim.add<Counter>(&starts, &updates, &deaths);
    victim.add<Tagged>(0);
    scene.updateBehaviours(game);  // the remover runs first: the counter never gets a step
    EXPECT_EQ(starts + updates, 0) << destroyInstead;
    // A destroyed object keeps its behaviours until endFrame; a removed one is gone at once.
    EXPECT_EQ(victim.get<Counter>() != nullptr, destroyInstead);
    EXPECT_NE(victim.get<Tagged>(), nullptr);
    EXPECT_EQ(deaths, 0);
    scene.endFrame();
    EXPECT_EQ(deaths, 1);
    // The remover runs again here, on a victim with no Counter left or through an empty handle;
    // both must do nothing.
    scene.updateBehaviours(game);
    EXPECT_EQ(starts + updates, 0);
    killer.destroy();
    victim.destroy();
    scene.endFrame();
  }
}

struct EarlyEnd : Behaviour {
  Scene* scene;
  Obj victim;
  EarlyEnd(Scene* s, Obj v) : scene(s), victim(v) {}
  void update(Game&) override {
    victim.destroy();
    scene->endFrame();  // not allowed to free objects under running behaviours: waits
  }
};

TEST_F(EngineSceneTest, EndFrameFromABehaviourWaitsForTheRealOne) {
  int starts = 0, updates = 0, deaths = 0;
  Obj victim = make("victim");
  make("early").add<EarlyEnd>(&scene, victim);
  // The Counter is added after EarlyEnd, so its turn comes when the victim is already pending, and
  // its update must then be skipped.
  victim.add<Counter>(&starts, &updates, &deaths);
  scene.updateBehaviours(game);
  EXPECT_TRUE(victim.pending());
  EXPECT_EQ(updates, 0);
  // Called outside updateBehaviours(), so this one may free the victim and its Counter.
  scene.endFrame();
  EXPECT_FALSE(victim);
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace bp
