// The victory sequence (codes 15, 1115, 115) and the results (codes 5 to 9) in the frame loop.
#include "core/mainc.h"
#include "core/screens.h"
#include "results/results.h"

namespace bp {

void installResults(MainC& m) {
  m.slots[code::kVictoryFade].step = [&m] { victoryFadeStep(m); };
  m.slots[code::kRebuild].step = [&m] { rebuildStep(m); };
  m.slots[code::kBossWalk].step = [&m] { bossWalkStep(m); };
  m.slots[code::kBossTalk].tap = [&m] { resultsTap(m); };
  m.slots[code::kFigureTalk].tap = [&m] { resultsTap(m); };
  m.slots[code::kFall].step = [&m] { fallStep(m); };
  m.slots[code::kTally].step = [&m] { slideInStep(m); };
  m.slots[code::kLeave].step = [&m] { leaveStep(m); };
}

}  // namespace bp
