// An object's name as the list of the parts between its underscores.
#pragma once

#include <string>
#include <vector>

namespace casebook {

// Empty parts are kept, so that `Expose` gives the name again.
std::vector<std::string> Parser(const std::string& name);
std::string Expose(const std::vector<std::string>& parts);

}  // namespace casebook
