// The info, reset and skip buttons of the puzzle on screen.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Minigames : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
