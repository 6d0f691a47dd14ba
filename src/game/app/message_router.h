// Hands the messages of the widgets and of the host to whoever acts on them in the running level.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/bus.h"

namespace host {
class Engine;
}

namespace casebook {

class Hub;

// Subscribes once, at the launch, until the application closes; to the word of a save until the game ends, since the
// exit saves after the closing.
class MessageRouter {
 public:
  // `hub` is where the game keeps the hub of whichever level runs.
  MessageRouter(host::Engine& engine, const std::unique_ptr<Hub>& hub);

 private:
  void RouteWidgetMessages();
  void RouteHostMessages();
  template <class Message, class Handler>
  host::Subscription Subscribe(Handler handler);
  template <class Message, class Handler>
  void Route(Handler handler) {
    subscriptions_.push_back(Subscribe<Message>(std::move(handler)));
  }

  host::Engine& engine_;
  const std::unique_ptr<Hub>& hub_;
  std::vector<host::Subscription> subscriptions_;
  host::Subscription saves_;
};

}  // namespace casebook
