// The error for a data file that cannot be used.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class DataError : public std::runtime_error {
 public:
  // `where` is "file:line", or the file alone.
  DataError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

}  // namespace host
