// What the game asks of the inventory bar, the item close-up and the panels of the hidden-object scenes.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class PanelOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
