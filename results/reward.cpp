// The reward rules: which figure each of the two reward figures of a tally is, and what the
// collection gains. New figures come on unlocking wins, and after every page is won through the
// per-page reward timers `kidy` (one new figure per cycle of 8 wins on pages 1 … 4, of 4 on
// pages 5 … 8) or on every win of pages 9 … 12, until nothing is left to gain.
#include <algorithm>

#include "core/game.h"
#include "core/mainc.h"
#include "results/results.h"

namespace bp {

namespace {

bool contains(const std::vector<int>& v, int id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}

int size(const std::vector<int>& v) {
  return static_cast<int>(v.size());
}

// Moves a random figure from rm to the front of the collection; false when none is left.
bool gainNewFigure(MainC& m, int& id) {
  if (m.rm.empty()) return false;
  int r = m.g.rng.range(0, size(m.rm));
  id = m.rm[r];
  m.rm.erase(m.rm.begin() + r);
  m.rn.insert(m.rn.begin(), id);
  m.rf.insert(m.rf.begin(), id);
  m.showt = 1;
  return true;
}

// A new figure when one is left, else an owned one that joins the battle's list.
int newOrOwned(MainC& m) {
  int id = 0;
  if (gainNewFigure(m, id)) return id;
  id = randomOwnedFigure(m);
  m.rgo.push_back(id);
  return id;
}

// Pages 1 … 8 after every page is won: the reward timer of the page decides. rm is not empty.
int timedReward(MainC& m) {
  const int p = m.s / 2 - 1;
  if (p < 0 || p >= size(m.kidy)) return randomOwnedFigure(m);
  const int t = m.kidy[p];
  int id = 0;
  // The lucky draw is made first, and only when the timer has not paid out in this cycle.
  if (t % 10 != 1 && (m.g.rng.range(0, 8 - 4 * (p / 4)) == 1 || t == 10)) {
    m.kidy[p] = t + 1;
    gainNewFigure(m, id);
  } else {
    id = randomOwnedFigure(m);
  }
  const int now = m.kidy[p];
  m.kidy[p] = now < 20 ? 80 - 40 * (p / 4) : now - 10;
  return id;
}

}  // namespace

int randomOwnedFigure(MainC& m) {
  const auto& rn = m.rn;
  const auto& rgo = m.rgo;
  if (rn.empty()) return rgo.empty() ? 0 : rgo[0];
  bool anyLeft = std::any_of(rn.begin(), rn.end(), [&](int id) { return !contains(rgo, id); });
  // Every owned figure already took part: the draw can only repeat one of them.
  if (!anyLeft) return rn[m.g.rng.range(0, size(rn))];
  int id = rgo.empty() ? rn[m.g.rng.range(0, size(rn))] : rgo[0];
  while (contains(rgo, id)) id = rn[m.g.rng.range(0, size(rn))];
  return id;
}

int drawReward(MainC& m) {
  if (m.shows < 1) {
    int id = randomOwnedFigure(m);
    m.rgo.push_back(id);
    return id;
  }
  if (m.shows == 1 || (m.shows == 2 && size(m.rn) < 26)) return newOrOwned(m);

  // After every page is won.
  if (m.rm.empty()) {
    int id = randomOwnedFigure(m);
    m.rgo.push_back(id);
    return id;
  }
  int id = 0;
  if (m.s >= 17)
    gainNewFigure(m, id);
  else
    id = timedReward(m);
  m.rgo.push_back(id);
  if (m.rm.empty()) m.chapter = 1;
  m.shows = 0;
  return id;
}

}  // namespace bp
