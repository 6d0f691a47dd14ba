// Who is on the case: the three detectives, numbered from 1, and the talking skull.
#pragma once

#include "game/framework/service.h"

namespace casebook {

class Agents : public Service {
 public:
  using Service::Service;

  void SetPortrait(int unlocked);
  void SetCurrentPortrait(int played);
  void SkullShow();
  void SkullHide();
};

}  // namespace casebook
