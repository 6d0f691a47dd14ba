// The menu's load, its start-up checks and what its buttons do.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class MenuFlow : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
