// Takes the player from room to room, through black.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class RoomSwitcher : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
