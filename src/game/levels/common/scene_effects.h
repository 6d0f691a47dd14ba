// Small effects that scenes share.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class SceneEffects : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
