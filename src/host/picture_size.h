// Reads a picture's size from the head of its file, without decoding it.
#pragma once

#include <optional>
#include <string>

#include "host/geometry.h"

namespace host {

// Of a PNG or an SVG; nothing when the file is neither.
std::optional<Vec2> ReadPictureSize(const std::string& file);

}  // namespace host
