// Selects, checks, resets and saves the player's profile.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class ProfileKeeper : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
