// What every hidden-object scene needs of the rules.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class HiddenObjects : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
