// The handlers of the story's events, and the queue in which they wait for their place.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class EventQueue : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
