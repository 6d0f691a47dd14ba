#include "host/graph/scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "host/bus.h"
#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/messages.h"

namespace host {
namespace {

// Things of no length that start each other without end would stop time. Past this many, each takes a moment.
constexpr int MAX_ENDS_AT_ONE_MOMENT = 1000;
constexpr double RESPITE = 0.02;

bool HasWork(const Node& node) {
  const Playback& playback = node.playback;
  return node.clock.IsRunning() &&
         (!node.tracks.empty() || (playback.IsPlaying() && (!playback.endless || playback.NextCue())));
}

// A frame finds the objects that move, which lie apart, in no cache, and moving one takes long enough for the fetch of
// the next to be under way meanwhile: its own first line, which the move writes, and the keys of its first track.
void Prefetch(const Node& node) {
  if (node.tracks.empty()) return;
  __builtin_prefetch(&node, 1);
  const auto* track = reinterpret_cast<const char*>(node.tracks.data());
  __builtin_prefetch(track);
  __builtin_prefetch(track + 64);
}

}  // namespace

void Scheduler::Advance(double seconds) {
  for (Node* node : watched_) {
    Playback& playback = node->playback;
    if (playback.IsPlaying() && playback.waits_for_frame && node->clock.IsRunning()) {
      playback.waits_for_frame = false;
      playback.position.Set(playback.length, TimeOf(*node));
      if (playback.sequence) Touch();
    }
  }
  const double end = now_ + seconds;
  RunUntil(end);
  MoveTo(end);
}

void Scheduler::RunDue() {
  assert(!settled_ || !Earliest() || Earliest()->time > now_ + INSTANT);
  if (!settled_) RunUntil(now_);
}

double Scheduler::TimeToNextEvent() const {
  if (!settled_ || !silenced_videos_.empty()) return 0;
  for (const Node* node : watched_) {
    const Playback& playback = node->playback;
    if (playback.IsPlaying() && playback.waits_for_frame && node->clock.IsRunning()) return 0;
  }
  const std::optional<Due> next = Earliest();
  return next ? std::max(next->time - now_, 0.0) : std::numeric_limits<double>::infinity();
}

// A callback may change anything, even the level, so nothing is held across one.
void Scheduler::RunUntil(double end) {
  while (true) {
    if (!silenced_videos_.empty()) {
      const Subtitle message{silenced_videos_.back(), {}};
      silenced_videos_.pop_back();
      engine_.Deliver([&] { engine_.bus.Send(message); });
      continue;
    }
    const std::optional<Due> due = FindNext();
    if (!due || due->time > end + INSTANT) {
      settled_ = end >= now_;
      return;
    }
    Unsettle();
    if (due->time > now_ + INSTANT) MoveTo(due->time);
    ++ends_at_this_moment_;
    engine_.Deliver(Finish(*due));
  }
}

std::optional<Scheduler::Due> Scheduler::FindNext() {
  std::erase_if(watched_, [](Node* node) {
    if (HasWork(*node)) return false;
    node->watched = false;
    return true;
  });
  return Earliest();
}

// The order of what falls due lies apart from what a frame reads of each track, so it is read only when two things fall
// due at one moment.
std::optional<Scheduler::Due> Scheduler::Earliest() const {
  std::optional<Due> next;
  const std::uint64_t* next_order = nullptr;
  const auto offer = [&](double time_left, const std::uint64_t& order, Node* node, const Track* track) {
    const double time = now_ + std::max(time_left, 0.0);
    if (!next || (std::abs(time - next->time) <= INSTANT ? order < *next_order : time < next->time)) {
      next = Due{time, node, track};
      next_order = &order;
    }
  };
  for (Node* node : watched_) {
    const double time = TimeOf(*node);
    for (const Track& track : node->tracks) {
      if (!track.loop) offer(track.start + track.Length() - time, track.order, node, &track);
    }
    if (const auto time_left = node->playback.TimeToEvent(time)) offer(*time_left, node->playback.order, node, nullptr);
  }
  return next;
}

void Scheduler::MoveTo(double time) {
  if (time <= now_) return;
  now_ = time;
  ends_at_this_moment_ = 0;
  for (std::size_t next = 0; next < watched_.size();) {
    Node* node = watched_[next++];
    if (next < watched_.size()) Prefetch(*watched_[next]);
    if (node->tracks.empty()) continue;
    const double time = TimeOf(*node);
    bool moved = false;
    for (const Track& track : node->tracks) {
      track.Drive(time - track.start,
                  [&](Property property, double value) { moved |= node->Set(property, value, now_); });
      if (track.property == Property::Frame) Unsettle();  // A sequence may have come to its end.
    }
    if (moved) engine_.scene.graph().Moved(*node);
  }
}

// A track's last value was set when time got here. Setting it again would undo what an earlier callback of this
// moment did.
Callback Scheduler::Finish(const Due& due) {
  Node& node = *due.node;
  if (due.track) {
    const auto track = node.tracks.begin() + (due.track - node.tracks.data());
    Callback on_end = std::move(track->on_end);
    node.tracks.erase(track);
    return on_end;
  }
  Playback& playback = node.playback;
  if (const Sequence::Cue* cue = playback.NextCue()) {
    ++playback.cues_passed;
    return [this, message = Subtitle{node.name, cue->text_id}] { engine_.bus.Send(message); };
  }
  if (playback.sequence) Touch();
  playback.position.SetRunning(false, TimeOf(node));
  playback.position.Set(playback.length, TimeOf(node));
  return std::exchange(playback.on_end, {});
}

void Scheduler::StartTrack(Node& node, Track track, Callback on_end) {
  Unsettle();
  StopTrack(node, track.property);
  if (const auto second = track.Second()) StopTrack(node, *second);
  track.start = TimeOf(node) + Respite(track.Length());
  track.order = next_order_++;
  track.on_end = std::move(on_end);
  bool moved = false;
  track.Drive(0, [&](Property property, double value) { moved |= node.Set(property, value, now_); });
  if (moved) engine_.scene.graph().Moved(node);
  node.tracks.push_back(std::move(track));
  Watch(node);
}

void Scheduler::StopTrack(Node& node, Property property) {
  Unsettle();
  // Half of a pair goes on alone.
  for (Track& track : node.tracks) {
    if (track.Second()) track.Drop(property);
  }
  std::erase_if(node.tracks, [property](const Track& track) { return !track.Second() && track.property == property; });
}

void Scheduler::Prepare(Node& node, Playback playback) {
  Unsettle();
  TakeSubtitleAway(node);
  if (node.playback.sequence || playback.sequence) Touch();
  node.playback = std::move(playback);
  node.playback.order = next_order_++;
}

void Scheduler::Play(Node& node, Playback playback, Callback on_end) {
  playback.length += Respite(playback.length);
  playback.on_end = std::move(on_end);
  Prepare(node, std::move(playback));
  SetPlaying(node, true);
}

// A sequence that starts or stops playing starts or stops moving its object with time.
void Scheduler::SetPlaying(Node& node, bool playing) {
  Unsettle();
  if (node.playback.sequence) Touch();
  node.playback.parked = false;
  node.playback.position.SetRunning(playing, TimeOf(node));
  Watch(node);
}

void Scheduler::Stop(Node& node) {
  TakeSubtitleAway(node);
  node.playback.on_end = {};
  SetPlaying(node, false);
}

void Scheduler::Watch(Node& node) {
  Unsettle();
  if (node.watched || !HasWork(node)) return;
  node.watched = true;
  watched_.push_back(&node);
}

void Scheduler::Forget(Node& node) {
  Unsettle();
  TakeSubtitleAway(node);
  if (std::exchange(node.watched, false)) std::erase(watched_, &node);
}

void Scheduler::Clear() {
  Unsettle();
  for (Node* node : std::exchange(watched_, {})) node->watched = false;
  silenced_videos_.clear();
}

// The message waits for the next round: no game code runs inside a change of the scene.
void Scheduler::TakeSubtitleAway(Node& node) {
  if (!node.playback.ShowsSubtitle()) return;
  Unsettle();
  node.playback.cues_passed = node.playback.sequence->cues.size();
  silenced_videos_.push_back(node.name);
}

void Scheduler::Touch() { engine_.scene.graph().Touch(); }

double Scheduler::Respite(double length) const {
  return length <= INSTANT && ends_at_this_moment_ > MAX_ENDS_AT_ONE_MOMENT ? RESPITE : 0;
}

}  // namespace host
