// Whether a dimming that is drawn darkens the whole window. A dimming is a plain rectangle at least as large as the
// wide stage; one that moves or shrinks with what it lies under leaves a bright band at the window's edge.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/draw_list.h"

namespace casebook {

inline void ExpectDimmingsCoverTheWindow(const host::DrawList& list, const std::string& when) {
  const double left = host::STAGE_CENTRE.x - list.stage_width / 2;
  const double right = host::STAGE_CENTRE.x + list.stage_width / 2;
  for (const host::DrawItem& item : list.items) {
    const auto* drawn = std::get_if<host::DrawPicture>(&item.what);
    if (drawn == nullptr || item.alpha <= 0) continue;
    const host::Picture& picture = *drawn->picture;
    const bool dimming = picture.file.empty() && picture.stand_in.shape == host::StandIn::Shape::Rect &&
                         picture.stand_in.emoji.empty() && picture.size.x >= host::WIDE_STAGE_WIDTH &&
                         picture.size.y >= host::STAGE_HEIGHT;
    if (!dimming) continue;
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    for (const host::Vec2 corner : drawn->corners) {
      const host::Vec2 at = item.to_stage.Apply(corner);
      min_x = std::min(min_x, at.x), max_x = std::max(max_x, at.x);
      min_y = std::min(min_y, at.y), max_y = std::max(max_y, at.y);
    }
    constexpr double SLACK = 0.5;
    EXPECT_TRUE(min_x <= left + SLACK && max_x >= right - SLACK && min_y <= SLACK &&
                max_y >= host::STAGE_HEIGHT - SLACK)
        << picture.path << " " << when << " darkens only x " << min_x << " to " << max_x << ", y " << min_y << " to "
        << max_y;
  }
}

}  // namespace casebook
