#include "game/app/message_router.h"

#include <string>
#include <type_traits>

#include "game/console/cheat_keys.h"
#include "game/console/cheater.h"
#include "game/dialogs/back_button.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/options_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/screen_mode_window.h"
#include "game/framework/console_messages.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/hud_rules.h"
#include "game/rules/map_rules.h"
#include "game/rules/minigames.h"
#include "game/rules/secret_hunt.h"
#include "game/rules/tutorial_control.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/keyboard.h"
#include "host/messages.h"
#include "host/platform.h"

namespace casebook {
namespace {

void ShowSecretRoomWin(Hub& cmn, const Event_SecretRoom_Won& won) {
  cmn.dialog.common.SetParameters({won.time, won.best_time});
  cmn.dialog.DialogWindowShow("common", "winsecrteroom");
}

void OpenGuide(Hub& cmn) {
  if (!cmn.engine.platform.IsCollectorsEdition()) return cmn.engine.platform.OpenGuidePage();
  cmn.hud.ButtonGuide_Click();
  cmn.interface.StrategyGuideShow();
}

void ToggleAutoHide(Hub& cmn) {
  cmn.interface.InventoryAutoHideSet(!cmn.interface.InventoryAutoHideGet());
  cmn.hud.ButtonLock_Click();
}

// Between two rooms the menu takes no press: its window would hold the switch, and leaving the game through it (to the
// credits) would cut off the opening of the room being entered, with its lock still held.
void OpenGameMenu(Hub& cmn) {
  if (cmn.room.IsSwitching()) return;
  if (cmn.ox_global.currentprogress == ProgressType::Scr) {
    cmn.level.LevelSwitch(MENU_LEVEL, FROM_EXTRA);
  } else {
    // The room as the player leaves it for the menu, before the window covers it, and the game as it then stands: a
    // game killed while the window is up goes on where the card shows it.
    cmn.profile.Save();
    cmn.dialog.DialogWindowShow("options", "game", /*from_cursor=*/true);
  }
}

void CloseTopCloseUp(Hub& cmn) {
  cmn.subroom.LeaveSubRoom();
  cmn.engine.bus.Send(CheaterUpdateSubroom{});
}

void HandleCheatKey(Hub& cmn, const host::CheatKey& key) {
  cmn.level.JumpByKeyF(key.code - host::KEY_F1 + 1);
  CheaterKeyPress(cmn, key.code);
}

void HandleScreenMode(Hub& cmn, const host::ScreenModeChanged& change) {
  const auto trace = [&](const std::string& news) { cmn.log.LogTrace("screen mode: " + news); };
  trace("the stage is " + std::to_string(static_cast<int>(cmn.engine.display.StageWidth())) + " wide");
  auto* main_menu = cmn.modules.FindAs<MainMenuRoom>(MAIN_MENU_ROOM);
  if (cmn.menu.is_inmenunow && main_menu) main_menu->ButtonSetPos();

  const bool refused = !change.fullscreen_switched && !change.widescreen_switched;
  if (refused && cmn.menu.is_enabled_show_window) {
    trace("the change was refused");
    cmn.dialog.DialogWindowShow("togglescreen", cmn.dialog.togglescreen.changing == "widescreen" ? "wide" : "full");
  } else {
    trace("the options show the change");
    cmn.dialog.options.CheckSet({"fullscreen", "widescreen"});
    if (cmn.menu.is_enabled_show_window) cmn.menu.FpsCheck();
  }
}

}  // namespace

MessageRouter::MessageRouter(host::Engine& engine, const std::unique_ptr<Hub>& hub) : engine_(engine), hub_(hub) {
  RouteWidgetMessages();
  RouteHostMessages();
}

// A handler takes the hub, and the message too if it has a use for it.
template <class Message, class Handler>
host::Subscription MessageRouter::Subscribe(Handler handler) {
  return engine_.bus.Subscribe<Message>([this, handler]([[maybe_unused]] const Message& message) {
    if (!hub_) return;
    if constexpr (std::is_invocable_v<Handler, Hub&>) {
      handler(*hub_);
    } else {
      handler(*hub_, message);
    }
  });
}

void MessageRouter::RouteWidgetMessages() {
  Route<Event_ButtonGuide_Click>(OpenGuide);
  Route<Event_ButtonHint_Click>([](Hub& cmn, const auto& click) { cmn.hints.ButtonHint_Click(click.hint_state); });
  Route<Event_ButtonInfo_Click>([](Hub& cmn, const auto& click) { cmn.minigames.ButtonInfo_Click(click.mg_name); });
  Route<Event_ButtonReset_Click>([](Hub& cmn) { cmn.minigames.ButtonReset_Click(); });
  Route<Event_ButtonSkip_Click>([](Hub& cmn, const auto& click) { cmn.minigames.ButtonSkip_Click(click.skip_ready); });
  Route<Event_ButtonLock_Click>(ToggleAutoHide);
  Route<Event_ButtonMap_Click>([](Hub& cmn) { cmn.map.ButtonMap_Click(); });
  Route<Event_ButtonMenu_Click>(OpenGameMenu);
  Route<Event_FrameSubroom_Click>(CloseTopCloseUp);
  Route<Event_Tutorial_Click>([](Hub& cmn, const auto& click) { cmn.tutorial.Tutorial_Click(click.button_id); });
  Route<Event_HoHint_NoObjects>([](Hub& cmn) { cmn.ho.HoHint_NoObjects(); });
  Route<Event_DialogHo_Show>([](Hub& cmn, const auto& won) { cmn.ho.DialogHo_Show(won.ho_name); });
  Route<Event_DialogHo_Hide>([](Hub& cmn, const auto& won) { cmn.ho.DialogHo_Hide(won.ho_name); });
  Route<Event_PanelNotification_Click>(
      [](Hub& cmn, const auto& click) { cmn.hud.PanelNotification_Click(click.notification_type); });
  Route<Event_SecretRoom_Won>(ShowSecretRoomWin);
}

void MessageRouter::RouteHostMessages() {
  Route<host::CheatKey>(HandleCheatKey);
  Route<CheaterReset>(ReloadConsole);
  Route<host::ScreenModeChanged>(HandleScreenMode);
  Route<host::ApplicationClosing>([this](Hub& cmn) {
    cmn.profile.ApplicationClose();
    subscriptions_.clear();
  });
  // Every save that is stored, whoever asked for it: the game's own, the level switch's and the exit's, which the
  // closing draws before it ends.
  saves_ = Subscribe<host::ProfileSaved>([](Hub& cmn) { cmn.profile.KeepSmallFrame(); });
  Route<host::ScriptError>([](Hub& cmn, const host::ScriptError& error) {
    cmn.log.Debug("the game goes on after a script error: " + error.what);
  });
  if (engine_.platform.Name() == "android") Route<host::BackButton>(AndroidBackPressed);
}

}  // namespace casebook
