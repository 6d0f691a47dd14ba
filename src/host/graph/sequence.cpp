/*
 * Works out how many frames a sequence takes and, for a given progress, its pose and tag
 * positions. PoseAt blends the two end poses, then lays the motion over the blend. Nothing is kept
 * between calls, so frames can be asked for in any order.
 */
#include "host/graph/sequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/graph/spatial.h"

namespace host {
namespace {

constexpr double FRAME_RATE = 30;
constexpr double MAX_FRAMES = 500;
constexpr double FULL_TURN = 2 * std::numbers::pi;

constexpr double SHAKE_DISTANCE = 6;
constexpr double SHAKES_PER_SECOND = 7;
constexpr double BOB_HEIGHT = 10;
constexpr double SWING_ANGLE = 0.25;
constexpr double PULSE_GROWTH = 0.15;
constexpr double BLINK_DEPTH = 0.8;

}  // namespace

int Sequence::FrameCount() const {
  if (IsCounter()) return static_cast<int>(stills.size());
  // A time of 0.01 s rounds to 0 frames and is raised to 1.
  const double frames = std::max(std::round(time * FRAME_RATE), 1.0);
  // A video's one sequence has no name, and no limit.
  return static_cast<int>(name.empty() ? frames : std::min(frames, MAX_FRAMES));
}

Pose Sequence::PoseAt(double progress) const {
  Pose pose{Lerp(from.move, to.move, progress), std::lerp(from.turn, to.turn, progress),
            std::lerp(from.grow, to.grow, progress), std::lerp(from.fade, to.fade, progress)};
  // At the ends the blend stands alone; Spin would add a full turn at 1.
  if (progress <= 0 || progress >= 1) return pose;

  const double phase = FULL_TURN * progress;
  // Rises from 0 to 1 halfway and falls back, so Blink leaves 0.2 of the fade there.
  const double swell = (1 - std::cos(phase)) / 2;
  switch (motion) {
    // Rounding up keeps the swings whole, so the offset closes at zero: 0.5 s gives 3.5, hence 4.
    case Motion::Shake: pose.move.x += SHAKE_DISTANCE * std::sin(phase * std::ceil(time * SHAKES_PER_SECOND)); break;
    case Motion::Bob: pose.move.y -= BOB_HEIGHT * swell; break;
    case Motion::Swing: pose.turn += SWING_ANGLE * std::sin(phase); break;
    case Motion::Pulse: pose.grow *= 1 + PULSE_GROWTH * swell; break;
    case Motion::Spin: pose.turn += phase; break;
    case Motion::Blink: pose.fade *= 1 - BLINK_DEPTH * swell; break;
    case Motion::None: break;
  }
  return pose;
}

bool Sequence::Moves() const {
  return motion != Motion::None || from.move != to.move || from.turn != to.turn || from.grow != to.grow ||
         !tags.empty() || !end_picture.IsEmpty();
}

Vec2 Sequence::TagAt(const std::string& tag, double progress) const {
  // The first of several tags with the same name counts.
  const auto found = std::ranges::find(tags, tag, &Tag::name);
  return found == tags.end() ? Vec2{} : Lerp(found->from, found->to, progress);
}

}  // namespace host
