// The stack of open close-ups.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class SubroomStack : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
