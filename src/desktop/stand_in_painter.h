// Paints the stand-in for a picture that has no file.
#pragma once

#include "desktop/image.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts;

// `size` is in stage units, and `scale` is the number of pixels to each.
Image PaintStandIn(const host::StandIn& stand_in, host::Vec2 size, double scale, Fonts& fonts);

// A bare rectangle is one flat colour, which can be filled in without painting anything.
bool IsFlat(const host::StandIn& stand_in);

}  // namespace desktop
