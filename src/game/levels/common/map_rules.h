// The visited and locked rooms of the map, and its task lights.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class MapRules : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
