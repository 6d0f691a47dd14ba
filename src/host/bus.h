// The message bus. A message is a struct, and its type is its name.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace host {

// Keeps a handler subscribed for as long as it lives. It may outlive the bus.
using Subscription = std::shared_ptr<void>;

// Delivers at once, inside the send, in the order of subscription. Subscribing and unsubscribing meanwhile are safe.
class Bus {
 public:
  Bus();
  ~Bus();

  template <class Message, class Handler>
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    return Subscribe(typeid(Message), [handler = std::move(handler)](const void* message) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(*static_cast<const Message*>(message));
      }
    });
  }

  template <class Message>
  void Send(const Message& message) {
    Send(typeid(Message), &message);
  }

 private:
  Subscription Subscribe(std::type_index type, std::function<void(const void*)> handler);
  void Send(std::type_index type, const void* message);

  struct Subscribers;
  std::unique_ptr<Subscribers> subscribers_;
};

}  // namespace host
