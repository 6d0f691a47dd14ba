// What the gates of the rooms do when they are hovered and pressed.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class Gates : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
