// A game on an in-memory store with the headless ad provider and a sound that is never opened
// (it counts what the game asks for): the fixture of the game's tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/audio.h"
#include "engine/store.h"

namespace bp::testing {

struct TestGame {
  explicit TestGame(std::vector<std::pair<std::string, int>> stored = {}, Settings s = {}) {
    if (!stored.empty()) store.write(stored);
    game = std::make_unique<Game>(s, Platform{&store, &ads, &audio, &app});
  }
  // Start-up, as the engine does once before the first frame.
  TestGame& start() {
    game->start();
    return *this;
  }
  // Runs n frames with no input.
  void frames(int n) {
    for (int i = 0; i < n; ++i) game->frame(Input{});
  }
  // A frame in which the pointer goes down at world point p.
  void tap(Vec2 p) {
    Input in;
    in.pressed = true;
    in.screen = game->camera.worldToScreen(p);
    game->frame(in);
  }
  void back() {
    Input in;
    in.back = true;
    game->frame(in);
  }
  MainC& m() { return game->main; }
  int clicks() const { return audio.requests(Sfx::Click); }
  Scene& scene() { return game->scene; }

  Store store;
  LocalAds ads{AdFill::Fill, true};
  AppServices app;
  Audio audio;
  std::unique_ptr<Game> game;
};

}  // namespace bp::testing
