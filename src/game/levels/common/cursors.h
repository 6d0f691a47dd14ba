// The cursor's shapes.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Cursors : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
