// Lets the player drag the items of a strip of slots.
#pragma once

#include <map>
#include <string>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

class SlotStrip;

// It puts its own drag and hover handlers on an item, and calls the item's former ones from them.
class SlotDrag : public Service {
 public:
  // What the strip's owner may want to know.
  struct Hooks {
    host::Callback on_take;      // An item leaves its slot for the cursor.
    host::Callback on_fly_back;  // A dropped item starts on its way back...
    host::Callback on_back;      // ...and has arrived, even if its slot went meanwhile.
    host::Callback on_anim_end;  // First, whenever one of the moves or zooms ends.
  };

  SlotDrag(Hub& hub, const SlotStrip& strip, Hooks hooks = {});

  void Adopt(const std::string& item);
  void Release(const std::string& item);  // Ends its drag and gives it its own handlers back. It stays draggable.
  const std::string& Dragged() const { return dragged_; }  // Empty for none.
  // Asked from inside a drop: once the dropped item is on its way back, the pointer takes up this one.
  void TakeAfterDrop(const std::string& item) { take_after_drop_ = item; }
  // Its own press handler, which opens its close-up, waits for a click: a press takes the item up as any other, and a
  // release that has not carried it off puts it back and opens. Nothing for an item that the strip does not hold.
  void OpensOnClick(const std::string& item);
  host::Callback ClickOf(const std::string& item) const;  // Its own press handler, where a click runs it.

 private:
  struct Adopted {
    std::map<host::Event, host::Callback> own_handlers;
    bool flying_back = false;
    bool opens_on_click = false;
  };

  void StartDrag(const std::string& item);
  void StopDrag(const std::string& item);
  void Click(const std::string& item);
  void FlyBack(const std::string& item);
  void Move(const std::string& item);
  void Hover(const std::string& item, host::Event event, double scale);
  void CallOwnHandler(const std::string& item, host::Event event);

  const SlotStrip& strip_;
  Hooks hooks_;
  std::map<std::string, Adopted> adopted_;
  std::string dragged_;
  std::string take_after_drop_;
  bool out_of_slot_ = false;  // The dragged item has been carried away from its slot.
};

}  // namespace casebook
