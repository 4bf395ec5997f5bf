// Game: one running game — its scene, content, controller and the platform services it uses.
// Everything a behaviour may touch is reached from here; nothing is global.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/content.h"
#include "core/mainc.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/rng.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace bp {

// Settings with built-in defaults (command line or settings file may change them).
struct Settings {
  std::string adAppKey = "Qm7Tz2RbW9cEx4LpHs6V";
  std::string adChannel = "10053";
  std::string adScene = "Hq3WmZt8Ks1PdYe5Rua";
  int screenW = 1080;
  int screenH = 1920;
  uint64_t seed = 1;
};

// The platform services a game runs on; owned by whoever makes the game (app or test).
struct Platform {
  Store* store = nullptr;
  AdService* ads = nullptr;
  Audio* audio = nullptr;  // may be null: silent
  AppServices* app = nullptr;
};

struct Game {
  Game(const Settings& settings, Platform platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Builds the initial scene and runs MainC's start-up. Call once before the first frame.
  void start();
  // One fixed tick of 1/60 s with `in` as this frame's input: physics and its contacts,
  // MainC's frame, the other behaviours, deferred destruction. Rendering is the caller's.
  void frame(const Input& in);

  static constexpr float kDt = 1.f / 60.f;

  Settings settings;
  Store& store;
  AdService& ads;
  Audio* audio;
  AppServices& app;
  Rng rng;
  Camera camera;
  Input input;
  std::shared_ptr<const Content> content;  // immutable once made; shared between games
  Scene scene;
  MainC main;
  uint64_t frameCount = 0;
};

// The content is built once per process and shared (it only holds immutable templates and
// paint functions).
std::shared_ptr<const Content> sharedContent();

}  // namespace bp
