// What the story tells the map. A room's key is its name without the prefix.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class MapRules : public Service {
 public:
  using Service::Service;

  void VisitMapRoom(const std::string& key);
  void LockMapRoom(const std::string& key, bool locked);
  void ButtonMap_Click();
  void MapLeave() {}

 private:
  void UpdateTaskLights();
};

}  // namespace casebook
