// The videos that the touch adaptations enlarge, and the gates that they light.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace casebook {

struct HalfSizeVideo {
  std::string_view place;  // Without its prefix; a level's inventory goes by its whole name.
  std::string_view video;
  bool full_screen = false;  // Stands in its scene at the scale 1.333, and not 1.
};
std::span<const HalfSizeVideo> HalfSizeVideos();

struct GateLight {
  std::string_view place;
  std::string_view target;  // Without its prefix.
  bool lit = false;         // From the start; the story lights the other rooms' gates as it opens them.

  std::string Gate() const;
  std::string Highlight() const { return Gate() + "_focus"; }
};
std::span<const GateLight> GetCurListGates(const std::string& chapter);

}  // namespace casebook
