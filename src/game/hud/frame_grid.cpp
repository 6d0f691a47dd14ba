/*
 * Works out a frame's size from its content, then lays the frame out around its own centre. The
 * size from `GetParamsForGrid` can go to `FrameGridSet`, which may still raise it to fit the
 * slices.
 */
#include "game/hud/frame_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace casebook {
namespace {

struct Anchor {
  const char* suffix;
  host::Vec2 side;
};

constexpr Anchor ANCHORS[] = {{"_mid", {0, 0}},      {"_top", {0, -1}},     {"_bot", {0, 1}},
                              {"_lft", {-1, 0}},     {"_rgt", {1, 0}},      {"_lft_top", {-1, -1}},
                              {"_rgt_top", {1, -1}}, {"_lft_bot", {-1, 1}}, {"_rgt_bot", {1, 1}}};

// A fixed length overrides the rest. `max` is applied last and so beats `min`: content 100, border
// 20, `min` 150 and `max` 140 give 140.
double Fit(double content, double fixed, double border, double min, double max) {
  if (fixed > 0) return fixed;
  const double length = min > 0 ? std::max(content + border, min) : content + border;
  return max > 0 ? std::min(length, max) : length;
}

// The edges lie on whole pixels, so that the border stays sharp.
std::array<double, 4> Cuts(double length, double corner) {
  // Length 101 with corner 20 gives -50, -30, 30 and 50.
  const double edge = std::floor(length / 2);
  return {-edge, corner - edge, edge - corner, edge};
}

}  // namespace

host::Vec2 GetParamsForGrid(const GridBounds& bounds, host::Vec2 content) {
  return {Fit(content.x, bounds.fixed.x, bounds.border.x, bounds.min.x, bounds.max.x),
          Fit(content.y, bounds.fixed.y, bounds.border.y, bounds.min.y, bounds.max.y)};
}

host::Vec2 FrameGridSet(host::Scene& scene, const std::string& grid, host::Vec2 size, const GridSlices& slices) {
  // With less than two corners and the middle, the inner cuts could cross.
  const host::Vec2 least = slices.corner * 2 + slices.mid;
  size = {std::max(size.x, least.x), std::max(size.y, least.y)};

  std::array<host::Vec2, 16> vertices;
  auto vertex = vertices.begin();
  // Row by row from the top, four by four, which fills the 16 vertices exactly.
  for (const double y : Cuts(size.y, slices.corner.y)) {
    for (const double x : Cuts(size.x, slices.corner.x)) *vertex++ = {x, y};
  }
  scene["grd_" + grid].SetVertices(vertices).SetInputRect(host::Rect::Centred(size));

  for (const auto& [suffix, side] : ANCHORS) {
    const host::Object anchor = scene["pnt_" + grid + suffix];
    if (anchor.Exists()) anchor.SetPosition({side.x * size.x / 2, side.y * size.y / 2});
  }
  return size;
}

}  // namespace casebook
