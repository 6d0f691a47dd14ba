/*
 * Looks up rooms by a linear scan and exits by module key.
 */
#include "game/framework/level.h"

#include <algorithm>

namespace casebook {

bool LevelDescription::HasRoom(const std::string& name) const {
  return std::ranges::find(rooms, name, &ModuleRow::name) != rooms.end();
}

std::string LevelDescription::ExitRoom(const std::string& module) const {
  const auto relation = relations.find(module);
  // An unknown module and an empty exitroom look alike to the caller.
  return relation == relations.end() ? std::string() : relation->second.exitroom;
}

}  // namespace casebook
