// Adds the level's widgets and finds them again.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class WidgetManager : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
