#include "host/graph/scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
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

// Whether its timer, sequence or video has something to come; its tracks are the movers' business.
bool PlaysOn(const Node& node) {
  const Playback& playback = node.playback;
  return node.clock.IsRunning() && playback.IsPlaying() && (!playback.endless || playback.NextCue());
}

// A frame visits the objects that move, which lie apart and in no cache, and moving one takes long enough for the
// first line of the next ones, which the move writes, to be fetched meanwhile: so many at once from the start.
constexpr std::size_t AHEAD = 8;

}  // namespace

void Scheduler::Advance(double seconds) {
  // Whatever has come to wait since has been watched again, and is found then.
  if (std::exchange(frame_waiters_, false)) {
    for (Node* node : watched_) {
      Playback& playback = node->playback;
      if (playback.IsPlaying() && playback.waits_for_frame && node->clock.IsRunning()) {
        playback.waits_for_frame = false;
        playback.position.Set(playback.length, TimeOf(*node));
        Unsettle();
        if (playback.sequence) Touch(*node);
      }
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
    if (settled_ && next_due_ > end + INSTANT) return;
    const std::optional<Due> due = FindNext();
    if (!due || due->time > end + INSTANT) {
      settled_ = end >= now_;
      next_due_ = due ? due->time : std::numeric_limits<double>::infinity();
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
    if (PlaysOn(*node)) return false;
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
  for (const Mover& mover : std::span(movers_.data(), ending_movers_)) {
    const double time = mover.clock.Read(now_);
    for (std::size_t index = 0; index < mover.course_count; ++index) {
      const Track* track = mover.tracks + index;
      const Course& course = mover.course_count <= Mover::COURSES ? mover.courses[index] : *track;
      if (!course.loop) offer(course.start + course.Length() - time, track->order, mover.node, track);
    }
  }
  for (Node* node : watched_) {
    if (const auto time_left = node->playback.TimeToEvent(TimeOf(*node))) {
      offer(*time_left, node->playback.order, node, nullptr);
    }
  }
  return next;
}

// Only an object whose clock runs moves with time: no other is visited.
void Scheduler::MoveTo(double time) {
  if (time <= now_) return;
  now_ = time;
  ends_at_this_moment_ = 0;
  Scene::Graph& graph = engine_.scene.graph();
  const bool reach_lapsed = std::exchange(reach_revision_, graph.Revision()) != graph.Revision();
  const std::size_t count = running_movers_;
  for (std::size_t next = 0; next < std::min(AHEAD, count); ++next) __builtin_prefetch(movers_[next].node, 1);
  for (std::size_t next = 0; next < count; ++next) {
    if (next + AHEAD < count) __builtin_prefetch(movers_[next + AHEAD].node, 1);
    Mover& mover = movers_[next];
    if (reach_lapsed) mover.reach = Mover::Reach::Unknown;
    Node& node = *mover.node;
    const double time = mover.clock.Read(now_);
    bool moved = false;
    const auto drive = [&](const Course& course) {
      course.Drive(time - course.start,
                   [&](Property property, double value) { moved |= node.Set(property, value, now_); });
      if (course.property == Property::Frame) Watch(node);  // Its sequence may have come to its end, or play again.
    };
    if (mover.course_count <= Mover::COURSES) {
      for (const Course& course : std::span(mover.courses.data(), mover.course_count)) drive(course);
    } else {
      for (const Track& track : node.tracks) drive(track);
    }
    if (moved && Reaches(mover)) graph.LogMove(node);
  }
}

bool Scheduler::Reaches(Mover& mover) {
  if (mover.reach == Mover::Reach::Unknown) {
    mover.reach = engine_.scene.graph().Reaches(*mover.node) ? Mover::Reach::Yes : Mover::Reach::No;
  }
  return mover.reach == Mover::Reach::Yes;
}

// A track's last value was set when time got here. Setting it again would undo what an earlier callback of this
// moment did.
Callback Scheduler::Finish(const Due& due) {
  Node& node = *due.node;
  if (due.track) {
    const auto track = node.tracks.begin() + (due.track - node.tracks.data());
    Callback on_end = std::move(track->on_end);
    node.tracks.erase(track);
    node.tracks.empty() ? LeaveTracks(node) : KeepTracks(node);
    return on_end;
  }
  Playback& playback = node.playback;
  if (const Sequence::Cue* cue = playback.NextCue()) {
    ++playback.cues_passed;
    return [this, message = Subtitle{node.name, cue->text_id}] { engine_.bus.Send(message); };
  }
  if (playback.sequence) Touch(node);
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
  KeepTracks(node);
  Watch(node);
}

void Scheduler::StopTrack(Node& node, Property property) {
  Unsettle();
  // Half of a pair goes on alone.
  for (Track& track : node.tracks) {
    if (track.Second()) track.Drop(property);
  }
  const bool had_tracks = !node.tracks.empty();
  std::erase_if(node.tracks, [property](const Track& track) { return !track.Second() && track.property == property; });
  if (had_tracks) node.tracks.empty() ? LeaveTracks(node) : KeepTracks(node);
}

void Scheduler::Prepare(Node& node, Playback playback) {
  Unsettle();
  TakeSubtitleAway(node);
  if (node.playback.sequence || playback.sequence) Touch(node);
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
  if (node.playback.sequence) Touch(node);
  node.playback.parked = false;
  node.playback.position.SetRunning(playing, TimeOf(node));
  Watch(node);
}

void Scheduler::Stop(Node& node) {
  TakeSubtitleAway(node);
  node.playback.on_end = {};
  SetPlaying(node, false);
}

// Whenever an object's clock may have started, stopped or been set, the object is watched again.
void Scheduler::Watch(Node& node) {
  Unsettle();
  frame_waiters_ = frame_waiters_ || node.playback.waits_for_frame;
  // Only what has tracks has a mover: the others are not looked up.
  if (const auto mover = node.tracks.empty() ? mover_of_.end() : mover_of_.find(&node); mover != mover_of_.end()) {
    movers_[mover->second].clock = node.clock;
    SortIn(mover->second);
  }
  if (node.watched || !PlaysOn(node)) return;
  node.watched = true;
  watched_.push_back(&node);
}

void Scheduler::Forget(Node& node) {
  Unsettle();
  TakeSubtitleAway(node);
  if (std::exchange(node.watched, false)) std::erase(watched_, &node);
  if (!node.tracks.empty()) LeaveTracks(node);
}

void Scheduler::Clear() {
  Unsettle();
  for (Node* node : std::exchange(watched_, {})) node->watched = false;
  movers_.clear();
  mover_of_.clear();
  ending_movers_ = 0;
  running_movers_ = 0;
  silenced_videos_.clear();
}

// The message waits for the next round: no game code runs inside a change of the scene.
void Scheduler::TakeSubtitleAway(Node& node) {
  if (!node.playback.ShowsSubtitle()) return;
  Unsettle();
  node.playback.cues_passed = node.playback.sequence->cues.size();
  silenced_videos_.push_back(node.name);
}

void Scheduler::Touch(const Node& node) { engine_.scene.graph().Changed(node); }

double Scheduler::Respite(double length) const {
  return length <= INSTANT && ends_at_this_moment_ > MAX_ENDS_AT_ONE_MOMENT ? RESPITE : 0;
}

void Scheduler::KeepTracks(Node& node) {
  // The course begins half way into the mover's first line: the values of a course of a few keys end within 96 bytes
  // of its beginning, which the track checks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(alignof(Mover) == 64 && offsetof(Mover, courses) == 32);
#pragma GCC diagnostic pop
  const auto [place, added] = mover_of_.try_emplace(&node, movers_.size());
  if (added) movers_.push_back({&node});
  Mover& mover = movers_[place->second];
  mover.clock = node.clock;
  mover.tracks = node.tracks.data();
  mover.course_count = static_cast<std::uint32_t>(node.tracks.size());
  mover.ends = !std::ranges::all_of(node.tracks, &Track::loop);
  if (mover.course_count <= Mover::COURSES) std::ranges::copy(node.tracks, mover.courses.begin());
  SortIn(place->second);
}

// The order of the others need not be kept.
void Scheduler::LeaveTracks(Node& node) {
  const auto place = mover_of_.find(&node);
  assert(place != mover_of_.end());
  std::size_t index = place->second;
  if (index < ending_movers_) {
    Swap(index, ending_movers_ - 1);
    index = --ending_movers_;
  }
  if (index < running_movers_) {
    Swap(index, running_movers_ - 1);
    index = --running_movers_;
  }
  Swap(index, movers_.size() - 1);
  mover_of_.erase(&node);
  movers_.pop_back();
}

// Puts the mover among the running ones that will end, those that run in loops alone, or those that stand, as its clock
// and its tracks are, crossing one border at a time.
void Scheduler::SortIn(std::size_t index) {
  const Mover& mover = movers_[index];
  const bool running = mover.clock.IsRunning();
  const bool ending = running && mover.ends;
  if (running && index >= running_movers_) {
    Swap(index, running_movers_);
    index = running_movers_++;
    movers_[index].reach = Mover::Reach::Unknown;  // The revision may have moved on while it stood.
  }
  if (ending && index >= ending_movers_) {
    Swap(index, ending_movers_);
    index = ending_movers_++;
  }
  if (!ending && index < ending_movers_) {
    Swap(index, --ending_movers_);
    index = ending_movers_;
  }
  if (!running && index < running_movers_) Swap(index, --running_movers_);
}

void Scheduler::Swap(std::size_t one, std::size_t other) {
  if (one == other) return;
  std::swap(movers_[one], movers_[other]);
  mover_of_[movers_[one].node] = one;
  mover_of_[movers_[other].node] = other;
}

}  // namespace host
