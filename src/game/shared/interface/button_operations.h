// What the game asks of the buttons of the heads-up display, the close-up frame and the input lock.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class ButtonOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
