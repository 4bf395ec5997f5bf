// bloompot_balance: N bot battles on every battle page (and the 48-figure battle), each from
// the same start: a store with every page open, every figure collected and 200 score, for each
// of several seeds (--seeds, default 5: seeds S … S+4 from --seed S). Played by three kinds of
// player: quick, typical (the bot as it plays by default) and slower (later reactions, fewer
// taps, rougher aim); --player R,G,A replaces them with players of reaction R frames, a tap
// every G frames and an aim within A. Prints per player and page the win rate (the median and
// range of the seeds' own, and over all battles), the mean level reached, the mean score change,
// the mean duration and the hits taken (median and range over the seeds), as Markdown tables,
// and draws the same as a PNG chart. The battles run on --threads threads (default: every core).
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
using bp::balance::Player;

constexpr int kGrand = 13;
constexpr uint64_t kBattleCap = 120'000;  // frames; a battle still running then counts as lost

struct Limits {
  std::string name;
  int reaction, tapGap;
  float aim;
};

struct Args {
  int battles = 10;
  std::vector<Limits> players;
  uint64_t seed = 1;
  int seeds = 5;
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
    else if (k == "--seeds")
      a->seeds = std::stoi(v);
    else if (k == "--threads")
      a->threads = std::stoi(v);
    else if (k == "--player") {
      Limits l{"custom", 0, 0, 0};
      if (sscanf(v.c_str(), "%d,%d,%f", &l.reaction, &l.tapGap, &l.aim) != 3) return false;
      a->players.push_back(l);
    } else if (k == "--png")
      a->png = v;
    else
      return false;
  }
  return a->battles > 0 && a->seeds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  try {
    if (!parse(argc, argv, &args)) {
      fprintf(stderr,
              "usage: bloompot_balance [--battles N] [--seed N] [--seeds N] [--threads N]\n"
              "                        [--png FILE]"
              " [--player REACTION,TAPGAP,AIM]...\n");
      return 2;
    }
  } catch (...) {
    fprintf(stderr, "bloompot_balance: bad number\n");
    return 2;
  }
  if (args.players.empty()) {
    bp::BotConfig typical;
    args.players = {{"quick", 6, 6, 0.2f},
                    {"typical", typical.reactionFrames, typical.tapGap, typical.aimError},
                    {"slower", 12, 10, 0.4f}};
  }
  const std::vector<float> speeds = {13,   11,   8.2f, 7.2f, 6.6f, 5.6f,
                                     5.1f, 4.6f, 4.3f, 4.2f, 4,    3.6f};
  const int pages = kGrand, perSeed = pages * args.battles, perPlayer = perSeed * args.seeds;
  const int players = static_cast<int>(args.players.size());
  std::vector<Outcome> outcomes(static_cast<size_t>(players * perPlayer));
  // Job j: player j / perPlayer, seed (j % perPlayer) / perSeed, page, battle number.
  auto outcome = [&](int who, int seed, int page, int n) -> Outcome& {
    return outcomes[who * perPlayer + seed * perSeed + (page - 1) * args.battles + n];
  };
  std::atomic<int> nextJob{0};
  int threads = args.threads > 0
                    ? args.threads
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int j; (j = nextJob++) < static_cast<int>(outcomes.size());) {
        int who = j / perPlayer, k = j % perPlayer / perSeed, page = j % perSeed / args.battles + 1,
            n = j % args.battles;
        bp::BotConfig config;
        config.reactionFrames = args.players[who].reaction;
        config.tapGap = args.players[who].tapGap;
        config.aimError = args.players[who].aim;
        // The same battles for every player: the seed depends on the page and the number only.
        const uint64_t seed = args.seed + k;
        outcomes[j] = playOne(page, seed * 100'003 + page * 1'009 + n, config);
      }
    });
  for (std::thread& t : pool) t.join();

  std::vector<Player> report;
  for (int who = 0; who < players; ++who) {
    const Limits& l = args.players[who];
    char name[128];
    snprintf(name, sizeof name, "%s player: reaction %d frames, a tap every %d, aim within %.2f",
             l.name.c_str(), l.reaction, l.tapGap, l.aim);
    Player pl{name, {}};
    printf("%s%s\n\n", who ? "\n" : "", name);
    printf(
        "| page | figures | ball speed | battles | win rate: median (range) over seeds | "
        "win rate, all battles | mean level | mean score change | mean duration | "
        "hits per battle: median (range) |\n");
    printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (int p = 1; p <= pages; ++p) {
      PageRow r;
      r.page = p;
      r.figures = p == kGrand ? 48 : 2 * p;
      r.speed = p == kGrand ? 2.f : speeds[p - 1];
      std::vector<double> seedWins, seedHits;
      for (int k = 0; k < args.seeds; ++k) {
        int wins = 0, hits = 0;
        for (int n = 0; n < args.battles; ++n) {
          const Outcome& o = outcome(who, k, p, n);
          ++r.battles;
          wins += o.won;
          hits += o.hits;
          r.meanLevel += o.level;
          r.meanScoreChange += o.scoreChange;
          r.meanSeconds += o.frames / 60.0;
        }
        r.wins += wins;
        r.meanHits += hits;
        seedWins.push_back(static_cast<double>(wins) / args.battles);
        seedHits.push_back(static_cast<double>(hits) / args.battles);
      }
      r.meanLevel /= r.battles;
      r.meanScoreChange /= r.battles;
      r.meanSeconds /= r.battles;
      r.meanHits /= r.battles;
      r.seedWinRate = bp::balance::spreadOf(seedWins);
      r.seedHits = bp::balance::spreadOf(seedHits);
      pl.rows.push_back(r);
      printf(
          "| %s | %d | %.1f | %d × %d | %.0f %% (%.0f–%.0f) | %.0f %% | %.1f | %+.0f | %.0f s | "
          "%.2f (%.2f–%.2f) |\n",
          p == kGrand ? "48-figure" : std::to_string(p).c_str(), r.figures, r.speed, args.seeds,
          args.battles, 100 * r.seedWinRate.median, 100 * r.seedWinRate.lo, 100 * r.seedWinRate.hi,
          100 * r.winRate(), r.meanLevel, r.meanScoreChange, r.meanSeconds, r.seedHits.median,
          r.seedHits.lo, r.seedHits.hi);
    }
    report.push_back(pl);
  }
  std::string seeds = args.seeds == 1 ? "seed " + std::to_string(args.seed)
                                      : "seeds " + std::to_string(args.seed) + "–" +
                                            std::to_string(args.seed + args.seeds - 1);
  std::string title = "Bloompot balance: " + std::to_string(args.battles) +
                      " bot battles per page, player and seed, each from 200 score (" + seeds + ")";
  if (!bp::balance::drawChart(report, title, args.png)) {
    fprintf(stderr, "bloompot_balance: cannot write %s\n", args.png.c_str());
    return 1;
  }
  fprintf(stderr, "bloompot_balance: chart written to %s\n", args.png.c_str());
  return 0;
}
