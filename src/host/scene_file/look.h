// The attributes that say what an object or a sequence shows.
#pragma once

#include <optional>
#include <string>

#include "host/draw_list.h"
#include "host/graph/picture_ref.h"
#include "host/scene_file/element.h"

namespace host {

struct Look {
  static Look Read(Element& element);

  // Declares the stand-in, if there is one, for `res` or else for `default_path`. With neither, as for an object
  // without a name, no file can ever take its place.
  PictureRef Declare(Assets& assets, const std::string& default_path) const;
  // The stand-in alone, or a blank one at that size, to make a variant of.
  Look Variant() const { return {std::nullopt, stand_in.value_or(StandIn{}), size}; }

  std::optional<std::string> res;
  std::optional<StandIn> stand_in;
  std::optional<Vec2> size;
};

}  // namespace host
