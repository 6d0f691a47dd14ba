// The narration lines.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Narration : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
