// Where the stage lies in a window: as large as fits, in the middle, with black bars around it.
#pragma once

#include <algorithm>

#include "desktop/image.h"
#include "host/geometry.h"

namespace desktop {

class Viewport {
 public:
  Viewport(Size window, double stage_width)
      : centre_{window.width / 2.0, window.height / 2.0},
        stage_size_{stage_width, host::STAGE_HEIGHT},
        // The stage's width is rounded, which must not cost a row of pixels.
        scale_(std::min((window.width + 1) / stage_width, window.height / host::STAGE_HEIGHT)) {}

  double scale() const { return scale_; }
  host::Vec2 ToWindow(host::Vec2 stage_point) const { return centre_ + (stage_point - host::STAGE_CENTRE) * scale_; }
  host::Vec2 ToStage(host::Vec2 pixel) const { return host::STAGE_CENTRE + (pixel - centre_) * (1 / scale_); }

  // What is shown, in stage coordinates.
  host::Rect Stage() const { return {host::STAGE_CENTRE.x - stage_size_.x / 2, 0, stage_size_.x, stage_size_.y}; }

 private:
  host::Vec2 centre_;
  host::Vec2 stage_size_;
  double scale_;
};

}  // namespace desktop
