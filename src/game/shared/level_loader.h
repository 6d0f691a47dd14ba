// Loads a level's modules, replays its progress and switches to the next level.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class LevelLoader : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
