// bloompot: the game in a window, or headless for automation.
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/control.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/store_lock.h"
#include "app/window_loop.h"
#include "bot/bot.h"

int main(int argc, char** argv) {
  bp::Options options;
  std::string error;
  if (!bp::parseOptions(argc, argv, &options, &error)) {
    fprintf(stderr, "bloompot: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    fputs(bp::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    puts(bp::versionText().c_str());
    return 0;
  }
  if (options.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");

  // Held until the process ends: a second copy on the same store says so and leaves before it
  // reads anything, so the two can never undo each other's saves.
  if (options.storePath.empty()) options.storePath = bp::defaultStorePath();
  const bp::StoreLock lock(options.storePath);
  if (lock.state() == bp::StoreLock::State::taken) {
    fprintf(stderr, "bloompot: %s (another copy of the game uses the progress store %s)\n",
            bp::kAlreadyRunning, options.storePath.c_str());
    if (!options.headless)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Bloompot",
                               (std::string(bp::kAlreadyRunning) + ".").c_str(), nullptr);
    return bp::kAlreadyRunningExit;
  }

  bp::Runner runner(options);
  if (!options.headless) {
    if (!options.autoplay) return bp::runWindow(runner);
    bp::BotConfig demo;
    demo.seed = options.seed;
    demo.skipTalks = false;  // a demo shows the talks
    demo.tapGap = 9;         // and taps at a pace one can follow
    bp::Bot bot(demo);
    return bp::runWindow(runner, &bot);
  }

  if (options.control) {
    bp::Control control(runner);
    std::string line;
    std::ios::sync_with_stdio(false);
    while (std::getline(std::cin, line)) {
      bool quit = false;
      std::string answer = control.handle(line, &quit);
      std::cout << answer << '\n' << std::flush;
      if (quit) return 0;
    }
    return 0;
  }
  if (options.autoplay) {
    // As fast as it goes: until every treasure is won, or for --frames N.
    bp::BotConfig fast;
    fast.seed = options.seed;
    bp::Bot bot(fast);
    for (uint64_t n = 0;
         !runner.quitRequested() && (options.frames ? n < *options.frames : !bot.done()); ++n)
      runner.tick(bot.next(runner.game()));
    const bp::BotStats& st = bot.stats();
    printf("autoplay: %llu frames, %d battles, %d wins, %d losses, %d ads, %d replants\n",
           static_cast<unsigned long long>(runner.frames()), st.battles, st.wins, st.losses,
           st.adsWatched, st.replants);
    return 0;
  }
  bp::Input none;
  for (uint64_t n = 0; !runner.quitRequested() && (!options.frames || n < *options.frames); ++n)
    runner.tick(none);
  return 0;
}
