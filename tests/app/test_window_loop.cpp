#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "app/overlay.h"
#include "app/runner.h"
#include "app/tick_schedule.h"
#include "app/window_loop.h"
#include "tests/support/temp_dir.h"

namespace bp {
namespace {

constexpr double T = TickSchedule::kPeriod;

// The window loop on SDL's offscreen video driver (the suite runs with it): frames driven by
// hand, as a browser's animation frames drive it.
struct WindowFixture {
  // headless: no audio device and an ad card that closes at once; otherwise the window's card,
  // with its countdown, and SDL's dummy audio driver (the suite runs with it).
  explicit WindowFixture(bool headless = true) {
    // SDL's own renderer, presenting without GL: GL would load the system's GL driver, whose
    // allocations the leak checker cannot tell from ours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    options.headless = headless;  // the window is opened all the same
    options.storePath = bp::testing::freshTempDir("window_loop") + "/progress.db";
    runner = std::make_unique<Runner>(options);
    loop = std::make_unique<WindowLoop>(*runner);
  }
  // Runs ticks until the menu shows: there the back key saves and quits.
  void toTheMenu() {
    for (int i = 0; i < 3000 && runner->game().main.stage != code::kMenu; ++i)
      runner->tick(Input{});
    ASSERT_EQ(runner->game().main.stage, code::kMenu);
  }
  Options options;
  std::unique_ptr<Runner> runner;
  std::unique_ptr<WindowLoop> loop;
};

void pushButton(Uint8 button) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = button;
  e.button.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST(WindowLoop, OneTickPerFrameOnADisplaysBeat) {
  WindowFixture f;
  ASSERT_TRUE(f.loop->ok());
  const double start = 100.0;
  for (int i = 0; i < 120; ++i) {
    double jitter = (i % 3 - 1) * 0.002;
    ASSERT_TRUE(f.loop->frame(start + i * T + jitter));
    EXPECT_EQ(f.runner->frames(), static_cast<uint64_t>(i + 1));
  }
  EXPECT_NEAR(f.loop->nextTickAt(), start + 120 * T, 0.003);
}

TEST(WindowLoop, TickingOffHoldsTheGame) {
  WindowFixture f;
  ASSERT_TRUE(f.loop->ok());
  f.loop->frame(5.0);
  f.loop->setTicking(false);
  for (int i = 1; i <= 30; ++i) ASSERT_TRUE(f.loop->frame(5.0 + i * T));
  EXPECT_EQ(f.runner->frames(), 1u);
  // Back on: no catch-up for the half second held.
  f.loop->setTicking(true);
  f.loop->frame(6.0);
  EXPECT_EQ(f.runner->frames(), 2u);
}

TEST(WindowLoop, MouseBackButtonAndRightClickSendTheBackKey) {
  const Uint8 buttons[] = {SDL_BUTTON_RIGHT, SDL_BUTTON_X1};
  for (Uint8 button : buttons) {
    SCOPED_TRACE(static_cast<int>(button));
    WindowFixture f;
    ASSERT_TRUE(f.loop->ok());
    f.toTheMenu();
    double t = 1.0;
    f.loop->frame(t);
    ASSERT_FALSE(f.runner->quitRequested());
    pushButton(button);
    for (int i = 1; i < 5 && !f.runner->quitRequested(); ++i) f.loop->frame(t + i * T);
    EXPECT_TRUE(f.runner->quitRequested());
  }
}

// While the ad card covers the game, the window's input is the card's: a back key then does
// not reach the game, not even once the card has closed.
TEST(WindowLoop, TheBackKeyDoesNotPassTheAdCard) {
  WindowFixture f(false);
  ASSERT_TRUE(f.loop->ok());
  f.toTheMenu();
  f.runner->ads().show(f.runner->game().settings.adScene);
  ASSERT_TRUE(f.runner->ads().covering());
  double t = 1.0;
  f.loop->frame(t);
  pushButton(SDL_BUTTON_RIGHT);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  int n = 1;
  for (; n <= LocalAds::kCountdownFrames + 1; ++n) ASSERT_TRUE(f.loop->frame(t + n * T));
  f.runner->ads().press(0.91f, 0.05f);  // the close button, the countdown over
  ASSERT_FALSE(f.runner->ads().covering());
  for (int i = 0; i < 10; ++i, ++n) ASSERT_TRUE(f.loop->frame(t + n * T));
  EXPECT_FALSE(f.runner->quitRequested());
  EXPECT_EQ(f.runner->game().main.stage, code::kMenu);
}

void pushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST(WindowLoop, MinimisedTheGameAndItsSoundStop) {
  WindowFixture f;
  ASSERT_TRUE(f.loop->ok());
  f.loop->frame(1.0);
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  for (int i = 1; i <= 60; ++i) ASSERT_TRUE(f.loop->frame(1.0 + i * T));
  EXPECT_EQ(f.runner->frames(), 1u);
  EXPECT_TRUE(f.runner->audio().paused());
  // Restored: the game goes on where it stopped, without racing through the time away.
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  f.loop->frame(3.0);
  EXPECT_EQ(f.runner->frames(), 2u);
  EXPECT_FALSE(f.runner->audio().paused());
}

// A left click at a point of the logical screen (what SDL gives for a real one).
void pushClick(Vec2 at) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<int>(at.x);
  e.button.y = static_cast<int>(at.y);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

std::string preferencesFile(const Runner& r) {
  std::stringstream text;
  text << std::ifstream(preferencesPath(r.options().storePath)).rdbuf();
  return text.str();
}

// The speaker's tap changes the sound and never reaches the game; the M key does the same;
// the setting is in the preferences file for the next start, which starts with it.
TEST(WindowLoop, TheSpeakerCyclesTheSoundAndItsTapIsNotTheGames) {
  WindowFixture f(false);
  ASSERT_TRUE(f.loop->ok());
  f.toTheMenu();
  Game& game = f.runner->game();
  double t = 1.0;
  int n = 0;
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(f.loop->frame(t + ++n * T));
      ASSERT_FALSE(game.input.pressed) << "frame " << n;
    }
  };
  frames(2);
  pushClick(game.camera.worldToScreen(kSpeakerCentre));
  frames(3);
  EXPECT_EQ(f.runner->preferences().sound, Sound::MusicOff);
  EXPECT_TRUE(f.runner->audio().musicMuted());
  EXPECT_FALSE(f.runner->audio().effectsMuted());
  EXPECT_NE(preferencesFile(*f.runner).find("sound=music-off"), std::string::npos);
  pushKey(SDLK_m);
  frames(2);
  EXPECT_EQ(f.runner->preferences().sound, Sound::Off);
  EXPECT_TRUE(f.runner->audio().effectsMuted());
  EXPECT_EQ(game.main.stage, code::kMenu);

  f.loop.reset();
  Runner again(f.options);
  EXPECT_EQ(again.preferences().sound, Sound::Off);
  EXPECT_TRUE(again.audio().musicMuted() && again.audio().effectsMuted());
}

// F11 and Alt+Enter toggle full screen, and the choice is kept for the next start.
TEST(WindowLoop, F11AndAltEnterToggleFullScreenAndItIsKept) {
  WindowFixture f(false);
  ASSERT_TRUE(f.loop->ok());
  double t = 1.0;
  f.loop->frame(t);
  pushKey(SDLK_F11);
  f.loop->frame(t + T);
  EXPECT_TRUE(f.runner->preferences().fullScreen);
  EXPECT_NE(preferencesFile(*f.runner).find("fullscreen=yes"), std::string::npos);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  f.loop->frame(t + 2 * T);
  EXPECT_FALSE(f.runner->preferences().fullScreen);
  EXPECT_NE(preferencesFile(*f.runner).find("fullscreen=no"), std::string::npos);
}

// The first battle of a new game shows the hint until the first tap, and that tap still moves
// the pot; the hint is then done for good.
TEST(WindowLoop, TheFirstBattlesHintTakesNoTapFromTheGame) {
  WindowFixture f(false);
  ASSERT_TRUE(f.loop->ok());
  EXPECT_TRUE(f.runner->preferences().moveHint) << "a new game";
  f.toTheMenu();
  Game& game = f.runner->game();
  double t = 1.0;
  int n = 0;
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(f.loop->frame(t + ++n * T));
  };
  frames(1);
  pushClick(game.camera.worldToScreen({-3.47f, 6.86f}));  // battle page 1
  frames(2);
  ASSERT_EQ(game.main.stage, code::kVersus);
  for (int i = 0; i < 200 && game.main.stage != code::kBattle; ++i) frames(1);
  ASSERT_EQ(game.main.stage, code::kBattle);
  EXPECT_TRUE(f.runner->preferences().moveHint);
  pushClick(game.camera.worldToScreen({2.f, 1.f}));
  frames(2);
  Vec3 pot = game.scene.find("flor").pos();
  EXPECT_NEAR(pot.x, 2.f, 0.05f);
  EXPECT_NEAR(pot.y, 0.8f, 0.05f);
  EXPECT_FALSE(f.runner->preferences().moveHint);
  EXPECT_TRUE(f.runner->preferences().catchHint);
  EXPECT_NE(preferencesFile(*f.runner).find("move_hint=done"), std::string::npos);
}

// What the window shows of the store: a store it had to refuse (here a folder) and values it
// repaired, each once.
TEST(RunnerNotices, TheStoresAndTheRepairsMessagesAreCollectedOnce) {
  Options o;
  o.headless = true;
  const std::string dir = bp::testing::freshTempDir("notices");
  o.storePath = dir;  // a folder: refused, left alone
  Runner refused(o);
  std::vector<std::string> told = refused.takeNotices();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(dir), std::string::npos) << told[0];
  EXPECT_TRUE(refused.takeNotices().empty());

  o.storePath = dir + "/progress.db";
  {
    Store s;
    ASSERT_TRUE(s.open(o.storePath));
    s.write({{"firsttime", 1}, {"lockn", 40}});  // beyond the twelve pages
  }
  Runner repaired(o);
  told = repaired.takeNotices();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("the progress store was repaired", 0), 0u) << told[0];
}

TEST(WindowLoop, ClosingTheWindowEndsTheLoop) {
  WindowFixture f;
  ASSERT_TRUE(f.loop->ok());
  ASSERT_TRUE(f.loop->frame(1.0));
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_FALSE(f.loop->frame(1.0 + T));
}

}  // namespace
}  // namespace bp
