// bloompot_balance: N bot battles on every battle page (and the 48-figure battle), each from
// the same start: a store with every page open, every figure collected and 200 score. Prints
// per page the win rate, the mean level reached, the mean score change, the mean duration and
// the hits taken, as a Markdown table, and draws the same as a PNG chart.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bot/bot.h"
#include "core/game.h"
#include "engine/ads.h"
#include "engine/app_services.h"
#include "engine/store.h"
#include "tools/balance.h"

namespace {

using bp::balance::PageRow;

constexpr int kGrand = 13;
constexpr uint64_t kBattleCap = 120'000;  // frames; a battle still running then counts as lost

struct Args {
  int battles = 10;
  bp::BotConfig bot;  // the player's limits: reaction, tap pace, aim
  uint64_t seed = 1;
  int threads = 0;
  std::string png = "docs/balance.png";
};

struct Outcome {
  bool won = false;
  int level = 0;
  int scoreChange = 0;
  uint64_t frames = 0;
  int hits = 0;
};

// Progress of a player who has opened every page and collected every figure.
std::vector<std::pair<std::string, int>> everythingOpen() {
  std::vector<std::pair<std::string, int>> kv = {
      {"firsttime", 1}, {"lockn", 12}, {"lockm", 12}, {"lockt", 12}, {"chapter", 1},
      {"score", 200},   {"rnc", 48},   {"rmc", 0},    {"tres", 7},   {"trget", 0}};
  for (int i = 0; i < 48; ++i) kv.push_back({"rn" + std::to_string(i), i});
  for (int i = 0; i < 13; ++i) kv.push_back({"amts" + std::to_string(i), 1});
  for (int i = 0; i < 8; ++i) kv.push_back({"kd" + std::to_string(i), i < 4 ? 80 : 40});
  for (int i = 0; i < 7; ++i) kv.push_back({"tres" + std::to_string(i), i});
  return kv;
}

Outcome playOne(int page, uint64_t seed, bp::BotConfig config) {
  bp::Store store;
  store.write(everythingOpen());
  bp::LocalAds ads(bp::AdFill::Fill, true);
  bp::AppServices app;
  bp::Settings settings;
  settings.seed = seed;
  bp::Game game(settings, bp::Platform{&store, &ads, nullptr, &app});
  game.start();
  config.seed = seed ^ 0x9e3779b97f4a7c15ull;
  config.onlyPage = page;
  bp::Bot bot(config);
  const bp::MainC& m = game.main;

  Outcome out;
  uint64_t start = 0;
  int startScore = 0, lastScore = 0;
  bool playing = false;
  for (uint64_t f = 0; f < kBattleCap * 2; ++f) {
    bp::Input in = bot.next(game);
    if (ads.covering())
      ads.tick();
    else
      game.frame(in);
    if (!playing) {
      if (m.stage == bp::code::kBattle) {
        playing = true;
        start = f;
        startScore = lastScore = m.score;
      }
      continue;
    }
    if (m.stage == bp::code::kBattle && m.ops == 0) {
      out.level = m.levels;
      if (m.score < lastScore) out.hits += (lastScore - m.score + 49) / 50;
      lastScore = m.score;
    }
    bool won = m.stage == bp::code::kVictoryFade;
    bool lost = m.stage == bp::code::kBattle && m.ops != 0;
    if (won || lost || f - start > kBattleCap) {
      out.won = won;
      out.scoreChange = m.score - startScore;
      out.frames = f - start;
      break;
    }
  }
  return out;
}

bool parse(int argc, char** argv, Args* a) {
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    if (k == "--battles")
      a->battles = std::stoi(v);
    else if (k == "--seed")
      a->seed = std::stoull(v);
    else if (k == "--threads")
      a->threads = std::stoi(v);
    else if (k == "--reaction")
      a->bot.reactionFrames = std::stoi(v);
    else if (k == "--tap-gap")
      a->bot.tapGap = std::stoi(v);
    else if (k == "--aim")
      a->bot.aimError = std::stof(v);
    else if (k == "--png")
      a->png = v;
    else
      return false;
  }
  return a->battles > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  try {
    if (!parse(argc, argv, &args)) {
      fprintf(stderr,
              "usage: bloompot_balance [--battles N] [--seed N] [--threads N] [--png FILE]\n"
              "                        [--reaction FRAMES] [--tap-gap FRAMES] [--aim UNITS]\n");
      return 2;
    }
  } catch (...) {
    fprintf(stderr, "bloompot_balance: bad number\n");
    return 2;
  }
  const std::vector<float> speeds = {13,   11,   8.2f, 7.2f, 6.6f, 5.6f,
                                     5.1f, 4.6f, 4.3f, 4.2f, 4,    3.6f};
  const int pages = kGrand;
  std::vector<Outcome> outcomes(static_cast<size_t>(pages * args.battles));
  std::atomic<int> nextJob{0};
  int threads = args.threads > 0
                    ? args.threads
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int j; (j = nextJob++) < static_cast<int>(outcomes.size());) {
        int page = j / args.battles + 1, n = j % args.battles;
        outcomes[j] = playOne(page, args.seed * 100'003 + page * 1'009 + n, args.bot);
      }
    });
  for (std::thread& t : pool) t.join();

  std::vector<PageRow> rows;
  printf(
      "| page | figures | ball speed | battles | win rate | mean level | mean score change | "
      "mean duration | hits per battle |\n");
  printf("|---|---|---|---|---|---|---|---|---|\n");
  for (int p = 1; p <= pages; ++p) {
    PageRow r;
    r.page = p;
    r.figures = p == kGrand ? 48 : 2 * p;
    r.speed = p == kGrand ? 2.f : speeds[p - 1];
    for (int n = 0; n < args.battles; ++n) {
      const Outcome& o = outcomes[(p - 1) * args.battles + n];
      ++r.battles;
      r.wins += o.won;
      r.meanLevel += o.level;
      r.meanScoreChange += o.scoreChange;
      r.meanSeconds += o.frames / 60.0;
      r.meanHits += o.hits;
    }
    r.meanLevel /= r.battles;
    r.meanScoreChange /= r.battles;
    r.meanSeconds /= r.battles;
    r.meanHits /= r.battles;
    rows.push_back(r);
    printf("| %s | %d | %.1f | %d | %.0f %% | %.1f | %+.0f | %.0f s | %.2f |\n",
           p == kGrand ? "48-figure" : std::to_string(p).c_str(), r.figures, r.speed, r.battles,
           100 * r.winRate(), r.meanLevel, r.meanScoreChange, r.meanSeconds, r.meanHits);
  }
  char limits[128];
  snprintf(limits, sizeof limits, "reaction %d frames, a tap every %d frames, aim within %.2f",
           args.bot.reactionFrames, args.bot.tapGap, args.bot.aimError);
  printf("\nThe bot: %s; seed %llu.\n", limits, static_cast<unsigned long long>(args.seed));
  std::string title =
      "Bot battles per page: " + std::to_string(args.battles) + " each from 200 score; " + limits;
  if (!bp::balance::drawChart(rows, title, args.png)) {
    fprintf(stderr, "bloompot_balance: cannot write %s\n", args.png.c_str());
    return 1;
  }
  fprintf(stderr, "bloompot_balance: chart written to %s\n", args.png.c_str());
  return 0;
}
