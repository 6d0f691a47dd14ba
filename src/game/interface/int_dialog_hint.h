// The hint for a step in another room: a picture of that room, which takes the player there.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class TeleportDialog : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::DialogHint;
  explicit TeleportDialog(Hub& hub);

  void Init(double depth) override;

  void Show(const std::string& room);
  void Hide();  // Clears the hint effects away, even when the dialog is not on screen.

 private:
  host::Object Card() const { return scene["obj_int_dialog_hint_root"]; }
  void Travel();
  // The room's small picture is drawn as it was made; a copy of the room itself shows what has changed there since.
  void ShowRoomAsItStands(const std::string& room);
  void DropRoomCopy();

  std::string room_;
  std::string copy_;  // Of the room on the card; empty when there is none.
};

}  // namespace casebook
