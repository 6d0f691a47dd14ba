// What a sprite animation or a video shows from its first frame to its last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/graph/picture_ref.h"

namespace host {

// How a sequence displaces the object's own picture.
struct Pose {
  Vec2 move;
  double turn = 0;
  double grow = 1;
  double fade = 1;
};

// Wherever a `progress` is asked for, it runs from 0 at the first frame to 1 at the last.
struct Sequence {
  enum class Motion { None, Shake, Bob, Swing, Pulse, Spin, Blink };
  struct Tag {
    std::string name;
    Vec2 from;
    Vec2 to;
  };
  // From `time` on the subtitle line is this one; an empty id takes it away.
  struct Cue {
    double time;
    std::string text_id;
  };

  static constexpr double DEFAULT_TIME = 1;

  bool IsCounter() const { return !stills.empty(); }
  int FrameCount() const;
  Pose PoseAt(double progress) const;
  // Whether the place, size or picture of the object, or of its children, change as the sequence plays.
  bool Moves() const;
  Vec2 TagAt(const std::string& tag, double progress) const;

  std::string name;
  double time = DEFAULT_TIME;
  bool loop = false;
  Motion motion = Motion::None;
  Pose from;
  Pose to;
  PictureRef picture;      // In place of the object's.
  PictureRef end_picture;  // For the second half.
  std::optional<Vec2> size;
  std::vector<PictureRef> stills;  // A counter's frames.
  std::vector<Tag> tags;
  std::vector<Cue> cues;  // In the order of time.
};

}  // namespace host
