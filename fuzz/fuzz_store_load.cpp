// Fuzzes loading progress: any set of keys and values in the store, then a game's start-up, its
// opening and the menu. The game must keep its invariants, and what it saves from there must
// load back as the same progress: repaired progress is a fixed point of save and load.
#include <cstdint>
#include <memory>

#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/store.h"
#include "fuzz/fuzz_input.h"
#include "soak/progress.h"

namespace {

// The opening has built the menu by then (at about frame 470).
constexpr int kFrames = 520;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bp;
  FuzzedDataProvider in(data, size);
  Settings settings;
  settings.seed = in.ConsumeIntegral<uint16_t>();
  Store store;
  fuzz::fillStore(in, store, 400);
  LocalAds ads;
  AppServices app;
  Platform platform{&store, &ads, nullptr, &app};

  auto game = std::make_unique<Game>(settings, platform);
  game->start();
  fuzz::checkInvariants(*game);
  for (int i = 0; i < kFrames; ++i) {
    game->frame(Input{});
    fuzz::checkInvariants(*game);
  }
  if (game->main.stage != code::kMenu) fuzz::fault("the opening did not end on the menu");
  game->main.savebook();
  soak::Progress saved = soak::Progress::of(game->main);
  game.reset();

  Game again(settings, platform);
  again.start();
  std::string diff = soak::differences(saved, soak::Progress::of(again.main));
  if (!diff.empty()) fuzz::fault("saved progress loads back different:\n" + diff);
  return 0;
}
