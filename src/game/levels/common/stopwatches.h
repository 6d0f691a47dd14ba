// Times the play in scenes and puzzles.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Stopwatches : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
