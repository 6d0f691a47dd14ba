// Zooms a readable note out of its small picture and back.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Notes : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
