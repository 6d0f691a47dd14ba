// The handlers of the story's events, and the queue in which they wait for their place.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

// The place of a handler that runs wherever the player is.
inline const std::string INSTANT = "instant";

// A place is a room, a hidden-object scene, a minigame ("rm_pier") or an item that opens ("inv_wallet").
class EventQueue : public Service {
 public:
  using Service::Service;

  void AddSubscriber(const std::string& event, host::Callback handler, const std::string& place = INSTANT);

  // Raises the event: queues its handlers, then runs what waits for the room on screen, or for the place named.
  void CallEventHandler(const std::string& event);
  void CallEventHandler(const std::string& event, const std::string& place);

  void AddSubscribersToQueue(const std::string& event);  // Runs nothing.
  // Runs the instant handlers and those of the place in queue order, including any that are queued meanwhile.
  void CallRoomEventHandlers(std::string place);

 private:
  struct Subscriber {
    std::string place;
    host::Callback handler;
  };

  // All the handlers of the level in one deque, so that the queue's pointers outlive later registrations, and those
  // of each event in the order of their registering.
  std::deque<Subscriber> handlers_;
  std::unordered_map<std::string, std::vector<const Subscriber*>> subscribers_;
  std::vector<const Subscriber*> queue_;
};

}  // namespace casebook
