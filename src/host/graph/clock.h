// A clock that can stand still. It is driven by another clock, whose reading each call is given.
#pragma once

namespace host {

// Two moments that lie closer than this are the same moment, so that sums of frame times meet round durations.
inline constexpr double INSTANT = 1e-7;

// It costs nothing while time passes, which is why idle and frozen objects need no visit.
class Clock {
 public:
  double Read(double now) const { return running_ ? now - mark_ : mark_; }
  void Set(double reading, double now) { mark_ = running_ ? now - reading : reading; }

  bool IsRunning() const { return running_; }
  void SetRunning(bool running, double now) {
    const double reading = Read(now);
    running_ = running;
    Set(reading, now);
  }

 private:
  bool running_ = false;
  double mark_ = 0;  // Running: the moment at which it read 0. Standing: its reading.
};

}  // namespace host
