// What the game asks of the map.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class MapOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
