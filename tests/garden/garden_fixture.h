// A chapter-2 game standing in the garden, and the few moves its tests make: press, hold and
// release the pointer, throw with a given hold, wait for the landing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "garden/garden.h"
#include "tests/support/stores.h"
#include "tests/support/test_game.h"

namespace bp::testing {

inline StoredKeys with(StoredKeys s, std::vector<std::pair<std::string, int>> more) {
  for (auto& [k, v] : more) {
    bool found = false;
    for (auto& [k2, v2] : s)
      if (k2 == k) {
        v2 = v;
        found = true;
      }
    if (!found) s.emplace_back(k, v);
  }
  return s;
}

constexpr Vec2 kGate{-3.55f, -0.35f};
constexpr Vec2 kButtons{-3.3f, 8.75f};  // the ad and the buy button share the top left
constexpr Vec2 kSomewhere{0.5f, -1.f};  // a press on no button

struct Garden {
  explicit Garden(StoredKeys stored = chapterTwoStore(), uint64_t seed = 1)
      : t(std::move(stored), settings(seed)) {
    t.start();
    // Straight to the menu, as the opening leaves it.
    t.scene().destroy("opp");
    m().stage = code::kMenu;
    m().menuup();
    t.frames(1);
  }
  static Settings settings(uint64_t seed) {
    Settings s;
    s.seed = seed;
    return s;
  }

  // The menu's gate opens the garden.
  Garden& enter() {
    t.tap(kGate);
    return *this;
  }

  void input(bool pressed, bool held, bool released, Vec2 at = kSomewhere) {
    Input in;
    in.pressed = pressed;
    in.held = held;
    in.released = released;
    in.screen = t.game->camera.worldToScreen(at);
    t.game->frame(in);
  }
  void press(Vec2 at = kSomewhere) { input(true, false, false, at); }
  void hold(int frames) {
    for (int i = 0; i < frames; ++i) input(false, true, false);
  }
  void release() { input(false, false, true); }
  // Press, hold for `frames` more frames, release.
  void throwAfter(int frames) {
    press();
    hold(frames);
    release();
  }
  // Runs frames until the figure in flight has landed; false when it never does.
  bool waitForLanding(int limit = 3000) {
    for (int i = 0; i < limit && !m().overs; ++i) t.frames(1);
    return m().overs;
  }

  // Puts the figure in flight straight over pot k, falling: it drops in and is caught.
  void dropInto(int k) {
    figure().setPos(Vec2{garden::kSlotX[k], -4.2f});
    figure().setVelocity(Vec2{0, -2});
  }
  // Puts the figure in flight below the garden's left half: the next frame step lands it.
  void dropOut() {
    figure().setPos(Vec2{-3.f, -9.4f});
    figure().setVelocity(Vec2{0, 0});
  }
  // A throw that lands without touching anything on the way.
  void throwAndDropOut() {
    throwAfter(20);
    dropOut();
    waitForLanding();
  }

  // A bare scene object for the figure to touch.
  Obj thing(const std::string& name, const std::string& tag = {}) {
    ObjectDesc d;
    d.name = name;
    d.tag = tag;
    return scene().instantiate(makeTemplate(d));
  }

  MainC& m() { return t.m(); }
  Scene& scene() { return t.scene(); }
  Obj find(const std::string& path) { return scene().find(path); }
  Obj figure() { return find("mys"); }
  Obj waiting() { return find("mys0"); }
  int storeValue(const std::string& key) { return t.store.get(key); }

  // Live objects with the tag (not the ones pending destruction).
  std::vector<Obj> tagged(const std::string& tag) {
    std::vector<Obj> all, out;
    scene().findTag(tag, all);
    for (Obj o : all)
      if (!o.pending()) out.push_back(o);
    return out;
  }

  TestGame t;
};

}  // namespace bp::testing
