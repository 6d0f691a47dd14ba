// The audio channels.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Audio : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
