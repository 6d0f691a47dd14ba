// Which events are done or started.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Progress : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
