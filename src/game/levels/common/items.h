// The input lock, the drop test and what goes with using an item.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Items : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
