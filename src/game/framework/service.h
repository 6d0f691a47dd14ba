// The base of everything that lives in the hub for the length of one level.
#pragma once

#include "game/framework/hub.h"
#include "host/scene.h"

namespace casebook {

// A constructor only takes its references and adds the operations that its scene file binds: the rest of the hub may
// not be there yet. Work starts in `Init`. Callbacks may capture `this`, since they all die with the level.
class Service {
 public:
  explicit Service(Hub& hub) : cmn(hub), scene(hub.scene) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  ~Service() = default;

  Hub& cmn;
  host::Scene& scene;
};

}  // namespace casebook
