/*
 * Joins prefix, stem and part with underscores into object names, and puts a number after a name
 * behind a chosen separator.
 */
#include "game/kit/part_names.h"

namespace casebook {

std::string PartNames::Part(std::string_view prefix, std::string_view part) const {
  return std::string(prefix) + "_" + stem_ + "_" + std::string(part);
}

std::string PartNames::Numbered(std::string_view prefix, int number, std::string_view separator) {
  return std::string(prefix) + std::string(separator) + std::to_string(number);
}

}  // namespace casebook
