// The level of the timed hunt through the four secret rooms. The hunt's rules are `SecretHunt`.
#pragma once

#include <utility>
#include <vector>

#include "game/framework/level.h"

namespace casebook::secretroom {

class SecretRoomLevel : public LevelModule {
 public:
  SecretRoomLevel(Hub& hub, std::vector<ModuleRow> menu_rooms) : LevelModule(hub), menu_rooms_(std::move(menu_rooms)) {}

  void Start(const StartParameter& param) override;

 private:
  std::vector<ModuleRow> menu_rooms_;
};

}  // namespace casebook::secretroom
