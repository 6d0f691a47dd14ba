// Arithmetic on transforms and on the outlines that they give to rectangles.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "host/geometry.h"

namespace host {

// A convex outline, corner by corner around it.
using Quad = std::array<Vec2, 4>;

constexpr Vec2 Lerp(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }
inline double Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Scales, then turns counter-clockwise, then moves. Both are inline: the painter and the pointer place every object
// with them, in every frame.
inline Transform Placement(Vec2 position, double angle, Vec2 scale) {
  if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}
// `inner` first, then `outer`.
constexpr Transform operator*(const Transform& outer, const Transform& inner) {
  const auto turn = [&](Vec2 v) { return outer.x_axis * v.x + outer.y_axis * v.y; };
  return {turn(inner.x_axis), turn(inner.y_axis), outer.Apply(inner.origin)};
}
// Nothing when the transform flattens the plane, as a scale of 0 does.
std::optional<Vec2> Unapply(const Transform& transform, Vec2 point);

constexpr bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }
Rect Intersection(const Rect& a, const Rect& b);
Rect Bounds(std::span<const Vec2> points);
Quad Outline(const Rect& rect, const Transform& transform);
bool IsFlat(const Quad& quad);
// Outlines that only touch do not overlap, nor does a flat one overlap anything.
bool Overlap(const Quad& a, const Quad& b);

}  // namespace host
