#include "game/interface/int_button_lock.h"

#include "game/framework/messages.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hover_glow.h"

namespace casebook {

void ButtonLock::Init(double depth) {
  scene["obj_int_button_lock"].OnPress([this] { MouseDown(); });
  BindGlow(cmn, "obj_int_button_lock", {}, EASED_GLOW);
  // The secret rooms add the button without a bar, and there it stays off stage.
  if (cmn.interface.HasWidget(InterfaceWidget::Inventory)) Hang(depth, "obj_int_inventory_lock");
  // Until a level load applies the saved flag, the picture says what the bar does.
  SetLock(cmn.interface.InventoryAutoHideGet());
}

void ButtonLock::SetLock(bool autohide) {
  autohide_ = autohide;
  scene["spr_int_button_lock"].SetVisible(!autohide);
  scene["spr_int_button_unlock"].SetVisible(autohide);
}

void ButtonLock::MouseDown() {
  cmn.engine.bus.Send(Event_ButtonLock_Click{});  // Its handler toggles the flag, here and on the bar.
  if (autohide_) {
    cmn.interface.InventoryClose();
  } else {
    cmn.interface.InventoryOpen();
  }
}

}  // namespace casebook
