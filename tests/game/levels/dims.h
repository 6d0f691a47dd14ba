// Whether a dim, the shade laid over the whole window to set apart what comes up on it, leaves everything else of its
// layer beneath it: what the dim presents is drawn above it, and nothing of the scene it dims.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/object.h"
#include "host/scene.h"

namespace casebook {

namespace dims_detail {

// An object that is drawn, as the painter walks the stage: parents before children, siblings by depth and then in the
// order of attaching.
struct Painted {
  std::string name;
  std::string layer;
  bool whole_window = false;  // A dim, or a curtain such as a film's backdrop, which hides all beneath it.
  bool dim = false;
};

inline constexpr const char* SHADE = "assets/interface/resources/frames/shade";

inline void Walk(const std::function<host::Object(const std::string&)>& object, const std::string& name,
                 const std::string& layer, double window_width, std::vector<Painted>& painted) {
  const host::Object here = object(name);
  if (!here.Visible() || here.Alpha() <= 0 || here.Scale().x == 0 || here.Scale().y == 0) return;
  const host::Kind kind = here.GetKind();
  if (kind != host::Kind::Group && kind != host::Kind::Area && kind != host::Kind::Timer) {
    const host::Vec2 size{here.DrawnSize().x * here.Scale().x, here.DrawnSize().y * here.Scale().y};
    const bool whole_window = size.x >= window_width && size.y >= host::STAGE_HEIGHT;
    const bool see_through = here.Alpha() < 1 || here.Res() == SHADE;
    painted.push_back({name, layer, whole_window, whole_window && see_through});
  }
  std::vector<std::string> children = here.Children();
  std::ranges::stable_sort(children, {}, [&](const std::string& child) { return object(child).Depth(); });
  for (const std::string& child : children) Walk(object, child, layer, window_width, painted);
}

inline bool Within(const std::function<host::Object(const std::string&)>& object, const std::string& name,
                   const std::string& group) {
  for (std::string above = name; !above.empty(); above = object(above).Parent()) {
    if (above == group) return true;
  }
  return false;
}

}  // namespace dims_detail

// Each shown dim presents what its own group holds above it: a close-up's black the close-ups, a window's backdrop
// the windows, a card's shade the card; and a dim or a curtain above it, its own group over both. The layers above
// its own, as the heads-up display over the room, are not dimmed by design, nor is the narration bar, which stands
// over every card; whatever else of its layer is drawn above it escapes it. `object` gives an object by its name.
// Gives each escape as "<object> above <dim>".
inline std::vector<std::string> BrightAboveADim(const std::function<host::Object(const std::string&)>& object,
                                                double window_width) {
  std::vector<dims_detail::Painted> painted;
  for (const std::string& layer :
       {host::LEVEL_LAYER, host::OUTER_INTERFACE_LAYER, host::TRANSPORTER_LAYER, host::APPLICATION_LAYER}) {
    dims_detail::Walk(object, layer, layer, window_width, painted);
  }
  std::vector<std::string> escapes;
  for (auto dim = painted.begin(); dim != painted.end(); ++dim) {
    if (!dim->dim) continue;
    std::vector<std::string> presented{object(dim->name).Parent(), "int_blackbartext"};
    for (auto above = dim + 1; above != painted.end() && above->layer == dim->layer; ++above) {
      if (above->whole_window) presented.push_back(object(above->name).Parent());
      const bool shown = std::ranges::any_of(
          presented, [&](const std::string& group) { return dims_detail::Within(object, above->name, group); });
      if (!shown) escapes.push_back(above->name + " above " + dim->name);
    }
  }
  return escapes;
}

inline void ExpectNothingBrightAboveADim(const std::function<host::Object(const std::string&)>& object,
                                         double window_width) {
  EXPECT_THAT(BrightAboveADim(object, window_width), testing::IsEmpty()) << "drawn bright above a dim";
}

}  // namespace casebook
