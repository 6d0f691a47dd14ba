// Opens and closes the items that have a close-up of their own.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class DeployInventory : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
