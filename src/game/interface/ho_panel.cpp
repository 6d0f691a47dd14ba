/*
 * Turns the space bar into Event_DialogHo_Show, but only while the current room's name has the
 * prefix "ho"; elsewhere the key does nothing.
 */
#include "game/interface/ho_panel.h"

#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "host/messages.h"

namespace casebook {

void HoPanel::ListenForCheatWin() {
  Subscribe<host::CheatKey>([this](const host::CheatKey& key) {
    if (key.code == ' ' && GetObjectPrefix(cmn.room.GetCurrentRoom()) == "ho") {
      cmn.engine.bus.Send(Event_DialogHo_Show{});
    }
  });
}

}  // namespace casebook
