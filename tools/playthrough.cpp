// bloompot_playthrough: the player bot plays a whole game headless, from the store it is given
// (fresh, for a real playthrough) until every treasure is won, then leaves with the back key on
// the menu (the game saves and quits). Prints what it took: frames, play time at 60 frames a
// second, wins, losses, ads and the milestones; writes the final store's keys to --dump.
// With --seeds N it plays seeds S … S+N−1 (S from --seed) side by side on --jobs threads, each
// on a store of its own (the seed's number before the store's and the dump's extension), and
// prints one row per seed and their median and range: one playthrough's total is much the luck
// of its 48-figure battles.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/runner.h"
#include "bot/bot.h"
#include "tools/seed_spread.h"

namespace {

struct Args {
  std::string store;
  std::string dump;
  uint64_t seed = 1;
  int seeds = 1;
  int jobs = 0;  // threads for several seeds; 0: one per seed, at most one per core
  uint64_t maxFrames = 40'000'000;
  uint64_t stuckFrames = 200'000;  // a screen on which nothing moves this long is stuck
  bp::BotConfig bot;
  bool trace = false;  // one line per screen change on stderr
};

bool parse(int argc, char** argv, Args* a) {
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "--trace") {
      a->trace = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    if (k == "--store")
      a->store = v;
    else if (k == "--dump")
      a->dump = v;
    else if (k == "--seed")
      a->seed = std::stoull(v);
    else if (k == "--seeds")
      a->seeds = std::stoi(v);
    else if (k == "--jobs")
      a->jobs = std::stoi(v);
    else if (k == "--max-frames")
      a->maxFrames = std::stoull(v);
    else if (k == "--player") {
      if (sscanf(v.c_str(), "%d,%d,%f", &a->bot.reactionFrames, &a->bot.tapGap, &a->bot.aimError) !=
          3)
        return false;
    } else
      return false;
  }
  return !a->store.empty() && a->seeds > 0 && a->jobs >= 0;
}

std::string playTime(uint64_t frames) {
  uint64_t s = frames / 60;
  char buf[32];
  snprintf(buf, sizeof buf, "%llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
           static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
  return buf;
}

// One playthrough's figures.
struct Result {
  uint64_t seed = 0;
  uint64_t frames = 0, chapter1 = 0, chapter2 = 0;
  bp::BotStats stats;
  int wins = 0, losses = 0, ads = 0, treasures = 0, score = 0;
  std::vector<int> amts;
  double wall = 0;
  bool finished = false;
};

// "out/progress.db", 3 -> "out/progress-seed3.db"; an empty path stays empty.
std::string perSeed(const std::string& path, uint64_t seed) {
  if (path.empty()) return path;
  std::filesystem::path p(path);
  std::string name = p.stem().string() + "-seed" + std::to_string(seed) + p.extension().string();
  return (p.parent_path() / name).string();
}

// Plays one game; progress lines go to stderr, prefixed by tag.
Result play(const Args& args, uint64_t seed, const std::string& store, const std::string& dump,
            const std::string& tag) {
  bp::Options options;
  options.headless = true;
  options.storePath = store;
  options.seed = seed;
  options.settings.seed = seed;
  bp::Runner runner(options);
  bp::BotConfig config = args.bot;
  config.seed = seed;
  bp::Bot bot(config);

  auto wallStart = std::chrono::steady_clock::now();
  const bp::MainC& m = runner.game().main;
  uint64_t chapter1 = 0, chapter2 = 0, lastChange = 0;
  int lastStage = m.stage, lastChapter = m.chapter;
  // What a player would see move on: the screen, the battle panel, the score, the flower.
  auto moving = [&m] { return std::vector<int>{m.stage, m.ops, m.score, m.levels}; };
  std::vector<int> lastMoving = moving();
  size_t lastTreasures = m.tres.size();
  bool finished = false;
  const char* t = tag.c_str();
  while (runner.frames() < args.maxFrames && !runner.quitRequested()) {
    bp::Input in = bot.next(runner.game());
    // Once every treasure is won and the menu is back, the player leaves: the game saves.
    if (bot.done() && m.stage == bp::code::kMenu) {
      in = bp::Input{};
      in.back = true;
      finished = true;
    }
    runner.tick(in);
    uint64_t f = runner.frames();
    if (m.stage != lastStage) {
      if (args.trace)
        fprintf(stderr, "%sframe %llu: screen %d -> %d, score %d, level %d, book %zu, wins %d\n", t,
                static_cast<unsigned long long>(f), lastStage, m.stage, m.score, m.levels,
                m.flors.size(), m.kgtg);
      lastStage = m.stage;
    }
    if (std::vector<int> now = moving(); now != lastMoving) {
      lastMoving = now;
      lastChange = f;
    } else if (f - lastChange > args.stuckFrames) {
      fprintf(stderr, "%splaythrough: stuck on screen %d since frame %llu\n", t, m.stage,
              static_cast<unsigned long long>(lastChange));
      break;
    }
    if (m.chapter != lastChapter) {
      lastChapter = m.chapter;
      if (m.chapter == 1) chapter1 = f;
      if (m.chapter == 2) chapter2 = f;
      fprintf(stderr, "%splaythrough: chapter %d at frame %llu (%s)\n", t, m.chapter,
              static_cast<unsigned long long>(f), playTime(f).c_str());
    }
    if (m.stage == bp::code::kGarden && m.tres.size() != lastTreasures) {
      lastTreasures = m.tres.size();
      fprintf(stderr, "%splaythrough: treasure %zu of 7 at frame %llu\n", t, 7 - lastTreasures,
              static_cast<unsigned long long>(f));
    }
    if (f % 1'000'000 == 0)
      fprintf(stderr, "%splaythrough: frame %llu, pages %d, figures %zu, wins %d, losses %d\n", t,
              static_cast<unsigned long long>(f), m.lockn, m.rn.size(), m.kgtg, m.kgbk);
  }
  Result r;
  r.seed = seed;
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  r.stats = bot.stats();
  r.frames = runner.frames();
  r.chapter1 = chapter1;
  r.chapter2 = chapter2;
  r.wins = m.kgtg;
  r.losses = m.kgbk;
  r.ads = m.kgad;
  r.treasures = static_cast<int>(7 - m.tres.size());
  r.score = m.score;
  r.amts.assign(m.amts.begin(), m.amts.end());
  r.finished = finished;
  if (!dump.empty()) {
    std::ofstream out(dump);
    for (const auto& [k, v] : runner.store().values()) out << k << '=' << v << '\n';
  }
  return r;
}

void printOne(const Args& args, const Result& r) {
  const bp::BotStats& st = r.stats;
  printf("player            reaction %d frames, a tap every %d frames, aim within %.2f\n",
         args.bot.reactionFrames, args.bot.tapGap, args.bot.aimError);
  printf("frames            %llu\n", static_cast<unsigned long long>(r.frames));
  printf("play time         %s (at 60 frames a second)\n", playTime(r.frames).c_str());
  printf("battles           %d started (retries included), %d replanted from the book\n",
         st.battles, st.replants);
  printf("wins              %d\n", r.wins);
  printf("losses            %d\n", r.losses);
  printf("ads watched       %d\n", r.ads);
  printf("garden            %d throws, %d treasures bought\n", st.throws, st.buys);
  printf("chapter 1         frame %llu (%s)\n", static_cast<unsigned long long>(r.chapter1),
         playTime(r.chapter1).c_str());
  printf("chapter 2         frame %llu (%s)\n", static_cast<unsigned long long>(r.chapter2),
         playTime(r.chapter2).c_str());
  printf("treasures         %d of 7\n", r.treasures);
  printf("wins per kind    ");
  for (int a : r.amts) printf(" %d", a);
  printf("\nfinal score       %d\n", r.score);
  printf("wall time         %.1f s (%.0f frames a second)\n", r.wall, r.frames / r.wall);
}

// One Markdown row per seed, then the median and range of each column.
void printSeeds(const Args& args, const std::vector<Result>& results) {
  auto milestone = [](uint64_t frame) { return frame ? playTime(frame) : std::string("—"); };
  // Wins of the 48-figure battle (the last battle kind).
  auto bigWins = [](const Result& r) { return r.amts.empty() ? 0 : r.amts.back(); };
  printf("player: reaction %d frames, a tap every %d frames, aim within %.2f\n\n",
         args.bot.reactionFrames, args.bot.tapGap, args.bot.aimError);
  printf(
      "| seed | play time | frames | battles | replanted | wins | of them 48-figure | losses | ads "
      "| chapter 1 | chapter 2 | throws | bought | treasures | final score |\n");
  printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Result& r : results)
    printf("| %llu | %s | %llu | %d | %d | %d | %d | %d | %d | %s | %s | %d | %d | %d | %d |%s\n",
           static_cast<unsigned long long>(r.seed), playTime(r.frames).c_str(),
           static_cast<unsigned long long>(r.frames), r.stats.battles, r.stats.replants, r.wins,
           bigWins(r), r.losses, r.ads, milestone(r.chapter1).c_str(),
           milestone(r.chapter2).c_str(), r.stats.throws, r.stats.buys, r.treasures, r.score,
           r.finished ? "" : " not finished");
  auto spread = [&](const std::function<double(const Result&)>& f) {
    std::vector<double> v;
    for (const Result& r : results) v.push_back(f(r));
    return bp::balance::spreadOf(v);
  };
  // A milestone (frame 0: not reached) over the seeds that reached it.
  auto time = [&](const std::function<double(const Result&)>& f) {
    std::vector<double> v;
    for (const Result& r : results)
      if (f(r) > 0) v.push_back(f(r));
    if (v.empty()) return std::string("not reached");
    bp::balance::Spread s = bp::balance::spreadOf(v);
    auto t = [](double frames) { return playTime(static_cast<uint64_t>(frames)); };
    std::string out = t(s.median) + " (" + t(s.lo) + "–" + t(s.hi) + ")";
    if (v.size() < results.size())
      out += ", " + std::to_string(v.size()) + " of " + std::to_string(results.size());
    return out;
  };

  auto count = [&](const std::function<double(const Result&)>& f) {
    bp::balance::Spread s = spread(f);
    char buf[64];
    snprintf(buf, sizeof buf, "%.0f (%.0f–%.0f)", s.median, s.lo, s.hi);
    return std::string(buf);
  };
  printf(
      "| median (range) | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s "
      "|\n",
      time([](const Result& r) { return double(r.frames); }).c_str(),
      count([](const Result& r) { return double(r.frames); }).c_str(),
      count([](const Result& r) { return double(r.stats.battles); }).c_str(),
      count([](const Result& r) { return double(r.stats.replants); }).c_str(),
      count([](const Result& r) { return double(r.wins); }).c_str(),
      count([&](const Result& r) { return double(bigWins(r)); }).c_str(),
      count([](const Result& r) { return double(r.losses); }).c_str(),
      count([](const Result& r) { return double(r.ads); }).c_str(),
      time([](const Result& r) { return double(r.chapter1); }).c_str(),
      time([](const Result& r) { return double(r.chapter2); }).c_str(),
      count([](const Result& r) { return double(r.stats.throws); }).c_str(),
      count([](const Result& r) { return double(r.stats.buys); }).c_str(),
      count([](const Result& r) { return double(r.treasures); }).c_str(),
      count([](const Result& r) { return double(r.score); }).c_str());
  double wall = 0;
  for (const Result& r : results) wall = std::max(wall, r.wall);
  printf("\nwall time %.1f s (the longest seed)\n", wall);
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  try {
    if (!parse(argc, argv, &args)) {
      fprintf(stderr,
              "usage: bloompot_playthrough --store FILE [--seed N] [--seeds N] [--jobs N]\n"
              "                            [--max-frames N] [--dump FILE]\n"
              "                            [--player REACTION,TAPGAP,AIM] [--trace]\n");
      return 2;
    }
  } catch (...) {
    fprintf(stderr, "bloompot_playthrough: bad number\n");
    return 2;
  }
  if (args.seeds == 1) {
    Result r = play(args, args.seed, args.store, args.dump, "");
    printOne(args, r);
    return r.finished ? 0 : 1;
  }
  std::vector<Result> results(static_cast<size_t>(args.seeds));
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int jobs = std::min(args.seeds, args.jobs > 0 ? args.jobs : cores);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < jobs; ++t)
    pool.emplace_back([&] {
      for (int k; (k = next++) < args.seeds;) {
        const uint64_t seed = args.seed + k;
        const std::string store = perSeed(args.store, seed);
        // A fresh game each time: the seed's own store file and SQLite's files beside it.
        std::error_code ignored;
        for (const char* end : {"", "-wal", "-shm", "-journal"})
          std::filesystem::remove(store + end, ignored);
        results[k] = play(args, seed, store, perSeed(args.dump, seed),
                          "seed " + std::to_string(seed) + ": ");
      }
    });
  for (std::thread& t : pool) t.join();
  printSeeds(args, results);
  return std::all_of(results.begin(), results.end(), [](const Result& r) { return r.finished; })
             ? 0
             : 1;
}
