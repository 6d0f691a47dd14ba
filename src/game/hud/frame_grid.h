// The layout of a nine-slice frame around its content.
#pragma once

#include <string>

#include "host/scene.h"

namespace casebook {

// The slices of a frame's picture. `corner` is the same as in the scene file.
struct GridSlices {
  host::Vec2 corner;
  host::Vec2 mid{1, 1};
};

// How a frame's size follows its content. A 0 in `fixed`, `min` or `max` sets no rule.
struct GridBounds {
  host::Vec2 fixed;
  host::Vec2 border;
  host::Vec2 min;
  host::Vec2 max;
};

host::Vec2 GetParamsForGrid(const GridBounds& bounds, host::Vec2 content);

// Centres "grd_<grid>" on its parent, and moves those of the anchors "pnt_<grid>_mid", "_top", "_bot", "_lft", "_rgt",
// "_lft_top", "_rgt_top", "_lft_bot" and "_rgt_bot" that exist. Gives the size, which is at least that of the slices.
host::Vec2 FrameGridSet(host::Scene& scene, const std::string& grid, host::Vec2 size, const GridSlices& slices);

}  // namespace casebook
