// Fuzzes the frame loop: a store loaded from the first bytes (a player's progress from
// soak/profiles.h, then any keys and values over it), then frames of input from the rest:
// presses, holds and releases at world points or on the objects that answer taps on the screen
// shown (so every screen is in reach), waits, the back key and the ad service's answer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/rng.h"
#include "engine/store.h"
#include "fuzz/fuzz_input.h"
#include "soak/monkey.h"
#include "soak/profiles.h"
#include "soak/progress.h"

namespace {

using namespace bp;

constexpr int kOpeningFrames = 600;
constexpr int kMaxFrames = 20000;
constexpr int kTailFrames = 120;  // frames after the last input, to let what it started run

struct Rig {
  Store store;
  LocalAds ads;
  AppServices app;
  std::unique_ptr<Game> game;
  bool down = false;
  Vec2 screen;
  int frames = 0;

  // One frame; while an ad covers the game the ad advances instead.
  void frame(Input in) {
    if (!in.pressed && !in.released && down) in.held = true;
    in.screen = screen;
    if (ads.covering())
      ads.tick();
    else
      game->frame(in);
    ++frames;
    fuzz::checkInvariants(*game);
  }
  void press(Vec2 world) {
    screen = game->camera.worldToScreen(world);
    down = true;
    Input in;
    in.pressed = true;
    frame(in);
  }
  void release() {
    Input in;
    in.released = down;
    down = false;
    frame(in);
  }
};

// Put away on a screen that saves on the way out, the game must come back with what it had.
void checkPutAway(Rig& r, const Settings& settings) {
  MainC& m = r.game->main;
  const int stage = m.stage;
  if (stage != code::kMenu && stage != code::kList && stage != code::kBook &&
      stage != code::kGarden)
    return;
  m.putAway();
  soak::Progress saved = soak::Progress::of(m);
  r.game.reset();
  Game again(settings, Platform{&r.store, &r.ads, nullptr, &r.app});
  again.start();
  soak::Progress loaded = soak::Progress::of(again.main);
  // In the garden rm lists the mystery figures already shown, not the figures to win.
  if (stage == code::kGarden) saved.rm = loaded.rm;
  std::string diff = soak::differences(saved, loaded);
  if (!diff.empty())
    fuzz::fault("put away in state code " + std::to_string(stage) +
                ", it loads back other progress:\n" + diff);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Rig r;
  Settings settings;
  settings.seed = in.ConsumeIntegral<uint16_t>();
  if (in.ConsumeBool()) {  // a screen of another shape, which the game masks
    settings.screenW = in.ConsumeIntegralInRange(16, 4096);
    settings.screenH = in.ConsumeIntegralInRange(16, 4096);
  }
  int profile = in.ConsumeIntegralInRange(0, static_cast<int>(soak::kProfiles.size()));
  if (profile < static_cast<int>(soak::kProfiles.size())) {
    Rng rng(in.ConsumeIntegral<uint32_t>());
    soak::writeProfile(r.store, rng, soak::kProfiles[profile]);
  }
  fuzz::fillStore(in, r.store, 12);
  r.game = std::make_unique<Game>(settings, Platform{&r.store, &r.ads, nullptr, &r.app});
  r.game->start();
  fuzz::checkInvariants(*r.game);
  // Input does nothing during the opening: play it through before the fuzzed frames.
  while (r.game->main.stage == code::kOpening && r.frames < kOpeningFrames) r.frame(Input{});

  std::vector<Vec2> targets;
  while (in.remaining_bytes() > 0 && r.frames < kMaxFrames && !r.app.quitRequested) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0: {  // wait, the pointer staying where it is
        int n = in.ConsumeIntegralInRange(1, 255);
        for (int i = 0; i < n; ++i) r.frame(Input{});
        break;
      }
      case 1:
      case 2: {  // a tap on something that answers taps, a little off its centre
        soak::tapTargets(*r.game, targets);
        Vec2 at{in.ConsumeFloatingPointInRange(-6.f, 6.f),
                in.ConsumeFloatingPointInRange(-10.f, 10.f)};
        if (!targets.empty()) {
          Vec2 t = targets[in.ConsumeIntegralInRange<size_t>(0, targets.size() - 1)];
          at = {t.x + in.ConsumeFloatingPointInRange(-0.3f, 0.3f),
                t.y + in.ConsumeFloatingPointInRange(-0.3f, 0.3f)};
        }
        r.press(at);
        if (in.ConsumeBool()) r.release();
        break;
      }
      case 3: {  // a press anywhere, even off the screen
        Vec2 at{in.ConsumeFloatingPointInRange(-8.f, 8.f),
                in.ConsumeFloatingPointInRange(-12.f, 12.f)};
        r.press(at);
        break;
      }
      case 4: {  // a hold, as the garden charges a throw
        int n = in.ConsumeIntegralInRange(0, 130);
        for (int i = 0; i < n; ++i) r.frame(Input{});
        r.release();
        break;
      }
      case 5:
        r.release();
        break;
      case 6: {
        Input back;
        back.back = true;
        r.frame(back);
        break;
      }
      case 7: {
        static constexpr AdFill kFills[] = {AdFill::Fill, AdFill::None, AdFill::Skip};
        r.ads.setFill(in.PickValueInArray(kFills));
        break;
      }
    }
  }
  for (int i = 0; i < kTailFrames && !r.app.quitRequested; ++i) r.frame(Input{});
  if (!r.app.quitRequested) checkPutAway(r, settings);
  return 0;
}
