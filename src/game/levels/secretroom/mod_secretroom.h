// The level of the timed hunt through the four secret rooms. The hunt's rules are `SecretHunt`.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/level.h"
#include "game/framework/tutorial_record.h"

namespace casebook::secretroom {

// The pages of the hunt's tutorial, where they stand and what they point at.
std::map<std::string, TutorialPage> TutorialPages();

class SecretRoomLevel : public LevelModule {
 public:
  SecretRoomLevel(Hub& hub, std::vector<ModuleRow> menu_rooms) : LevelModule(hub), menu_rooms_(std::move(menu_rooms)) {}

  void Start(const StartParameter& param) override;

 private:
  std::vector<ModuleRow> menu_rooms_;
};

}  // namespace casebook::secretroom
