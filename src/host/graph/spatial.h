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

// Scales, then turns counter-clockwise, then moves.
Transform Placement(Vec2 position, double angle, Vec2 scale);
// `inner` first, then `outer`.
Transform operator*(const Transform& outer, const Transform& inner);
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
