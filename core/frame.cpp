// MainC's frame: the phases in their fixed order. Every phase reads `stage` when it runs, so a
// phase that changes the code changes what the later phases of the same frame do.
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

const StateSlots* slotsFor(const std::unordered_map<int, StateSlots>& slots, int stage) {
  auto it = slots.find(stage);
  return it == slots.end() ? nullptr : &it->second;
}

}  // namespace

void MainC::frame() {
  const Input& in = g.input;
  pointerPhaseEnded = false;

  // 1. Back key.
  if (in.back)
    if (auto* sl = slotsFor(slots, stage); sl && sl->back) sl->back();

  // 2. One pointer event.
  if (in.pressed) {
    if (auto* sl = slotsFor(slots, stage); sl && sl->tap) sl->tap();
  } else if (in.held) {
    if (auto* sl = slotsFor(slots, stage); sl && sl->hold) sl->hold();
  } else if (in.released) {
    if (auto* sl = slotsFor(slots, stage); sl && sl->release) sl->release();
  }

  // 3. Two-figure frame counter.
  if (s == 2 && stage == code::kBattle) sts += 1;

  // 4. Everything that does not run during play.
  if (stage != code::kBattle) {
    noticeTimer();
    if (!byo.empty()) catchFlights();
    if (!overs) talkStep();
    if (auto* sl = slotsFor(slots, stage); sl && sl->step)
      sl->step();
    else if (otherStep)
      otherStep();
  }

  // 5. Flower growth.
  if (sc == 0) battleGrowth();

  // 6, 7. Score displays.
  if (sge0) scoreTextRefresh();
  if (sge) scoreChangeDisplay();
}

}  // namespace bp
