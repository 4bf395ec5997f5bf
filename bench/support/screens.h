// Puts a game onto any of its screens by playing it: the opening runs out into the menu, the
// menu's buttons open the battles, the list, the book and the garden, battles are played until
// the flower is full-grown and won by tapping the figures. Shared by the benchmarks; needs no
// test or benchmark library, so tests may use it too.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.h"
#include "tests/support/stores.h"
#include "tests/support/test_game.h"

namespace bp::bench {

using testing::StoredKeys;

// A player far into the game: every figure owned, every page open and won, the garden open
// (chapter 2), and a score large enough that pot contacts never make the player go broke
// while a battle is measured.
inline StoredKeys farStore(int score = 1000000) {
  StoredKeys s = testing::chapterTwoStore(score);
  // Two flowers in the book, so that its overview has pages to show.
  s.insert(s.end(), {{"florsc", 2},
                     {"flors0x", 3},
                     {"flors0y", 9},
                     {"flors1x", 0},
                     {"flors1y", 2},
                     {"cuesc", 2},
                     {"cues0", 9},
                     {"cues1", -1}});
  return s;
}

// The screens the benchmarks measure.
enum class Screen {
  Menu,
  Battle2,
  Battle12,
  Battle24,
  Battle48,
  Catching2,
  Catching12,
  Catching24,
  Catching48,
  Victory,  // the victory sequence after the last figure is seated (codes 15, 1115, 115)
  Results,  // the boss talks and waits for a tap (code 5)
  List,
  Book,
  Garden,  // a figure in flight
};

constexpr std::array<Screen, 14> kScreens = {
    Screen::Menu,      Screen::Battle2,    Screen::Battle12,   Screen::Battle24,   Screen::Battle48,
    Screen::Catching2, Screen::Catching12, Screen::Catching24, Screen::Catching48, Screen::Victory,
    Screen::Results,   Screen::List,       Screen::Book,       Screen::Garden};

inline const char* screenName(Screen s) {
  switch (s) {
    case Screen::Menu:
      return "menu";
    case Screen::Battle2:
      return "battle2";
    case Screen::Battle12:
      return "battle12";
    case Screen::Battle24:
      return "battle24";
    case Screen::Battle48:
      return "battle48";
    case Screen::Catching2:
      return "catching2";
    case Screen::Catching12:
      return "catching12";
    case Screen::Catching24:
      return "catching24";
    case Screen::Catching48:
      return "catching48";
    case Screen::Victory:
      return "victory";
    case Screen::Results:
      return "results";
    case Screen::List:
      return "list";
    case Screen::Book:
      return "book";
    case Screen::Garden:
      return "garden";
  }
  return "?";
}

// Figures in a battle screen; 0 for the others.
inline int battleFigures(Screen s) {
  switch (s) {
    case Screen::Battle2:
    case Screen::Catching2:
      return 2;
    case Screen::Battle12:
    case Screen::Catching12:
      return 12;
    case Screen::Battle24:
    case Screen::Catching24:
      return 24;
    case Screen::Battle48:
    case Screen::Catching48:
      return 48;
    default:
      return 0;
  }
}
inline bool isCatching(Screen s) {
  return s >= Screen::Catching2 && s <= Screen::Catching48;
}

// A game on an in-memory store holding farStore(), driven through its own input.
class ScreenGame {
 public:
  explicit ScreenGame(StoredKeys stored = farStore(), Settings settings = {})
      : t_(std::move(stored), settings) {
    t_.start();
  }

  MainC& m() { return t_.m(); }
  Scene& scene() { return t_.scene(); }
  Game& game() { return *t_.game; }
  testing::TestGame& test() { return t_; }

  // Called after every frame this game runs (a renderer drawing it, say).
  std::function<void()> afterFrame;

  void frame() { input(Input{}); }
  // A frame in which the pointer goes down at a world point.
  void tap(Vec2 world) {
    Input in;
    in.pressed = true;
    in.screen = game().camera.worldToScreen(world);
    input(in);
  }
  void back() {
    Input in;
    in.back = true;
    input(in);
  }
  void input(const Input& in) {
    game().frame(in);
    if (afterFrame) afterFrame();
  }
  // Taps the middle of a scene object; false when it is not there.
  bool tapObject(std::string_view path) {
    Obj o = scene().find(path);
    if (!o) return false;
    tap(xy(o.pos()));
    return true;
  }
  // Runs frames while `pred` is false, at most `limit`; true when it became true.
  template <class Pred>
  bool runUntil(Pred pred, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      frame();
    }
    return pred();
  }
  bool runUntilStage(int code, int limit) {
    return runUntil([&] { return m().stage == code; }, limit);
  }

  // ---- Getting there ---------------------------------------------------------------------
  // The opening plays out into the menu.
  bool toMenu() { return m().stage == code::kMenu || runUntilStage(code::kMenu, 3000); }

  // From the menu: page figures/2 (2 … 24 figures), or the list's emblem for all 48; through
  // the versus intro, then `spread` frames of play so that the figures fill the field.
  bool toBattle(int figures, int spread = 600) {
    if (!toMenu()) return false;
    if (figures == 48) {
      if (!toList() || !tapObject("listboy/emblem")) return false;
    } else if (!tapObject("menu/f" + std::to_string(figures / 2))) {
      return false;
    }
    if (m().s != figures || !runUntilStage(code::kBattle, 500)) return false;
    for (int i = 0; i < spread && m().stage == code::kBattle; ++i) frame();
    return m().stage == code::kBattle;
  }

  // Plays the battle, without moving the pot, until the flower is full-grown.
  bool toCatching(int figures) {
    if (m().stage != code::kBattle && !toBattle(figures, 0)) return false;
    return runUntilStage(code::kCatching, 40000);
  }

  // Catches every figure by tapping where it will be this frame; true once the victory
  // sequence begins.
  bool catchAll() {
    for (int tries = 0; tries < 20000 && m().stage == code::kCatching; ++tries) {
      Obj next = nextToCatch();
      if (!next) {
        frame();  // every figure is caught: they are still flying to their seats
        continue;
      }
      tap(xy(next.pos()) + next.velocity() * Game::kDt);
    }
    return m().stage == code::kVictoryFade;
  }

  // Through the victory sequence until the boss has said its first line and waits for a tap.
  bool toResults() {
    if (m().stage == code::kCatching && !catchAll()) return false;
    return runUntil([&] { return m().stage == code::kBossTalk && m().overs; }, 5000);
  }

  // Through the rest of the results by tapping wherever no button is, back to the menu.
  bool throughResults() {
    for (int n = 0; n < 20000 && m().stage != code::kMenu; ++n) {
      const int stage = m().stage;
      if ((stage == code::kBossTalk || stage == code::kFigureTalk) && m().overs)
        tap({-4, -5});
      else
        frame();
    }
    return m().stage == code::kMenu;
  }

  bool toList() {
    if (!toMenu() || !tapObject("menu/b0")) return false;
    return m().stage == code::kList;
  }
  bool toBook() {
    if (!toMenu() || !tapObject("menu/b1")) return false;
    return m().stage == code::kBook;
  }
  bool toGarden() {
    if (!toMenu() || !tapObject("gate")) return false;
    return m().stage == code::kGarden;
  }

  // In the garden: press, hold for `frames`, release; true when the figure is in flight.
  bool throwFigure(int frames = 30) {
    if (m().stage != code::kGarden || !m().overs) return false;
    pointer(true, false, false);
    for (int i = 0; i < frames; ++i) pointer(false, true, false);
    pointer(false, false, true);
    return !m().overs;
  }

  // Puts the game onto a screen from wherever a fresh game starts.
  bool reach(Screen s) {
    switch (s) {
      case Screen::Menu:
        return toMenu();
      case Screen::List:
        return toList();
      case Screen::Book:
        return toBook();
      case Screen::Garden:
        return toGarden() && throwFigure();
      case Screen::Victory:
        return toCatching(2) && catchAll();
      case Screen::Results:
        return toCatching(2) && toResults();
      default:
        break;
    }
    if (isCatching(s)) return toCatching(battleFigures(s));
    return toBattle(battleFigures(s));
  }

  // True while the game still shows the screen (so that a measured frame is one of it).
  bool on(Screen s) {
    const int stage = m().stage;
    switch (s) {
      case Screen::Menu:
        return stage == code::kMenu;
      case Screen::List:
        return stage == code::kList;
      case Screen::Book:
        return stage == code::kBook;
      case Screen::Garden:
        return stage == code::kGarden;
      case Screen::Victory:
        return stage == code::kVictoryFade || stage == code::kRebuild || stage == code::kBossWalk;
      case Screen::Results:
        return stage == code::kBossTalk;
      default:
        break;
    }
    if (m().s != battleFigures(s)) return false;
    return stage == (isCatching(s) ? code::kCatching : code::kBattle);
  }

  // What the player does on a screen between measured frames, to keep it there: the garden
  // throws again once the figure has landed.
  void keep(Screen s) {
    if (s == Screen::Garden && m().stage == code::kGarden && m().overs) throwFigure();
  }

 private:
  void pointer(bool pressed, bool held, bool released) {
    Input in;
    in.pressed = pressed;
    in.held = held;
    in.released = released;
    in.screen = game().camera.worldToScreen({0.5f, -1.f});  // on no button
    input(in);
  }
  // The lowest-indexed figure that is neither caught nor seated.
  Obj nextToCatch() {
    for (int i = 0; i < m().s; ++i) {
      bool taken = false;
      for (int k : m().byo) taken = taken || k == i;
      for (int k : m().bzo) taken = taken || k == i;
      if (taken) continue;
      if (Obj f = scene().find("boys" + std::to_string(i))) return f;
    }
    return {};
  }

  testing::TestGame t_;
};

// A fresh game on screen `s`, or null when the game could not be brought there.
inline std::unique_ptr<ScreenGame> onScreen(Screen s) {
  auto g = std::make_unique<ScreenGame>();
  if (!g->reach(s)) return nullptr;
  return g;
}

}  // namespace bp::bench
