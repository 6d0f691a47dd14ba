/*
 * Derives time, progress, frame and next event from a position clock, a length and the number of
 * cues passed, so nothing here needs updating at every frame. The scheduler asks TimeToEvent when
 * to act, then advances `cues_passed` or ends the playback.
 */
#include "host/graph/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

constexpr double SHORTEST_TIMER = 0.005;

}  // namespace

Playback Playback::Countdown(double time) {
  return {.waits_for_frame = time < SHORTEST_TIMER, .length = std::max(time, 0.0)};
}

Playback Playback::Stopwatch(double from) {
  Playback playback{.endless = true};
  playback.position.Set(from, 0);
  return playback;
}

Playback Playback::Of(const Sequence& sequence) {
  // A counter has no length and never moves with time; its frame changes through SetFrame.
  if (sequence.IsCounter()) return {.sequence = &sequence};
  return {.sequence = &sequence, .endless = sequence.loop, .length = sequence.time};
}

double Playback::Time(double now) const {
  return endless ? position.Read(now) : std::max(0.0, length - position.Read(now));
}

double Playback::Progress(double now) const {
  // No length counts as finished, which also avoids dividing by zero.
  if (length <= 0) return 1;
  const double share = position.Read(now) / length;
  // A loop that was put on its last frame stays there.
  return endless && share > 1 ? share - std::floor(share) : std::min(share, 1.0);
}

int Playback::Frame(double now) const {
  if (!sequence || sequence->IsCounter()) return still;
  const int count = sequence->FrameCount();
  // At progress 1 the product equals the count, hence the cap.
  return std::min(count - 1, static_cast<int>((Progress(now) + INSTANT) * count));
}

void Playback::SetFrame(int frame, double now) {
  if (!sequence) return;
  const int count = sequence->FrameCount();
  frame = std::clamp(frame, 0, count - 1);
  if (sequence->IsCounter()) {
    still = frame;
    return;
  }
  const bool last = frame == count - 1;
  if (endless && last && position.IsRunning()) {
    position.SetRunning(false, now);
    // Only a loop parked here is restarted by another frame; one that was paused stays paused.
    parked = true;
  } else if (endless && !last && std::exchange(parked, false)) {
    position.SetRunning(true, now);
  }
  // The last frame means the very end: of 4 frames over 2 seconds, frame 1 stands at 0.5 but frame
  // 3 at 2.
  position.Set(last ? length : length * frame / count, now);
}

const Sequence::Cue* Playback::NextCue() const {
  return sequence && cues_passed < sequence->cues.size() ? &sequence->cues[cues_passed] : nullptr;
}

bool Playback::ShowsSubtitle() const { return cues_passed > 0 && !sequence->cues[cues_passed - 1].text_id.empty(); }

std::optional<double> Playback::TimeToEvent(double now) const {
  if (!IsPlaying() || waits_for_frame) return std::nullopt;
  // Negative once overdue; the scheduler takes that as due now.
  if (const Sequence::Cue* cue = NextCue()) return cue->time - position.Read(now);
  if (endless) return std::nullopt;
  return length - position.Read(now);
}

}  // namespace host
