// Reads a picture's size from the head of its file, without decoding it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/geometry.h"

namespace host {

// Of a PNG or an SVG; nothing when the file is neither.
std::optional<Vec2> ReadPictureSize(const std::string& file);

// The size of a PNG whose every chunk is there and sound, from its header to its end; nothing for any other bytes.
std::optional<Vec2> WholePngSize(std::string_view bytes);

}  // namespace host
