/*
 * Inverts transforms, intersects and bounds rectangles, and tests whether two convex outlines
 * overlap, mostly by the signs and sizes of cross products. Overlap discards flat outlines first,
 * then looks for a dividing line along the sides of either one.
 */
#include "host/graph/spatial.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr double FLAT_AREA = 1e-12;

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether a line along one of the sides of `a` runs between the two outlines.
bool IsSeparatedBySideOf(const Quad& a, const Quad& b) {
  // The cross product with a side grows with the distance from it, so each outline casts a range
  // of values; ranges that do not overlap mean a gap. The side's length scales both alike and
  // needs no dividing out.
  const auto parts = [&](Vec2 side) {
    const auto shadow = [side](const Quad& quad) {
      return std::minmax({Cross(side, quad[0]), Cross(side, quad[1]), Cross(side, quad[2]), Cross(side, quad[3])});
    };
    const auto [a_low, a_high] = shadow(a);
    const auto [b_low, b_high] = shadow(b);
    return a_high <= b_low || b_high <= a_low;
  };
  return parts(a[1] - a[0]) || parts(a[2] - a[1]) || parts(a[3] - a[2]) || parts(a[0] - a[3]);
}

}  // namespace

std::optional<Vec2> Unapply(const Transform& transform, Vec2 point) {
  const double area = Cross(transform.x_axis, transform.y_axis);
  if (std::abs(area) < FLAT_AREA) return std::nullopt;
  const Vec2 moved = point - transform.origin;
  // Solves for the shares of the two axes that add up to `moved`: axes (2, 0) and (0, 4) with (6,
  // 8) give 24 / 8 = 3 and 16 / 8 = 2.
  return Vec2{Cross(moved, transform.y_axis) / area, Cross(transform.x_axis, moved) / area};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  // Rectangles that lie apart get a size of 0, not a negative one.
  return {left, top, std::max(0.0, std::min(a.x + a.width, b.x + b.width) - left),
          std::max(0.0, std::min(a.y + a.height, b.y + b.height) - top)};
}

Rect Bounds(std::span<const Vec2> points) {
  // There must be at least one point.
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Quad Outline(const Rect& rect, const Transform& transform) {
  const double right = rect.x + rect.width;
  const double bottom = rect.y + rect.height;
  return {transform.Apply({rect.x, rect.y}), transform.Apply({right, rect.y}), transform.Apply({right, bottom}),
          transform.Apply({rect.x, bottom})};
}

// One corner is enough for a parallelogram, which is what Outline makes.
bool IsFlat(const Quad& quad) { return std::abs(Cross(quad[1] - quad[0], quad[3] - quad[0])) < FLAT_AREA; }

bool Overlap(const Quad& a, const Quad& b) {
  return !IsFlat(a) && !IsFlat(b) && !IsSeparatedBySideOf(a, b) && !IsSeparatedBySideOf(b, a);
}

}  // namespace host
