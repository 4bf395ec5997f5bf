// bloompot_playthrough: the player bot plays a whole game headless, from the store it is given
// (fresh, for a real playthrough) until every treasure is won, then leaves with the back key on
// the menu (the game saves and quits). Prints what it took: frames, play time at 60 frames a
// second, wins, losses, ads and the milestones; writes the final store's keys to --dump.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "bot/bot.h"

namespace {

struct Args {
  std::string store;
  std::string dump;
  uint64_t seed = 1;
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
    else if (k == "--max-frames")
      a->maxFrames = std::stoull(v);
    else if (k == "--player") {
      if (sscanf(v.c_str(), "%d,%d,%f", &a->bot.reactionFrames, &a->bot.tapGap, &a->bot.aimError) !=
          3)
        return false;
    } else
      return false;
  }
  return !a->store.empty();
}

std::string playTime(uint64_t frames) {
  uint64_t s = frames / 60;
  char buf[32];
  snprintf(buf, sizeof buf, "%llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
           static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  try {
    if (!parse(argc, argv, &args)) {
      fprintf(stderr,
              "usage: bloompot_playthrough --store FILE [--seed N] [--max-frames N] "
              "[--dump FILE]\n"
              "                            [--player REACTION,TAPGAP,AIM] [--trace]\n");
      return 2;
    }
  } catch (...) {
    fprintf(stderr, "bloompot_playthrough: bad number\n");
    return 2;
  }
  bp::Options options;
  options.headless = true;
  options.storePath = args.store;
  options.seed = args.seed;
  options.settings.seed = args.seed;
  bp::Runner runner(options);
  bp::BotConfig config = args.bot;
  config.seed = args.seed;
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
        fprintf(stderr, "frame %llu: screen %d -> %d, score %d, level %d, book %zu, wins %d\n",
                static_cast<unsigned long long>(f), lastStage, m.stage, m.score, m.levels,
                m.flors.size(), m.kgtg);
      lastStage = m.stage;
    }
    if (std::vector<int> now = moving(); now != lastMoving) {
      lastMoving = now;
      lastChange = f;
    } else if (f - lastChange > args.stuckFrames) {
      fprintf(stderr, "playthrough: stuck on screen %d since frame %llu\n", m.stage,
              static_cast<unsigned long long>(lastChange));
      break;
    }
    if (m.chapter != lastChapter) {
      lastChapter = m.chapter;
      if (m.chapter == 1) chapter1 = f;
      if (m.chapter == 2) chapter2 = f;
      fprintf(stderr, "playthrough: chapter %d at frame %llu (%s)\n", m.chapter,
              static_cast<unsigned long long>(f), playTime(f).c_str());
    }
    if (m.stage == bp::code::kGarden && m.tres.size() != lastTreasures) {
      lastTreasures = m.tres.size();
      fprintf(stderr, "playthrough: treasure %zu of 7 at frame %llu\n", 7 - lastTreasures,
              static_cast<unsigned long long>(f));
    }
    if (f % 1'000'000 == 0)
      fprintf(stderr, "playthrough: frame %llu, pages %d, figures %zu, wins %d, losses %d\n",
              static_cast<unsigned long long>(f), m.lockn, m.rn.size(), m.kgtg, m.kgbk);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const bp::BotStats& st = bot.stats();
  uint64_t frames = runner.frames();
  printf("player            reaction %d frames, a tap every %d frames, aim within %.2f\n",
         config.reactionFrames, config.tapGap, config.aimError);
  printf("frames            %llu\n", static_cast<unsigned long long>(frames));
  printf("play time         %s (at 60 frames a second)\n", playTime(frames).c_str());
  printf("battles           %d started (retries included), %d replanted from the book\n",
         st.battles, st.replants);
  printf("wins              %d\n", m.kgtg);
  printf("losses            %d\n", m.kgbk);
  printf("ads watched       %d\n", m.kgad);
  printf("garden            %d throws, %d treasures bought\n", st.throws, st.buys);
  printf("chapter 1         frame %llu (%s)\n", static_cast<unsigned long long>(chapter1),
         playTime(chapter1).c_str());
  printf("chapter 2         frame %llu (%s)\n", static_cast<unsigned long long>(chapter2),
         playTime(chapter2).c_str());
  printf("treasures         %zu of 7\n", 7 - m.tres.size());
  printf("wins per kind    ");
  for (int a : m.amts) printf(" %d", a);
  printf("\nfinal score       %d\n", m.score);
  printf("wall time         %.1f s (%.0f frames a second)\n", wall, frames / wall);
  if (!args.dump.empty()) {
    std::ofstream out(args.dump);
    for (const auto& [k, v] : runner.store().values()) out << k << '=' << v << '\n';
  }
  return finished ? 0 : 1;
}
