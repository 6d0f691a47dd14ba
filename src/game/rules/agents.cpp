/*
 * Writes each change of portrait or skull to the shared record first and then calls the interface,
 * which is handed no value and so has to be told after the record is set.
 */
#include "game/rules/agents.h"

#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"

namespace casebook {

void Agents::SetPortrait(int unlocked) {
  cmn.ox_global.Common().agent = unlocked;
  cmn.interface.PortraitUpdate();
}

void Agents::SetCurrentPortrait(int played) {
  cmn.ox_global.Common().currentagent = played;
  cmn.interface.PortraitUpdate();
}

void Agents::SkullShow() {
  cmn.ox_global.Common().skull = true;
  cmn.interface.ButtonSkullShow();
}

void Agents::SkullHide() {
  cmn.ox_global.Common().skull = false;
  cmn.interface.ButtonSkullHide();
}

}  // namespace casebook
