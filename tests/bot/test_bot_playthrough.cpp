// End to end: from a fresh store the player bot, headless, plays the game the way a person does
// until page 3 is open. After the first win the game is closed and opened again on the same
// store file (a new Runner, as a new process would), and the progress must still be there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "bot/bot.h"

namespace bp {
namespace {

// Two wins are needed. A win takes at least 25 levels of 750 frames (18,750 frames) of flower
// growth, plus the intro, the catching, the victory and the talks, and the opening plays again
// after the restart: about 45,000 frames when nothing is lost. The bound leaves room for two
// more battles of full length, lost or won (a battle lost late costs most).
constexpr uint64_t kFrameBound = 100'000;

struct Progress {
  int lockn, lockt, score, kgtg;
  std::vector<int> rn, rm, amts;
  std::vector<std::vector<int>> flors;
  bool operator==(const Progress&) const = default;
};

Progress progressOf(const MainC& m) {
  return {m.lockn, m.lockt, m.score, m.kgtg, m.rn, m.rm, m.amts, m.flors};
}

// A folder of this process's own: test runs of other builds may share the temporary folder.
std::string freshStore() {
  std::string dir = ::testing::TempDir() + "bot_playthrough_" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir + "/progress.db";
}

TEST(BotPlaythrough, FromAFreshStoreOpensPageThreeAndKeepsProgressOverARestart) {
  Options options;
  options.headless = true;
  options.storePath = freshStore();
  options.seed = options.settings.seed = 3;
  auto runner = std::make_unique<Runner>(options);
  BotConfig config;
  config.seed = 3;
  config.newestShare = 1;  // always the newest page: the shortest way to page 3
  Bot bot(config);

  uint64_t frames = 0;
  bool restarted = false;
  // Until page 3 is open and its results have ended on the menu.
  auto opened = [&] {
    const MainC& m = runner->game().main;
    return m.lockn >= 3 && m.stage == code::kMenu;
  };
  while (frames < kFrameBound && !opened()) {
    runner->tick(bot.next(runner->game()));
    ++frames;
    const MainC& m = runner->game().main;
    // The results of the first win have ended on the menu: they saved the game.
    if (!restarted && m.lockn == 2 && m.stage == code::kMenu) {
      Progress before = progressOf(m);
      EXPECT_EQ(before.kgtg, 1);
      EXPECT_EQ(before.rn.size(), 4u);  // the two first figures and the two won
      runner.reset();
      runner = std::make_unique<Runner>(options);
      EXPECT_EQ(progressOf(runner->game().main), before);
      EXPECT_EQ(runner->game().main.stage, code::kOpening);
      restarted = true;
    }
  }
  const MainC& m = runner->game().main;
  EXPECT_TRUE(restarted);
  EXPECT_TRUE(opened()) << "after " << frames << " frames, on screen " << m.stage;
  EXPECT_GE(bot.stats().wins, 2);
  EXPECT_EQ(m.kgtg, bot.stats().wins);
  EXPECT_GE(m.rn.size(), 6u);
  runner.reset();
  std::filesystem::remove_all(std::filesystem::path(options.storePath).parent_path());
}

}  // namespace
}  // namespace bp
