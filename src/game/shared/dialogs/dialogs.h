// The system dialog windows.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Dialogs : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
