// The error for a command that could not be carried out, or an expectation that was not met.
#pragma once

#include <stdexcept>

namespace playtest {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace playtest
