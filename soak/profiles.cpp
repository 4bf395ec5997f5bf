/*
 * Turns a profile into key and integer pairs that stand for a player's progress. writeProfile
 * settles the ranges in a Plan, then write draws the details from rng and hands all pairs to the
 * store in one call; Fresh bypasses both and draws nothing. The draws come from one generator in a
 * fixed sequence, so adding, removing or moving one changes the progress a given seed yields.
 * Upper bounds given to rng.range are exclusive, which the list indexing here depends on.
 */
#include "soak/profiles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/rng.h"
#include "engine/store.h"

namespace bp::soak {

namespace {

constexpr int kFigures = 48;
constexpr int kTreasures = 7;

using Group = std::vector<std::pair<std::string, int>>;

// A list {5, 9} with the keys rnc and rn becomes rnc=2, rn0=5, rn1=9; an empty list becomes just
// its count of 0.
void putList(Group& g, const char* countKey, const char* prefix, const std::vector<int>& list) {
  g.emplace_back(countKey, static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) g.emplace_back(prefix + std::to_string(i), list[i]);
}

// Fisher-Yates from the back: position i swaps with one of 0 … i, itself included, so an element
// may also stay where it is.
void shuffle(std::vector<int>& v, Rng& rng) {
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[rng.range(0, i + 1)]);
}

// A reward timer as the results leave it: counting down by 10 from 80 (pages 1 … 4) or 40.
int timer(Rng& rng, int page) {
  int start = page < 4 ? 80 : 40;
  // Takes 0 … 70 off a start of 80, or 0 … 30 off 40, so the result is never below 10.
  return start - 10 * rng.range(0, start / 10);
}

struct Plan {
  int lockn = 1, lockt = 0, chapter = 0, owned = 2;
  int minWins = 0;  // wins of every battle kind at the least
  int flowers = 0;
  int treasures = kTreasures;
};

void write(Store& store, Rng& rng, const Plan& p) {
  std::vector<int> ids(kFigures);
  for (int i = 0; i < kFigures; ++i) ids[i] = i;
  shuffle(ids, rng);
  // The shuffled ids are cut at owned, so each figure is in exactly one of rn and rm. owned must
  // stay within 0 … kFigures or the iterators leave the vector.
  std::vector<int> rn(ids.begin(), ids.begin() + p.owned), rm(ids.begin() + p.owned, ids.end());

  Group g;
  g.emplace_back("lockn", p.lockn);
  g.emplace_back("lockm", p.lockn);
  g.emplace_back("lockt", p.lockt);
  g.emplace_back("chapter", p.chapter);
  for (int k = 0; k <= 12; ++k) {
    // With lockt 12 and chapter 1, kind 12 still has 0 wins; chapter 2 is what gives it some.
    bool won = k < p.lockt || (k == 12 && p.chapter == 2);
    g.emplace_back("amts" + std::to_string(k), won ? p.minWins + rng.range(1, 6) : 0);
  }
  g.emplace_back("score", rng.range(0, 4) == 0 ? rng.range(0, 60) : rng.range(100, 3000));
  putList(g, "rnc", "rn", rn);
  putList(g, "rmc", "rm", rm);
  std::vector<int> cues;
  g.emplace_back("florsc", p.flowers);
  for (int i = 0; i < p.flowers; ++i) {
    int kind = rng.range(0, std::min(p.lockn, 12));
    int level = rng.range(1, 25);
    g.emplace_back("flors" + std::to_string(i) + "x", kind);
    g.emplace_back("flors" + std::to_string(i) + "y", level);
    // One cue per flower at the same index, so cuesc equals florsc.
    cues.push_back(rng.range(0, 2) == 0 ? -1 : level);
  }
  putList(g, "cuesc", "cues", cues);
  g.emplace_back("showt", 0);
  g.emplace_back("firsttime", 1);
  for (int i = 0; i < 8; ++i) g.emplace_back("kd" + std::to_string(i), timer(rng, i));
  g.emplace_back("kgtg", rng.range(0, 200));
  g.emplace_back("kgad", rng.range(0, 50));
  g.emplace_back("kgbk", rng.range(0, 50));

  std::vector<int> tres(kTreasures);
  for (int t = 0; t < kTreasures; ++t) tres[t] = t;
  shuffle(tres, rng);
  tres.resize(p.treasures);
  putList(g, "tres", "tres", tres);
  // The max keeps the range from being empty when no treasure or a single one is left; both then
  // give 0.
  g.emplace_back("trget", rng.range(0, std::max(1, p.treasures - 1)));
  for (const char* k : {"trgz0", "trgz1", "trgz2"}) g.emplace_back(k, 0);
  g.emplace_back("gdj", rng.range(0, 2));
  store.write(g);
}

}  // namespace

const char* nameOf(Profile p) {
  switch (p) {
    case Profile::Fresh:
      return "fresh";
    case Profile::Midway:
      return "midway";
    case Profile::Complete:
      return "complete";
    case Profile::Garden:
      return "garden";
  }
  return "?";
}

bool parseProfile(std::string_view name, Profile* out) {
  for (Profile p : kProfiles)
    if (name == nameOf(p)) {
      *out = p;
      return true;
    }
  return false;
}

void writeProfile(Store& store, Rng& rng, Profile profile) {
  Plan p;
  switch (profile) {
    case Profile::Fresh:
      store.write({{"firsttime", 0}});
      return;
    case Profile::Midway:
      p.lockn = rng.range(2, 12);
      p.lockt = p.lockn - 1;
      // Each first win of a page brings two new figures; later wins may bring more.
      p.owned = std::min(kFigures - 2, 2 * p.lockn + rng.range(0, 4));
      p.flowers = rng.range(0, 5);
      break;
    case Profile::Complete:
      p.lockn = 12;
      p.lockt = 12;
      p.chapter = 1;
      p.owned = kFigures;
      p.flowers = rng.range(0, 5);
      break;
    case Profile::Garden:
      p.lockn = 12;
      p.lockt = 12;
      p.chapter = 2;
      p.owned = kFigures;
      p.minWins = 8;
      p.flowers = rng.range(0, 3);
      // Now and then every treasure is found already: the menu's open chest.
      p.treasures = rng.range(0, 5) == 0 ? 0 : rng.range(1, kTreasures + 1);
      break;
  }
  write(store, rng, p);
}

}  // namespace bp::soak
