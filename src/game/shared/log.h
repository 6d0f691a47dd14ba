// The levelled debug log.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Log : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
