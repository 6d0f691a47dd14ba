// The rules of the secret-room hunt.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class SecretHunt : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
