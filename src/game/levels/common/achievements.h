// Awards the achievements.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Achievements : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
