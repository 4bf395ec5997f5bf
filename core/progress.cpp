// savebook: the main set of progress keys, written as one transaction.
#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/mainc.h"
#include "core/progress_keys.h"

namespace bp {

void MainC::savebook() {
  KeyGroup w;
  // Without flowers a full save has 83 entries, 48 of them figure ids; each flower adds three, so
  // 25 flowers make 158 and more just grow the group.
  w.reserve(160);
  w.emplace_back("lockn", lockn);
  w.emplace_back("lockm", lockm);
  w.emplace_back("lockt", lockt);
  w.emplace_back("chapter", chapter);
  // start() reads all thirteen keys whatever the list held, so a shorter list is filled up with
  // zeros.
  for (int i = 0; i <= 12; ++i)
    w.emplace_back(listKey("amts", i), i < static_cast<int>(amts.size()) ? amts[i] : 0);
  w.emplace_back("score", score);
  appendList(w, "rnc", "rn", rn);
  appendList(w, "rmc", "rm", rm);
  appendList(w, "cuesc", "cues", cues);
  // A flower takes two keys, such as flors0x for the kind and flors0y for the level, so appendList
  // cannot write it.
  w.emplace_back("florsc", static_cast<int>(flors.size()));
  for (size_t i = 0; i < flors.size(); ++i) {
    std::string base = listKey("flors", static_cast<int>(i));
    w.emplace_back(base + "x", flors[i].size() > 0 ? flors[i][0] : 0);
    w.emplace_back(base + "y", flors[i].size() > 1 ? flors[i][1] : 0);
  }
  w.emplace_back("showt", showt);
  w.emplace_back("firsttime", firsttime);
  for (int i = 0; i < 8; ++i)
    w.emplace_back(listKey("kd", i), i < static_cast<int>(kidy.size()) ? kidy[i] : 0);
  w.emplace_back("kgtg", kgtg);
  w.emplace_back("kgad", kgad);
  w.emplace_back("kgbk", kgbk);
  std::string message;
  g.store.write(w, &message);
  if (!message.empty()) fprintf(stderr, "bloompot: %s\n", message.c_str());
}

}  // namespace bp
