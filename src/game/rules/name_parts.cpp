/*
 * Splits a name at its underscores and joins it again: "a__b" gives "a", "" and "b", and an empty
 * name gives one empty part.
 */
#include "game/rules/name_parts.h"

namespace casebook {

std::vector<std::string> Parser(const std::string& name) {
  std::vector<std::string> parts(1);
  for (const char letter : name) {
    if (letter == '_') {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

std::string Expose(const std::vector<std::string>& parts) {
  std::string name;
  // Compares addresses, so a later part with the first one's text still gets its underscore.
  for (const std::string& part : parts) name += (&part == &parts.front() ? "" : "_") + part;
  return name;
}

}  // namespace casebook
