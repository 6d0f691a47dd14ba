#include "host/bus.h"

#include <unordered_map>
#include <vector>

namespace host {
namespace {

struct Subscriber {
  std::function<void(const void*)> handler;
  bool subscribed = true;
};

}  // namespace

struct Bus::Subscribers {
  std::unordered_map<std::type_index, std::vector<std::weak_ptr<Subscriber>>> by_type;
};

Bus::Bus() : subscribers_(std::make_unique<Subscribers>()) {}
Bus::~Bus() = default;

Subscription Bus::Subscribe(std::type_index type, std::function<void(const void*)> handler) {
  auto subscriber = std::make_shared<Subscriber>(Subscriber{std::move(handler)});
  auto& list = subscribers_->by_type[type];
  std::erase_if(list, [](const auto& old) { return old.expired(); });
  list.push_back(subscriber);
  // A running send keeps the handler alive, so being alive is not the same as being subscribed.
  return {subscriber.get(), [subscriber](void*) { subscriber->subscribed = false; }};
}

void Bus::Send(std::type_index type, const void* message) {
  const auto receivers = subscribers_->by_type[type];  // A copy: who subscribes meanwhile waits for the next message.
  for (const auto& receiver : receivers) {
    if (const auto subscriber = receiver.lock(); subscriber && subscriber->subscribed) subscriber->handler(message);
  }
}

}  // namespace host
