// The inventory bar: the strip along the bottom of the stage that holds what the player has picked up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/hud/widget.h"
#include "game/interface/slot_drag.h"
#include "game/interface/slot_strip.h"

namespace casebook {

// Nothing of it is saved: the replay at level load fills it again. A task header that was added before it gives it
// another layout, which opens on hover and shares the bottom of the stage with the task panel.
class Inventory : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Inventory;

  explicit Inventory(Hub& hub);
  void Init(double depth) override;

  // The items. Adding one that the bar holds brings it into view and counts a further copy into the same slot.
  void AddObject(const std::string& item, const std::string& from, const std::string& picture,
                 host::Callback on_landed);
  void DeleteObject(const std::string& item);  // With all its copies.
  void ShowObject(const std::string& item);
  void ArrowClick(Side side);
  // A load replays every item given and taken in one moment that nobody sees: the slots of those that are left are
  // built, and sent to their places, once it has ended.
  void LevelLoaded();
  const SlotStrip& Slots() const { return strip_; }
  void TakeAfterDrop(const std::string& item) { drag_.TakeAfterDrop(item); }
  void OpensOnClick(const std::string& item) { drag_.OpensOnClick(item); }
  host::Callback ClickOf(const std::string& item) const { return drag_.ClickOf(item); }
  // While a card is up, what is picked up is in the bar at once, but its picture stays where it lay, beneath the
  // card, and flies in once the last hold is let go.
  void HoldFlights(bool held);
  // Every copy still on its way to the bar lands at once, as a talk or a card comes up: in the air, it would be drawn
  // over their shade.
  void LandFlights();
  // Every copy still turning into its item takes off at once, as a close-up closes: left where it lay, it would be
  // seen resting on whatever the room shows there.
  void TakeOffFlights();

  // Sliding up and down (int_inventory_slide.cpp).
  // Opens a closed bar that has a reason to be up, of which `mouse_over` is one; otherwise it asks for a close.
  void Show(bool mouse_over = false);
  void HoldOpen();  // Opens it, or gives an open bar its full time again.
  void Hide();      // Lets go of the bar: it closes in a moment, unless something else keeps it up.
  void ShowAnim();
  void SetAutohide(bool autohide, bool force);
  bool GetAutohide() const { return autohide_; }

  // As a tab of the task header.
  void ShowForTaskHeader();
  void HideForTaskHeader();
  void Switch();

 private:
  struct Copies {
    int count = 0;
    host::Callback on_landed;  // Of the latest add.
  };

  void BindControls();
  void MoveObjects();
  void MoveSlots();

  void RequestClose();
  void StartHide();
  void SlideTo(double y, double time, host::Curve curve, host::Callback then = {});
  void AnimEnded();

  // The pick-up flight (int_inventory_flight.cpp).
  void FlyIn(const std::string& item, const std::string& from, const std::string& picture);
  void Morph(const std::string& flyer, const std::string& from, const std::string& picture, host::Callback on_end);
  void ExecuteAddEndFunc(const std::string& item);
  void EndFlight();

  bool header_layout_ = false;
  SlotStrip strip_;
  SlotDrag drag_;
  std::map<std::string, Copies> copies_;
  int flights_ = 0;  // Into a slot: pick-ups, and dropped items on their way back.
  int flight_holds_ = 0;
  std::vector<host::Callback> held_flights_;          // In the order of their pick-ups.
  std::map<std::string, host::Callback> in_the_air_;  // How each copy that flies in lands, by its name.
  std::map<std::string, host::Callback> turning_;     // How each copy still turning into its item ends its turn.
  bool objects_moving_ = false;
  bool move_due_ = false;  // The slots move once the level has loaded.

  bool autohide_ = true;
  bool opened_ = false;  // Up, or on its way up.
  bool held_open_ = false;
  bool opened_for_taskheader_ = false;
  bool background_blocked_ = false;
};

// One timer serves the end of a scroll and the delay of a close, so that the later of the two cancels the earlier.
inline const std::string INVENTORY_TIMER = "tmr_int_inventory_items_move";

}  // namespace casebook
