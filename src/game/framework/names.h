// Object and event names: a kind prefix, an underscore and the rest.
#pragma once

#include <string>

namespace casebook {

// "spr_pier_ladder" gives "pier_ladder"; a name without an underscore gives "".
inline std::string GetObjectName(const std::string& object) {
  const auto underscore = object.find('_');
  return underscore == std::string::npos ? std::string() : object.substr(underscore + 1);
}

// "spr_pier_ladder" gives "spr"; a name without an underscore gives "".
inline std::string GetObjectPrefix(const std::string& object) {
  const auto underscore = object.find('_');
  return underscore == std::string::npos ? std::string() : object.substr(0, underscore);
}

// The group under the level layer to which modules attach their timers.
inline const std::string TIMER_HOLDER = "cmn_timers";

}  // namespace casebook
