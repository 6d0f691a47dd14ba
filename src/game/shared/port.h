// The touch adaptations.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Port : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
