#include "game/kit/part_names.h"

namespace casebook {

std::string PartNames::Part(std::string_view prefix, std::string_view part) const {
  return std::string(prefix) + "_" + stem_ + "_" + std::string(part);
}

std::string PartNames::Numbered(const std::string& name, int number) { return name + "_" + std::to_string(number); }

}  // namespace casebook
