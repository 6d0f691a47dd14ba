// Where an object's timer, sequence or video stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/callback.h"
#include "host/graph/clock.h"
#include "host/graph/sequence.h"

namespace host {

// `now` is the reading of the object's clock throughout.
struct Playback {
  // Each of the three stands at its beginning.
  static Playback Countdown(double time);
  static Playback Stopwatch(double from);
  static Playback Of(const Sequence& sequence);

  bool IsPlaying() const { return position.IsRunning(); }
  double Time(double now) const;  // The time left, or the time counted.
  double Progress(double now) const;
  int Frame(double now) const;
  void SetFrame(int frame, double now);

  const Sequence::Cue* NextCue() const;
  bool ShowsSubtitle() const;
  // How long until the next cue or the end; nothing when neither is coming.
  std::optional<double> TimeToEvent(double now) const;

  // First what the pointer asks of every object that it places, and the scheduler of every object that has something
  // under way at every frame: whether it plays.
  const Sequence* sequence = nullptr;
  Clock position;
  bool endless = false;
  bool waits_for_frame = false;  // Too short to be timed: it ends when the next frame begins.
  bool parked = false;           // A loop that was put on its last frame, which another frame sets playing again.
  int still = 0;                 // A counter's frame.
  double length = 0;
  std::size_t cues_passed = 0;
  std::uint64_t order = 0;
  Callback on_end;
};

}  // namespace host
