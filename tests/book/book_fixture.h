// A started game for the list and book tests. Templates the list and the book lean on but other
// screens make (battle figures, boss, pot, digits …) get small stand-ins while they are missing,
// so these tests check what the list and the book do; once the real ones exist they are used.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_game.h"

namespace bp::testing {

inline ObjectDesc standIn(std::string name, int order, std::string tag = {}) {
  ObjectDesc d;
  d.name = std::move(name);
  d.tag = std::move(tag);
  d.sprite = SpriteDesc{kNoPicture, order, {}};
  return d;
}

inline void fill(Template& t, const ObjectDesc& d) {
  if (!t) t = makeTemplate(d);
}

inline std::shared_ptr<const Content> contentWithStandIns() {
  auto c = std::make_shared<Content>(*sharedContent());
  for (auto& p : c->images)
    if (p == kNoPicture) p = c->pictures.add("figure stand-in", {1.2f, 1.2f}, {});
  for (auto& p : c->images01)
    if (p == kNoPicture) p = c->pictures.add("mask stand-in", {1.2f, 1.2f}, {});
  for (auto& p : c->fls)
    if (p == kNoPicture) p = c->pictures.add("flower stand-in", {2, 2}, {});

  ObjectDesc fig = standIn("boys", 4, "keds");
  fig.children = {standIn("eye0", 5), standIn("mou0", 5), standIn("mou1", -1)};
  fill(c->bal1, fig);
  fill(c->bey, standIn("mask", 6));
  fill(c->bal2, standIn("mask", 6));
  ObjectDesc boss = standIn("boss0", 4);
  boss.children = {standIn("eye00", 5), standIn("eye01", -1)};
  fill(c->buy, boss);
  for (int k : {1, 2, 5, 6, 7, 8}) fill(c->dagall[k], standIn("dags", 3));
  ObjectDesc pot = standIn("flor", 3);
  pot.pos = {0, -5, 0};
  pot.children = {standIn("nm5", 10)};
  fill(c->florx[0], pot);
  for (int k = 1; k < 8; ++k) {
    ObjectDesc stage = standIn("flor0", 4);
    stage.scale = {0.64f + 0.1f * (k - 1), 0.64f + 0.1f * (k - 1)};
    fill(c->florx[k], stage);
  }
  ObjectDesc vsbol = standIn("vsbol", 20);
  vsbol.children = {standIn("s13", -1)};
  fill(c->vsb, vsbol);
  fill(c->vsa, standIn("vs00", 20));
  fill(c->locks, standIn("lock", 8));
  fill(c->xgs, standIn("xgs", 30));
  for (int i = 0; i < 10; ++i) {
    fill(c->scores[i], standIn("score" + std::to_string(i), 9, "number"));
    fill(c->scns[i], standIn("scn" + std::to_string(i), 9, "number"));
    fill(c->scpls[i], standIn("scpl" + std::to_string(i), 9, "plus"));
  }
  fill(c->njan, standIn("njan", 9, "plus"));
  fill(c->nja, standIn("nja", 9, "plus"));
  return c;
}

// Every id 0 … 47 once, in a fixed scrambled order (newest first).
inline std::vector<int> fullCollection() {
  std::vector<int> ids;
  for (int i = 0; i < 48; ++i) ids.push_back((i * 29 + 7) % 48);
  return ids;
}

struct BookGame {
  BookGame() {
    t.game->content = contentWithStandIns();
    t.start();
    m().stage = code::kMenu;  // past the opening
  }
  MainC& m() { return t.m(); }
  Scene& scene() { return t.scene(); }
  Obj find(const std::string& path) { return t.scene().find(path); }
  bool has(const std::string& path) { return static_cast<bool>(find(path)); }
  int tagged(const std::string& tag) {
    std::vector<Obj> out;
    t.scene().findTag(tag, out);
    return static_cast<int>(out.size());
  }
  std::vector<Obj> all(const std::string& tag) {
    std::vector<Obj> out;
    t.scene().findTag(tag, out);
    return out;
  }
  void own(std::vector<int> ids) {
    m().rn = ids;
    m().rf = ids;
  }
  TestGame t;
};

}  // namespace bp::testing
