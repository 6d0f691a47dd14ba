// Character dialogues, phrase by phrase.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Dialogues : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
