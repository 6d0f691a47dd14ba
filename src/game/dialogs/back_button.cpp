/*
 * Turns a press of the back key into one step back, trying the innermost thing first: the
 * interface's lock, then a sub-room, then the room itself. The order matters, since each test that
 * returns keeps the press from also leaving what lies beneath.
 */
#include "game/dialogs/back_button.h"

#include <string>

#include "game/dialogs/menu_flow.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/profiles.h"

namespace casebook {
namespace {

// An open sub-menu takes the press; the next one reaches the quit.
void LeaveMainMenu(Hub& cmn) {
  auto* main_menu = cmn.modules.FindAs<MainMenuRoom>(MAIN_MENU_ROOM);
  if (main_menu && main_menu->sub_menu_active()) {
    main_menu->closeGearSubMenu();
  } else {
    cmn.menu.MenuQuit();
  }
}

void LeaveRoom(Hub& cmn, const std::string& room) {
  if (room == ACHIEVEMENTS_ROOM || room == COLLECTIBLES_ROOM || room == COLLECTIBLES2_ROOM) {
    // The recorded room is where these screens return to; with none recorded they go to the
    // extras.
    const std::string& game_room = cmn.room.GetRecordedRoom();
    cmn.room.GotoRoom(game_room.empty() ? EXTRAS_ROOM : game_room);
  } else if (room == CREDITS_ROOM) {
    if (auto* credits = cmn.modules.FindAs<CreditsRoom>(room)) credits->Exit();
  } else if (room == MORE_GAMES_ROOM || room == EXTRAS_ROOM || room == RATING_ROOM) {
    cmn.room.GotoRoom(MAIN_MENU_ROOM);
  } else if (room == MAIN_MENU_ROOM) {
    LeaveMainMenu(cmn);
  } else if (cmn.game.HasRoom(room)) {
    cmn.engine.bus.Send(Event_ButtonMenu_Click{});
  }
}

}  // namespace

void AndroidBackPressed(Hub& cmn) {
  using Status = host::CurrentProfile::Status;
  const Status profile = cmn.engine.profiles.Current().status;
  const std::string room = cmn.room.GetCurrentRoom();
  // There is no way around the windows that lead to a first profile.
  if (profile == Status::NoProfile || (profile == Status::DamagedList && room == MAIN_MENU_ROOM)) return;

  // Hiding the lock does not use up the press, which goes on to the tests below.
  if (cmn.interface.IsLocked()) cmn.interface.LockHide();
  if (cmn.interface.GetIntShown()) return;
  if (cmn.subroom.IsInSubRoom()) return cmn.subroom.LeaveSubRoom();
  LeaveRoom(cmn, room);
}

}  // namespace casebook
