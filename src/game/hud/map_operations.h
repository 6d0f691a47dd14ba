// What the game asks of the map. A room's key is its name without the prefix; one that the map lacks is ignored.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class MapOperations : public Service {
 public:
  using Service::Service;

  // Also closes the teleport dialog.
  void MapShow();
  void MapClose();
  bool IsInMap() const;

  // The player is there now.
  void VisitMapRoom(const std::string& key);
  void LockMapRoom(const std::string& key, bool locked);
  void ActiveTaskRoom(const std::string& key, bool active);
};

}  // namespace casebook
