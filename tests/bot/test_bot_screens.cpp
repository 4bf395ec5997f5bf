// The bot on single screens: the garden from a chapter-2 store, and the --autoplay option.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "bot/bot.h"
#include "tests/support/test_game.h"

namespace bp {
namespace {

// Every page won eight times, every figure owned, no treasure found yet.
std::vector<std::pair<std::string, int>> chapterTwo(int score) {
  // Lists are stored as a count and one numbered key per entry, so each count must match its loop:
  // rnc 48 with rn0 to rn47, tres 7 with tres0 to tres6. An rmc of 0 needs no entries.
  std::vector<std::pair<std::string, int>> kv = {
      {"firsttime", 1}, {"lockn", 12}, {"lockm", 12}, {"lockt", 12}, {"chapter", 2},
      {"score", score}, {"rnc", 48},   {"rmc", 0},    {"tres", 7},   {"trget", 0}};
  for (int i = 0; i < 48; ++i) kv.push_back({"rn" + std::to_string(i), i});
  for (int i = 0; i < 13; ++i) kv.push_back({"amts" + std::to_string(i), 8});
  for (int i = 0; i < 8; ++i) kv.push_back({"kd" + std::to_string(i), i < 4 ? 80 : 40});
  for (int i = 0; i < 7; ++i) kv.push_back({"tres" + std::to_string(i), i});
  return kv;
}

TEST(BotGarden, WithLittleScoreItThrowsWatchesAdsWhenBrokeAndWinsATreasure) {
  testing::TestGame t(chapterTwo(120));
  t.start();
  BotConfig config;
  config.seed = 5;
  Bot bot(config);
  const MainC& m = t.m();
  int gardenFrames = 0;
  // Ends on the frame the first of the seven entries leaves tres; 30,000 frames without that end
  // the loop too, and the size check below then fails.
  for (int f = 0; f < 30'000 && m.tres.size() == 7; ++f) {
    Input in = bot.next(*t.game);
    // While an ad covers the screen the game stands still and only the ad moves on. The bot is
    // still asked each frame, but that input is dropped.
    if (t.ads.covering())
      t.ads.tick();
    else
      t.game->frame(in);
    if (m.stage == code::kGarden) ++gardenFrames;
  }
  EXPECT_GT(gardenFrames, 0);  // it went through the gate
  EXPECT_EQ(m.stage, code::kGarden);
  EXPECT_LT(m.tres.size(), 7u);
  // A third throw costs more than the opening 120 can pay, so it proves that score came in on the
  // way.
  EXPECT_GT(bot.stats().throws, 2);
  EXPECT_GT(m.kgad, 0);  // 120 pays for two throws only
  EXPECT_EQ(bot.stats().buys, 0);
  EXPECT_EQ(m.kgtg, 0);  // no battle on the way
}

TEST(BotGarden, WithAThousandItBuysTheHuntedTreasure) {
  testing::TestGame t(chapterTwo(1000));
  t.start();
  Bot bot;
  const MainC& m = t.m();
  // Stops on the frame of the purchase, so score is read before later frames can change it. Going
  // from 1000 to 0 means the treasure took the whole score.
  for (int f = 0; f < 3'000 && m.tres.size() == 7; ++f) t.game->frame(bot.next(*t.game));
  EXPECT_EQ(m.tres.size(), 6u);
  EXPECT_EQ(bot.stats().buys, 1);
  EXPECT_EQ(bot.stats().throws, 0);
  EXPECT_EQ(m.score, 0);
}

TEST(BotOption, AutoplayIsAnOptionButNotTogetherWithControl) {
  struct Case {
    std::vector<const char*> args;
    bool ok, autoplay;
  };
  for (const Case& c : {Case{{"bloompot", "--autoplay"}, true, true},
                        Case{{"bloompot", "--headless", "--autoplay", "--frames", "9"}, true, true},
                        Case{{"bloompot", "--headless"}, true, false},
                        Case{{"bloompot", "--headless", "--control", "--autoplay"}, false, true}}) {
    // Made anew for each case, so a flag set by one case cannot make the next one pass.
    Options o;
    std::string error;
    bool ok = parseOptions(static_cast<int>(c.args.size()), c.args.data(), &o, &error);
    EXPECT_EQ(ok, c.ok) << c.args.size() << error;
    if (ok) {
      EXPECT_EQ(o.autoplay, c.autoplay) << c.args.size();
    } else {
      EXPECT_NE(error.find("--autoplay"), std::string::npos) << error;
    }
  }
  EXPECT_NE(usage().find("--autoplay"), std::string::npos);
}

}  // namespace
}  // namespace bp
