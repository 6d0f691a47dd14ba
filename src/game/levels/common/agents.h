// The detective in play, and the skull switch.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Agents : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
