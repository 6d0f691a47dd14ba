// Which tutorial page shows when.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class TutorialControl : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
