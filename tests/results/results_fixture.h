// A won battle as the battle leaves it when its last figure is seated, built directly from the
// templates, and a few helpers to walk it through the victory sequence and the results.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "results/results.h"
#include "tests/support/test_game.h"

namespace bp::testing {

// Figure ids 0 … n − 1: the figures of a battle of n that need no particular kinds.
inline std::vector<int> firstIds(int n) {
  std::vector<int> ids;
  for (int i = 0; i < n; ++i) ids.push_back(i);
  return ids;
}

struct WonBattle {
  TestGame t;
  MainC& m;
  Scene& scene;
  const Content& c;

  WonBattle() : m(t.start().m()), scene(t.scene()), c(*t.game->content) {
    scene.destroy("opp");  // the opening of a fresh start plays no part here
    scene.endFrame();
  }

  // The scene and state the battle leaves when the last of `ids` is seated: code 15 with the
  // pot, its full-grown flower carrying the seated figures, the boss, the dressing and the
  // score digits. shows, lockn and lockt are as the unlock rule left them (set by the caller).
  void seat(const std::vector<int>& ids) {
    m.s = static_cast<int>(ids.size());
    m.rgo = ids;
    Obj pot = scene.instantiate(c.florx[0], "flor");
    pot.setPos(Vec2{0.5f, -3});
    Obj flower = scene.instantiate(c.florx[7], "flor06");
    flower.setPos(Vec3{0.5f, -2.72f, 10});
    flower.setScale({1, 1});  // the win sets the full-grown flower to scale 1
    flower.setParent(pot);
    for (int n = 0; n <= 5; ++n) pot.find(numbered("nm", n)).setOrder(-1);  // the win hid them
    const auto& seats = m.listbvs[m.battleKind()];
    for (int i = 0; i < m.s; ++i) {
      const int id = ids[i];
      Obj f = scene.instantiate(c.bal1, numbered("boys", i));
      f.removeBody();  // a caught figure flies and sits without one
      f.setPicture(m.figurePicture(id));
      if (id > 34) {
        Obj mask = scene.instantiate(c.bey, "mask");
        mask.setPicture(m.maskPicture(id));
        mask.setParent(f);
      }
      f.setOrder(12);
      // Seated, a figure shows only its content eyes: the full-grown flower, the win and the
      // seat have switched the rest off.
      for (int k = 0; k < f.childCount(); ++k) f.child(k).setOrder(-1);
      f.find("eye2").setOrder(13);
      f.find("mask").setOrder(15);
      f.setParent(flower);
      f.setPos(Vec3{0.5f + seats[2 * i], -3 + seats[2 * i + 1] + 0.28f, 10});
    }
    Obj boss = scene.instantiate(c.buy, "boss0");
    boss.find("eye00").setOrder(-1);  // the flower grew full: worried eyes
    boss.find("eye01").setOrder(5);
    boss.find("mou00").setOrder(0);  // the win: the losing wobble
    boss.find("mou02").setOrder(5);
    scene.instantiate(c.dagall[1], "dags");
    scene.instantiate(c.scores[4]).setPos(Vec2{0, 8.8f});
    scene.instantiate(c.scores[2]).setPos(Vec2{0.66f, 8.8f});
    m.stage = code::kVictoryFade;
    m.upd = 1;
    m.sc = 1;
  }

  // Runs frames until the code changes (at most limit); returns the frames run.
  int runWhile(int code, int limit = 5000) {
    int n = 0;
    while (m.stage == code && n < limit) {
      t.frames(1);
      ++n;
    }
    return n;
  }

  // A tap somewhere that is no button.
  void tapAway() { t.tap({-4, -5}); }
  void tapSkip() { t.tap(xy(scene.find("btp").pos())); }

  // Taps through a talk: one tap whenever the current act is over, until the code changes.
  void talkThrough(int code) {
    for (int n = 0; m.stage == code && n < 5000; ++n) {
      if (m.overs)
        tapAway();
      else
        t.frames(1);
    }
  }

  int count(const char* tag) {
    std::vector<Obj> v;
    scene.findTag(tag, v);
    int n = 0;
    for (Obj o : v) n += o.pending() ? 0 : 1;
    return n;
  }
};

}  // namespace bp::testing
