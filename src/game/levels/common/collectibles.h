// The two series of collectible items.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Collectibles : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
