// The stage's virtual time. It ends tracks, timers and sequences at their exact moments, in due order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/graph/node.h"

namespace host {

class Engine;

// It knows only the objects that are awake and have something under way.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}

  double Now() const { return now_; }
  double TimeOf(const Node& node) const { return node.clock.Read(now_); }

  void Advance(double seconds);  // One frame.
  void RunDue();                 // Lets no time pass.
  // How long until the next end, cue or timer falls due: 0 when one waits for the next frame, infinity when none is
  // coming.
  double TimeToNextEvent() const;

  void StartTrack(Node& node, Track track, Callback on_end);
  void StopTrack(Node& node, Property property);

  // Puts a timer, sequence or video in the place of the object's present one, whose callback is dropped.
  void Prepare(Node& node, Playback playback);
  void Play(Node& node, Playback playback, Callback on_end);
  void SetPlaying(Node& node, bool playing);
  void Stop(Node& node);  // Where it stands, and without its callback.

  void Watch(Node& node);   // It may have something under way now.
  void Forget(Node& node);  // It is about to go.
  void Clear();

 private:
  // The next thing to happen: the end of a track or, without one, the next cue or the end of the playback.
  struct Due {
    double time;
    Node* node;
    const Track* track;
  };

  void RunUntil(double end);
  std::optional<Due> FindNext();
  std::optional<Due> Earliest() const;
  void Unsettle() { settled_ = false; }
  void MoveTo(double time);
  Callback Finish(const Due& due);
  void TakeSubtitleAway(Node& node);
  double Respite(double length) const;
  void Touch();

  Engine& engine_;
  double now_ = 0;
  std::uint64_t next_order_ = 0;
  int ends_at_this_moment_ = 0;
  // Nothing is due at `now_`, and nothing that could change that has happened since it was found: input between two
  // frames need not look again. Whatever may start, stop or shift something comes through here, or the graph's
  // `Watch`, and unsettles it.
  bool settled_ = false;
  std::vector<Node*> watched_;
  std::vector<std::string> silenced_videos_;  // Cut short while their subtitle line showed.
};

}  // namespace host
