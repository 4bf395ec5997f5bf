// Putting the game away: the app goes to the background or its window is closed, and the
// process may never come back. Whatever screen is up, the store is left holding the progress
// the player would have once that screen had been left for the menu, so closing never costs
// what was earned (an ad's reward, a lost battle's count, a won battle's count).
//
// The game itself goes on untouched: a backgrounded app comes back to the very frame it left.
// So the way back to the menu is not taken; its effect on the saved keys is made on the
// controller's own fields for one save and undone right after it. Every key is written whole,
// never as a step, so a later save of the running game (when it does reach the menu) simply
// replaces this one: nothing is counted twice.
#include <vector>

#include "battle/battle.h"
#include "core/game.h"
#include "core/mainc.h"
#include "garden/garden.h"
#include "results/results.h"

namespace bp {

namespace {

// The fields that a way back to the menu changes, and the random generator its draws use.
struct LeftFields {
  explicit LeftFields(MainC& m)
      : flors(m.flors),
        cues(m.cues),
        amts(m.amts),
        rm(m.rm),
        rn(m.rn),
        rf(m.rf),
        rgo(m.rgo),
        kidy(m.kidy),
        kgtg(m.kgtg),
        chapter(m.chapter),
        showt(m.showt),
        shows(m.shows),
        rng(m.g.rng) {}
  void restore(MainC& m) const {
    m.flors = flors;
    m.cues = cues;
    m.amts = amts;
    m.rm = rm;
    m.rn = rn;
    m.rf = rf;
    m.rgo = rgo;
    m.kidy = kidy;
    m.kgtg = kgtg;
    m.chapter = chapter;
    m.showt = showt;
    m.shows = shows;
    m.g.rng = rng;
  }
  std::vector<std::vector<int>> flors;
  std::vector<int> cues, amts, rm, rn, rf, rgo, kidy;
  int kgtg, chapter, showt, shows;
  Rng rng;
};

// Saves with `leave` applied to the fields first, then puts them back as they were.
template <class Leave>
void saveAsLeft(MainC& m, Leave leave) {
  const LeftFields was(m);
  leave();
  m.savebook();
  was.restore(m);
}

// A won battle's victory and results: the way on to the menu counts the win when the fade
// ends, draws the two reward figures in the tally and, at the results' end, may open chapter
// 2. Put away before the tally, the draw is made here as the tally makes it, so that what is
// saved is a whole win (an unlocked page always comes with the figures its battle needs). It
// is made on a copy of the random generator: the running game, put back as it was, makes its
// own draw when it gets there, and its save at the menu replaces this one.
void leaveResults(MainC& m) {
  if (m.stage == code::kVictoryFade && m.upd > -0.1f) {  // still fading: not counted yet
    m.kgtg += 1;
    const int kind = m.battleKind();
    if (kind >= 0 && kind < static_cast<int>(m.amts.size())) m.amts[kind] += 1;
  }
  const bool tallyAhead = m.s != 48 && (m.stage == code::kVictoryFade ||
                                        m.stage == code::kRebuild || m.stage == code::kBossWalk ||
                                        m.stage == code::kBossTalk || m.stage == code::kFall);
  if (tallyAhead) {
    drawReward(m);
    drawReward(m);
  }
  const bool endChecksChapter = m.s == 48 || (m.lockn == 12 && m.lockm == 12);
  if (endChecksChapter) m.chaptercheck();
}

}  // namespace

void MainC::putAway() {
  switch (stage) {
    case code::kOpening:
      // Nothing can be earned before the menu: the last save stands.
      break;
    case code::kVersus:
    case code::kCatching:
      // A battle about to start or not yet won is left as the back key leaves a battle in
      // play: a replant's price is already paid and its flower goes back to the book free.
      saveAsLeft(*this, [this] { keepLeftFlower(*this); });
      break;
    case code::kBattle:
      if (sc == 0)
        saveAsLeft(*this, [this] { keepLeftFlower(*this); });
      else
        savebook();  // lost: the loss, its flower and any ad reward are already in memory
      break;
    case code::kVictoryFade:
    case code::kRebuild:
    case code::kBossWalk:
    case code::kBossTalk:
    case code::kFall:
    case code::kTally:
    case code::kFigureTalk:
    case code::kLeave:
      saveAsLeft(*this, [this] { leaveResults(*this); });
      break;
    case code::kGarden:
      // In the garden rm lists the mystery figures already shown, which the way out clears:
      // what it stands for in the store is the empty list of figures not yet owned.
      saveAsLeft(*this, [this] { rm.clear(); });
      garden::saveHunt(*this);
      break;
    default:  // the menu, the list, the book and the lock animation are the menu's own
      savebook();
      break;
  }
}

}  // namespace bp
