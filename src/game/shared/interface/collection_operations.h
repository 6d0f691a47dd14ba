// What the game asks of the achievement toast, the counters and the secret-room widgets.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class CollectionOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
