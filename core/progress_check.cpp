// Loaded progress is brought into the ranges the game can produce before anything uses it: a
// damaged or hand-edited store must neither crash the game nor put it into a state it does not
// have. A store the game wrote itself passes through unchanged.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "core/progress_keys.h"

namespace bp {

namespace {

constexpr int kFigures = 48;
constexpr int kTreasures = 7;

// The values a reward timer can hold: it counts down by 10 from its start (80 for pages 1 … 4,
// 40 for pages 5 … 8) and is marked with +1 once the cycle has given its new figure.
bool validTimer(int page, int t) {
  int start = page < 4 ? 80 : 40;
  if (t < 10 || t > start) return false;
  if (t % 10 == 0) return true;
  return t % 10 == 1 && t <= start - 9;
}

struct Repairs {
  std::string text;
  void note(const std::string& what, long long from, long long to) {
    text += "  " + what + ": " + std::to_string(from) + " -> " + std::to_string(to) + "\n";
  }
  void note(const std::string& what, const std::string& how) {
    text += "  " + what + ": " + how + "\n";
  }
};

void clampInt(Repairs& r, const char* name, int& v, int lo, int hi) {
  int c = std::clamp(v, lo, hi);
  if (c != v) r.note(name, v, c);
  v = c;
}

// Keeps the first copy of each valid id; reports what was dropped.
void dedupeIds(Repairs& r, const char* name, std::vector<int>& list, int limit,
               std::vector<bool>& seen) {
  std::vector<int> kept;
  for (int id : list) {
    if (id < 0 || id >= limit) {
      r.note(std::string(name) + " entry " + std::to_string(id), "not a figure id, dropped");
    } else if (seen[id]) {
      r.note(std::string(name) + " entry " + std::to_string(id), "listed twice, dropped");
    } else {
      seen[id] = true;
      kept.push_back(id);
    }
  }
  list = kept;
}

}  // namespace

void MainC::checkLoadedProgress() {
  Repairs r;
  if (firsttime != 0) {
    // Any mark but 0 made start-up keep the loaded progress: it stays a mark, so that the next
    // start keeps it too instead of making the first-run defaults over it.
    clampInt(r, "firsttime", firsttime, 1, 1);
    clampInt(r, "lockn", lockn, 1, 12);
    clampInt(r, "lockm", lockm, 1, lockn);
    clampInt(r, "lockt", lockt, 0, 12);
    clampInt(r, "chapter", chapter, 0, 2);
    clampInt(r, "score", score, 0, kScoreCap);
    clampInt(r, "showt", showt, 0, 1);
    for (int i = 0; i < static_cast<int>(amts.size()); ++i)
      clampInt(r, ("amts" + std::to_string(i)).c_str(), amts[i], 0, kScoreCap);
    clampInt(r, "kgtg", kgtg, 0, kScoreCap);
    clampInt(r, "kgad", kgad, 0, kScoreCap);
    clampInt(r, "kgbk", kgbk, 0, kScoreCap);

    // Figures: every id owned (rn) or not yet owned (rm), once, and at least two owned.
    std::vector<bool> seen(kFigures, false);
    dedupeIds(r, "rn", rn, kFigures, seen);
    dedupeIds(r, "rm", rm, kFigures, seen);
    for (int id = 0; id < kFigures; ++id)
      if (!seen[id]) {
        rm.push_back(id);
        r.note("figure " + std::to_string(id), "missing, added to the figures not yet owned");
      }
    while (rn.size() < 2 && !rm.empty()) {
      int id = *std::min_element(rm.begin(), rm.end());
      rm.erase(std::find(rm.begin(), rm.end(), id));
      rn.push_back(id);
      r.note("figure " + std::to_string(id), "owned, so that two figures can fight");
    }
    // Page lockn is open, so its battle of 2·lockn figures can be played: the game owns that
    // many once it opens, the unlocking win's tally having drawn the last two. A store that
    // kept the unlock without that draw gets them here, as a tally gives them: new, in front.
    const size_t pageNeeds = 2 * static_cast<size_t>(lockn);
    while (rn.size() < pageNeeds && !rm.empty()) {
      int id = *std::min_element(rm.begin(), rm.end());
      rm.erase(std::find(rm.begin(), rm.end(), id));
      rn.insert(rn.begin(), id);
      showt = 1;
      r.note("figure " + std::to_string(id), "owned, so that page " + std::to_string(lockn) +
                                                 " has its " + std::to_string(pageNeeds) +
                                                 " figures");
    }
    if (rf != rn) rf = rn;

    // Flower records: a kind and a level of at least 1 each, with a cue for each.
    std::vector<std::vector<int>> keptFlors;
    std::vector<int> keptCues;
    for (size_t i = 0; i < flors.size(); ++i) {
      int kind = flors[i].size() > 0 ? flors[i][0] : -1;
      int level = flors[i].size() > 1 ? flors[i][1] : 0;
      if (kind < 0 || kind > 12 || level < 1 || level > 10000) {
        r.note("flower record " + std::to_string(i), "not a flower the game keeps, dropped");
        continue;
      }
      int cue = i < cues.size() ? cues[i] : level;
      if (cue != -1 && cue != level) {
        r.note("cues" + std::to_string(i), cue, level);
        cue = level;
      }
      keptFlors.push_back({kind, level});
      keptCues.push_back(cue);
    }
    if (cues.size() != flors.size() && keptFlors.size() == flors.size())
      r.note("cuesc", static_cast<long long>(cues.size()), static_cast<long long>(keptCues.size()));
    flors = std::move(keptFlors);
    cues = std::move(keptCues);

    // Reward timers.
    kidy.resize(8, 0);
    for (int i = 0; i < 8; ++i)
      if (!validTimer(i, kidy[i])) {
        int start = 80 - 40 * (i / 4);
        r.note("kd" + std::to_string(i), kidy[i], start);
        kidy[i] = start;
      }

    // Treasures.
    std::vector<bool> seenT(kTreasures, false);
    std::vector<int> keptT;
    for (int t : tres) {
      if (t < 0 || t >= kTreasures || seenT[t]) {
        r.note("treasure " + std::to_string(t), "not a treasure or listed twice, dropped");
        continue;
      }
      seenT[t] = true;
      keptT.push_back(t);
    }
    if (keptT.size() != tres.size()) {
      tres = keptT;
      if (tres.empty()) isok = true;
      // Only the garden writes the treasure list; write the repaired one now so that it is
      // what the next start reads.
      KeyGroup group;
      appendList(group, "tres", "tres", tres);
      std::string message;
      g.store.write(group, &message);
      if (!message.empty()) fprintf(stderr, "bloompot: %s\n", message.c_str());
    }
  }
  // The garden keys are read again on every garden entry; their ranges are checked there too.
  clampInt(r, "trget", trget, 0, std::max(0, static_cast<int>(tres.size()) - 1));
  clampInt(r, "trgz0", trgz0, 0, 2);
  clampInt(r, "trgz1", trgz1, 0, 2);
  clampInt(r, "trgz2", trgz2, 0, 2);
  clampInt(r, "gdj", gdj, 0, 1);
  if (!r.text.empty()) g.app.report("the progress store was repaired:\n" + r.text);
}

}  // namespace bp
