// The stage's virtual time. It ends tracks, timers and sequences at their exact moments, in due order.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/graph/node.h"

namespace host {

class Engine;

// It knows only the objects that have something under way: those that are awake and play, and those that have tracks,
// which move them while they are awake.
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

  // An object that has tracks, with what a frame needs to move it: a copy of its clock and of the courses of its
  // tracks. A frame moves what moves from this list alone, which lies together, rather than from every object that is
  // watched: of each object it reads only the first line, which it sets, and the fetches of what lies ahead read
  // nothing of the objects. The copies are kept in step with the objects. An object with more tracks than a mover
  // holds is moved by its own. A mover begins a cache line, and what a frame reads of one whose first track is a
  // course of a few keys lies on its first two, or three for a pair: the object, its clock, whether the pointer may
  // care for its moves, and that course.
  struct alignas(64) Mover {
    static constexpr std::size_t COURSES = 2;
    // Found when first needed, and forgotten whenever the graph's revision moves on.
    enum class Reach : std::uint8_t { Unknown, Yes, No };

    Node* node;
    Clock clock;
    std::uint32_t course_count = 0;  // Of its tracks; when it has more than `COURSES`, they are not copied.
    Reach reach = Reach::Unknown;
    bool ends = false;  // Some track of it is no loop.
    std::array<Course, COURSES> courses;
    const Track* tracks = nullptr;  // Its own, for what only their ends need.
  };

  void RunUntil(double end);
  std::optional<Due> FindNext();
  std::optional<Due> Earliest() const;
  void Unsettle() { settled_ = false; }
  void MoveTo(double time);
  Callback Finish(const Due& due);
  void TakeSubtitleAway(Node& node);
  double Respite(double length) const;
  void Touch(const Node& node);  // Its sequence may move its picture, and its children, with time.
  void KeepTracks(Node& node);   // Whenever its tracks have changed.
  void LeaveTracks(Node& node);  // Once it has none, or is about to go.
  bool Reaches(Mover& mover);
  void SortIn(std::size_t index);
  void Swap(std::size_t one, std::size_t other);

  Engine& engine_;
  double now_ = 0;
  std::uint64_t next_order_ = 0;
  int ends_at_this_moment_ = 0;
  // Nothing is due at `now_`, and nothing that could change that has happened since it was found: input between two
  // frames need not look again. Whatever may start, stop or shift something comes through here, or the graph's
  // `Watch`, and unsettles it.
  bool settled_ = false;
  // While settled: when the next thing falls due, which stands as long as nothing unsettles it, since every clock
  // that runs keeps its pace with the stage's.
  double next_due_ = std::numeric_limits<double>::infinity();
  bool frame_waiters_ = false;  // Some watched object may wait for the next frame.
  std::vector<Node*> watched_;  // Awake, and playing what has more to come.
  // Those whose clocks run come first, and of them those that will end, which alone are asked when they fall due.
  std::vector<Mover> movers_;
  std::size_t ending_movers_ = 0;
  std::size_t running_movers_ = 0;
  std::uint64_t reach_revision_ = std::numeric_limits<std::uint64_t>::max();  // Of the graph, for the movers' reach.
  std::unordered_map<const Node*, std::size_t> mover_of_;                     // Its place in the list.
  std::vector<std::string> silenced_videos_;  // Cut short while their subtitle line showed.
};

}  // namespace host
