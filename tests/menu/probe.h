// Small helpers for the menu, opening and score tests: reading digit rows back from the scene,
// standing in templates that other screens own, and putting a game on its menu directly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/objects.h"
#include "core/game.h"
#include "tests/support/test_game.h"

namespace bp::probe {

// One digit object: its value (by picture), where it is and its scale.
struct Digit {
  int value;
  float x, y;
  Vec2 scale;
};

inline int digitValue(const std::array<Template, 10>& digits, Picture p) {
  for (int d = 0; d < 10; ++d)
    if (digits[d] && digits[d]->sprite && digits[d]->sprite->picture == p) return d;
  return -1;
}

// The live (not pending) objects with the tag that show one of the digit templates, in
// creation order.
inline std::vector<Digit> digits(Game& g, const std::string& tag,
                                 const std::array<Template, 10>& set) {
  std::vector<Obj> all;
  g.scene.findTag(tag, all);
  std::vector<Digit> out;
  for (Obj o : all) {
    if (o.pending()) continue;
    int v = digitValue(set, o.picture());
    if (v < 0) continue;
    Vec3 p = o.pos();
    out.push_back({v, p.x, p.y, o.scale()});
  }
  return out;
}

inline std::vector<Obj> live(Game& g, const std::string& tag) {
  std::vector<Obj> all, out;
  g.scene.findTag(tag, all);
  for (Obj o : all)
    if (!o.pending()) out.push_back(o);
  return out;
}

// A copy of the game's content the test may change (templates other screens own, say).
inline Content& ownContent(Game& g) {
  auto copy = std::make_shared<Content>(*g.content);
  Content& ref = *copy;
  g.content = std::move(copy);
  return ref;
}

inline ObjectDesc obj(std::string name, Vec3 pos = {}, int order = 3) {
  ObjectDesc d;
  d.name = std::move(name);
  d.pos = pos;
  d.sprite = SpriteDesc{kNoPicture, order, {}};
  return d;
}

// Puts a started game on the main menu as every way back to it does, without the opening.
inline void onMenu(testing::TestGame& t) {
  MainC& m = t.m();
  t.scene().destroy("opp");
  m.stage = code::kMenu;
  m.menuup();
  m.sge0 = true;
  m.putlocks(m.lockn);
  t.frames(1);
}

}  // namespace bp::probe
