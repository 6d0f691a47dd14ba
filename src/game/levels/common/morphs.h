// The morphing objects.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Morphs : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
