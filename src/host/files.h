// Reads a file whole.
#pragma once

#include <optional>
#include <string>

namespace host {

// Nothing when it is no regular file, or cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace host
