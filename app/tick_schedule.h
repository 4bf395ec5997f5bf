// When the game's fixed 60 Hz ticks are due, on absolute deadlines of a real-time clock. Pure
// logic (no clock of its own) so that it can be driven by the desktop loop, the browser's
// animation frames and tests alike.
#pragma once

namespace bp {

class TickSchedule {
 public:
  static constexpr double kPeriod = 1.0 / 60.0;
  // After a stall no more than this many ticks are run at once (a quarter of a second); the
  // rest of the stall is skipped rather than raced through.
  static constexpr int kMaxCatchUp = 15;

  // How many ticks to run in a frame at `now` (seconds, any clock that only goes forward). The
  // first call after construction or restart() runs one tick at once.
  //
  // A tick runs in the frame nearest its deadline, so a frame up to half a period early runs it.
  // Deadlines are absolute (each one period after the last), with one slow correction for a
  // caller on a display's beat (the browser's animation frames, a vsynced present: frames a
  // whole number of periods apart, give or take kBeatTolerance): when its ticks land more than
  // kSteadyLateness away from their deadlines, the deadlines are drawn towards its frames by
  // kPull of the difference. Its frames thereby stay in the middle of the ticks' windows, where
  // a jitter of several milliseconds never doubles or drops a tick, even on a display that runs
  // a little off 60 Hz. A caller that sleeps to nextAt() and wakes within kSteadyLateness keeps
  // the deadlines exactly on real time; one at another rate (75 Hz) gets 60 ticks a second.
  int due(double now);
  // When the next tick is due, on the caller's clock. Only meaningful after a due() call.
  double nextAt() const { return next_; }
  // Forgets the clock: the next due() call starts afresh, as after a pause (no catch-up for the
  // time spent paused).
  void restart() { started_ = false; }

  // Displays run at 50, 60, 72 or 75 Hz: the others' frames are 2.8 ms or more off 60 Hz's.
  static constexpr double kBeatTolerance = 0.0025;
  static constexpr double kSteadyLateness = 0.0005;
  static constexpr double kPull = 0.1;

 private:
  bool started_ = false;
  double next_ = 0;  // the next tick's deadline
  double last_ = 0;  // the previous due() call's time
};

}  // namespace bp
