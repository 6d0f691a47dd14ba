// What the game asks of the widgets that tell the story: narration, dialogues, videos, tutorial, pop-up.
#pragma once

#include "game/shared/service.h"

namespace casebook {

class StoryOperations : public Service {
 public:
  using Service::Service;
};

}  // namespace casebook
