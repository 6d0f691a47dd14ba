/*
 * Passes the map calls of the interface on to the StoryMap widget; where there is none, they do
 * nothing and IsInMap answers false.
 */
#include "game/hud/map_operations.h"

#include "game/hud/mod_interface.h"
#include "game/interface/int_map.h"

namespace casebook {

// A line said in the room would stand over the map, long after it was said.
void MapOperations::MapShow() {
  auto* map = cmn.interface.Find<StoryMap>();
  // Without a map to open, the hint dialog and the line on screen are left as they are.
  if (!map) return;
  map->Show();
  cmn.interface.DialogHintHide();
  cmn.interface.BBTHide();
}

void MapOperations::MapClose() {
  if (auto* map = cmn.interface.Find<StoryMap>()) map->Close();
}

bool MapOperations::IsInMap() const {
  const auto* map = cmn.interface.Find<StoryMap>();
  return map && map->is_in_map();
}

void MapOperations::VisitMapRoom(const std::string& key) {
  if (auto* map = cmn.interface.Find<StoryMap>()) map->VisitMapRoom(key);
}

void MapOperations::LockMapRoom(const std::string& key, bool locked) {
  // The room is given by its key alone; which screen it lies on is left to the map.
  if (auto* map = cmn.interface.Find<StoryMap>()) map->LockMapRoom(key, locked);
}

void MapOperations::ActiveTaskRoom(const std::string& key, bool active) {
  if (auto* map = cmn.interface.Find<StoryMap>()) map->ActiveTaskRoom(key, active);
}

}  // namespace casebook
