#include "app/tick_schedule.h"

#include <cmath>

namespace bp {

int TickSchedule::due(double now) {
  if (!started_) {
    started_ = true;
    next_ = now;
    last_ = now;
  }
  double spacing = now - last_;
  last_ = now;
  double beats = std::round(spacing / kPeriod);
  bool onBeat = beats >= 1 && std::fabs(spacing - beats * kPeriod) <= kBeatTolerance;
  const double half = kPeriod / 2;
  int n = 0;
  while (now >= next_ - half && n < kMaxCatchUp) {
    ++n;
    next_ += kPeriod;
  }
  if (now >= next_ - half) {
    next_ = now + kPeriod;  // a long stall: skip the rest of it
  } else if (n > 0 && onBeat) {
    double late = now - (next_ - kPeriod);  // of the last tick run, within half a period
    // Far off the deadline is a frame between two ticks' times, not one of a beat that drifts.
    if (std::fabs(late) > kSteadyLateness && std::fabs(late) < kPeriod / 4)
      next_ += kPull * (late - std::copysign(kSteadyLateness, late));
  }
  return n;
}

}  // namespace bp
