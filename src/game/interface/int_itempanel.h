// The item panel: the list of a hidden-object scene whose items are dragged from a strip to their places.
#pragma once

#include <string>

#include "game/hud/ho_task.h"
#include "game/interface/ho_panel.h"
#include "game/interface/slot_drag.h"
#include "game/interface/slot_strip.h"

namespace casebook {

// The items wait in the scene's group "obj_<scene>_items". Their drop handlers remove them when they are in place.
class ItemPanel : public HoPanel {
 public:
  static constexpr auto ID = InterfaceWidget::ItemPanel;

  explicit ItemPanel(Hub& hub);
  void Init(double depth) override;

  void Show(const HoItems& items);
  void Hide();  // The items that are left go back to the scene's group.

  // These do nothing once it has been hidden.
  void DeleteObject(const std::string& item);
  void ShowObject(const std::string& item);
  void ArrowClick(Side side);
  void ShowHoHint();
  void TryCompleteHo();  // Sends `Event_DialogHo_Show` when no item is left.

 private:
  void ReturnItems();

  SlotStrip strip_;
  SlotDrag drag_;
  HoItems items_;
  std::string items_group_;
  bool hidden_ = false;
};

}  // namespace casebook
