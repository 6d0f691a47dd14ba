// Whatever a frame can show, as something that can be painted at any size.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "desktop/image.h"
#include "host/draw_list.h"

namespace desktop {

class Fonts;

// It refers to what it was made from, and must not outlive that.
struct Artwork {
  std::string key;  // Equal for artworks that look the same.
  host::Vec2 size;  // In stage units, before its object is scaled.
  std::function<Image(Size)> paint;
  std::string_view svg{};  // Its file, if it is nothing but an SVG: that can be painted without the fonts.
  // Nothing in it is sharp, so that it looks the same sampled at the nearest pixel, which SDL turns several times
  // faster.
  bool soft = false;
};

// Around a text's box, for its shadow.
inline constexpr double TEXT_MARGIN = 2;

// `pixels_per_unit` is how large it is shown, which decides whether it is soft.
Artwork PictureArtwork(const host::Picture& picture, host::Vec2 size, Fonts& fonts, double pixels_per_unit = 1);
Artwork FrameArtwork(const host::DrawFrame& frame, Fonts& fonts);
Artwork TextArtwork(const host::DrawText& text, Fonts& fonts);

}  // namespace desktop
