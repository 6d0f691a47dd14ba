#include "game/framework/event_queue.h"

#include <utility>

#include "game/framework/mod_room.h"

namespace casebook {

void EventQueue::AddSubscriber(const std::string& event, host::Callback handler, const std::string& place) {
  if (!handler) return;
  subscribers_[event].push_back(&handlers_.emplace_back(place.empty() ? INSTANT : place, std::move(handler)));
}

void EventQueue::CallEventHandler(const std::string& event) { CallEventHandler(event, cmn.room.GetCurrentRoom()); }

void EventQueue::CallEventHandler(const std::string& event, const std::string& place) {
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(place);
}

void EventQueue::AddSubscribersToQueue(const std::string& event) {
  const auto subscribers = subscribers_.find(event);
  if (subscribers == subscribers_.end()) return;
  queue_.insert(queue_.end(), subscribers->second.begin(), subscribers->second.end());
}

// A handler may raise events, and so add to this queue and drain it under our feet. Hence the plain index, and the
// copy of the place's name.
void EventQueue::CallRoomEventHandlers(std::string place) {  // NOLINT(performance-unnecessary-value-param)
  for (std::size_t position = 0; position < queue_.size();) {
    const Subscriber& entry = *queue_[position];
    if (entry.place == place || entry.place == INSTANT) {
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(position));
      entry.handler();
    } else {
      ++position;
    }
  }
}

}  // namespace casebook
