// Cut-scene videos.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Videos : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
