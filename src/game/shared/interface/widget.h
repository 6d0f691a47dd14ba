// The base of every widget of the heads-up display.
#pragma once

#include <string>
#include <vector>

#include "game/shared/service.h"
#include "host/bus.h"
#include "host/engine.h"

namespace casebook {

// The manager makes the widget, loads its scene file and calls `Init`. Each class names its id as `ID`.
class Widget : public Service {
 public:
  using Service::Service;
  virtual ~Widget() = default;

  virtual void Init(double depth) = 0;
  // At the level switch, while the scene is still there.
  virtual void Destroy() { subscriptions_.clear(); }

 protected:
  // For as long as the widget lives.
  template <class Message, class Handler>
  void Subscribe(Handler handler) {
    subscriptions_.push_back(cmn.engine.bus.Subscribe<Message>(std::move(handler)));
  }

 private:
  std::vector<host::Subscription> subscriptions_;
};

}  // namespace casebook
