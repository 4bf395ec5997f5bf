/*
 * Copies the progress fields out of a running game and describes where two such copies differ. The
 * copies own their vectors, so one taken from a game stays valid after that game is destroyed,
 * which the soak needs to compare a save with the next start. A new field has to be added to the
 * struct, to Progress::of and to differences; left out of the last, it would never be reported.
 */
#include "soak/progress.h"

#include "core/mainc.h"

namespace bp::soak {

namespace {

std::string text(int v) {
  return std::to_string(v);
}

std::string text(const std::vector<int>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

// Each inner list goes through the overload above, so {{1, 2}, {}} gives "[[1,2],[]]".
std::string text(const std::vector<std::vector<int>>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + text(v[i]);
  return s + "]";
}

// Equal values add nothing; lockn 3 against 4 adds the line "lockn: 3 vs 4".
template <class T>
void compare(std::string& out, const char* name, const T& a, const T& b) {
  if (!(a == b)) out += std::string(name) + ": " + text(a) + " vs " + text(b) + "\n";
}

}  // namespace

Progress Progress::of(const MainC& m) {
  Progress p;
  p.lockn = m.lockn;
  p.lockm = m.lockm;
  p.lockt = m.lockt;
  p.chapter = m.chapter;
  p.score = m.score;
  p.showt = m.showt;
  p.firsttime = m.firsttime;
  p.kgtg = m.kgtg;
  p.kgad = m.kgad;
  p.kgbk = m.kgbk;
  p.isok = m.isok;
  p.amts = m.amts;
  p.rn = m.rn;
  p.rf = m.rf;
  p.rm = m.rm;
  p.cues = m.cues;
  p.kidy = m.kidy;
  p.tres = m.tres;
  p.flors = m.flors;
  return p;
}

std::string differences(const Progress& a, const Progress& b) {
  std::string out;
  compare(out, "lockn", a.lockn, b.lockn);
  compare(out, "lockm", a.lockm, b.lockm);
  compare(out, "lockt", a.lockt, b.lockt);
  compare(out, "chapter", a.chapter, b.chapter);
  compare(out, "score", a.score, b.score);
  compare(out, "showt", a.showt, b.showt);
  compare(out, "firsttime", a.firsttime, b.firsttime);
  compare(out, "kgtg", a.kgtg, b.kgtg);
  compare(out, "kgad", a.kgad, b.kgad);
  compare(out, "kgbk", a.kgbk, b.kgbk);
  // Cast so that the flag is compared and printed as 0 or 1.
  compare(out, "isok", static_cast<int>(a.isok), static_cast<int>(b.isok));
  compare(out, "amts", a.amts, b.amts);
  compare(out, "rn", a.rn, b.rn);
  compare(out, "rf", a.rf, b.rf);
  compare(out, "rm", a.rm, b.rm);
  compare(out, "cues", a.cues, b.cues);
  compare(out, "kidy", a.kidy, b.kidy);
  compare(out, "tres", a.tres, b.tres);
  compare(out, "flors", a.flors, b.flors);
  return out;
}

}  // namespace bp::soak
