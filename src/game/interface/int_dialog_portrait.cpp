#include "game/interface/int_dialog_portrait.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/framework/saved_state.h"
#include "game/hud/card_pop.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_inventory.h"
#include "game/interface/story_cues.h"
#include "game/rules/audio.h"
#include "game/rules/items.h"

namespace casebook {

void PortraitDialog::Init(double depth) {
  Hang(depth);
  scene["obj_int_dialog_portrait_button"].OnPress([this] { HideAnim(); });
  ClickCatcher().OnPress([this] { HideAnim(); });
}

void PortraitDialog::Show(host::Callback on_closed) {
  if (on_closed) on_closed_ = std::move(on_closed);
  const std::string& key = AGENTS.at(std::clamp<int>(cmn.ox_global.Common().currentagent, 1, AGENTS.size()) - 1);
  scene["txt_int_dialog_portrait_name"].SetTextId("str_int_dialog_portrait_" + key);
  scene["spr_int_dialog_portrait_focus"].SetRes("assets/interface/resources/dialog_portrait/" + key);
  ClickCatcher().SetEnabled(true);
  HoldFlights(true);
  cmn.audio.PlaySfx("aud_new_task");
  cmn.items.Lock(true);
  PopCardIn(Root(), Card(), [this] { cmn.items.Lock(false); });
}

// What is picked up as the card comes, as the bracelet that Brown finds as he takes over, flies to the bar once the
// card has gone: its flight would be drawn over the card.
void PortraitDialog::HoldFlights(bool held) {
  if (std::exchange(up_, held) == held) return;
  if (auto* bar = cmn.interface.Find<Inventory>()) bar->HoldFlights(held);
}

void PortraitDialog::HideAnim() {
  cmn.items.Lock(true);
  PopCardOut(Root(), Card(), [this] {
    cmn.items.Lock(false);
    ClickCatcher().SetEnabled(false);
    HoldFlights(false);
    if (on_closed_) std::exchange(on_closed_, {})();
  });
}

}  // namespace casebook
