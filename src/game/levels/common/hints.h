// The hint entries, and what the hint button shows.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Hints : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
