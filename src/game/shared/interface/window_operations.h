// What the game asks of the window stack and the other overlays.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class WindowOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
