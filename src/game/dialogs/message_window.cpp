/*
 * Shows one message at a time and runs the action of the button that is pressed. The constructor
 * fills a table from message keys to buttons, Open picks an entry and sets its text and captions,
 * and ButtonMouseDown and Back look the entry up again through `current`. Several actions continue
 * a flow that another class began, such as the start-up checks, the deletion of a profile or the
 * secret rooms. Some of them open the next window after closing this one.
 */
#include "game/dialogs/message_window.h"

#include <utility>

#include "game/dialogs/add_profile_window.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/play_choice_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/profile_window.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/port.h"
#include "game/hud/frame_grid.h"
#include "game/rules/cursors.h"
#include "game/rules/secret_hunt.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/profiles.h"

namespace casebook {
namespace {

constexpr host::Vec2 FRAME_SIZE{586, 284};
constexpr GridSlices FRAME_SLICES{.corner = {283, 141}, .mid = {2, 2}};

// Positions other than "left" and "right" count as the centre. The result refers into the message,
// so it is valid only as long as the message is.
const std::optional<MessageWindow::Button>& ButtonAt(const MessageWindow::Message& message,
                                                     const std::string& position) {
  if (position == "left") return message.left;
  return position == "right" ? message.right : message.center;
}

}  // namespace

// The actions are only stored here; what they read from the hub is read when a button is pressed.
MessageWindow::MessageWindow(Hub& hub) : DialogWindow(hub, "common") {
  for (const char* notice : {"emptyfield", "existprofile", "bonusunlock", "unlockextra", "secretunlock", "unlocksecret",
                             "unlock_mg_and_ho", "loaddata", "copied", "copyfailed", "installfailed", "addfailed"}) {
    AddMessage(notice, {.center = Button{"ok", [this] { Close(); }}});
  }
  // Both notices interrupt the profile set-up, and their actions resume it. Closing the box
  // without them would leave that undone.
  AddMessage("noaudio", {.center = Button{"ok", [this] { NoAudio(); }}, .back_answers = true});
  AddMessage("corrupt", {.center = Button{"ok", [this] { Corrupt(); }}, .back_answers = true});

  AddQuestion("quit", {"yes", [this] { Quit(); }});
  AddQuestion("delprofile", {"yes", [this] { DelProfile(); }});
  AddQuestion("finishstd", {"yes", [this] { Restart(ProgressType::Std); }});
  AddQuestion("finishext", {"yes", [this] { Restart(ProgressType::Ext); }});
  // resetprogress has to be set before "yes" is pressed, because value() throws on an empty
  // optional.
  AddQuestion("reset", {"yes", [this] { Restart(cmn.dialog.playchoice.resetprogress.value()); }});

  AddMessage("winsecrteroom", {.left = Button{"yes", [this] { FinishSecretroom(); }},
                               .right = Button{"no", [this] { CloseSecretroom(); }}});
  AddMessage("continuesecret", {.left = Button{"continue", [this] { ContinueSecretroom(); }},
                                .right = Button{"restart", [this] { FinishSecretroom(); }}});
  AddMessage("personaldata", {.left = Button{"loaddata", [this] { LoadData(); }},
                              .right = Button{"deletedata", [this] { DeleteData(); }}});
}

void MessageWindow::AddMessage(const std::string& key, Message message) { buttons_[key] = std::move(message); }

void MessageWindow::AddQuestion(const std::string& key, Button accept) {
  AddMessage(key, {.left = std::move(accept), .right = Button{"no", [this] { Close(); }}});
}

// An unknown key is added to the table, not just displayed, so the later lookups by `current` find
// its "ok" button too. try_emplace leaves an existing entry as it is.
void MessageWindow::Open(const std::string& key) {
  current = key;
  // A key that nobody added still gets a way out.
  const Message& message =
      buttons_.try_emplace(key, Message{.center = Button{"ok", [this] { Close(); }}}).first->second;

  const host::Object text = scene["txt_dialog_common"];
  if (key == "loaddata") {
    text.SetText(cmn.port.inDevices() ? cmn.engine.bridge.PersonalData() : "Personal Data Info");
  } else {
    text.SetTextId("str_dialog_common_" + key, parameters_);
  }

  // A button is enabled exactly when the message has it: "quit" has left and right, which gives
  // {true, false, true}, and the loop then sets just those two captions.
  ButtonsSet({message.left.has_value(), message.center.has_value(), message.right.has_value()});
  for (const std::string position : {"left", "center", "right"}) {
    if (const auto& button = ButtonAt(message, position)) {
      Label("button_" + position).SetTextId("str_common_" + button->text);
    }
  }
  FrameGridSet(scene, "dialog_common", FRAME_SIZE, FRAME_SLICES);
}

// An action may call Open while its own button is in use: std::map keeps its entries in place when
// a new key is added. A press on a position without a button does nothing.
void MessageWindow::ButtonMouseDown(const std::string& position, const std::string&) {
  if (const auto& button = ButtonAt(buttons_[current], position)) button->func();
}

// For "quit" the back key only closes the box; for "noaudio" it runs NoAudio as if "ok" had been
// pressed.
void MessageWindow::Back() {
  if (buttons_[current].back_answers) {
    ButtonMouseDown("center", {});
  } else {
    Close();
  }
}

void MessageWindow::CloseOrReport(bool succeeded, const std::string& failure_notice) {
  if (succeeded) {
    Close();
  } else {
    Open(failure_notice);
  }
}

// Takes up the start-up chain where MenuFlow::SoundDeviceCheck stopped.
void MessageWindow::NoAudio() {
  Close();
  cmn.menu.is_enabled_show_window = true;
  cmn.profile.ProfileSetCurrent();
}

// With no profile left there is nothing to make current, so a new one is asked for instead.
void MessageWindow::Corrupt() {
  Close();
  if (cmn.engine.profiles.List().empty()) {
    cmn.log.LogTrace("the unreadable profile's message is closed, and there is no profile: asking for a new one");
    cmn.dialog.DialogWindowShow("addprofile", "new");
  } else {
    cmn.profile.ProfileSetCurrent();
  }
}

void MessageWindow::DelProfile() {
  host::Profiles& profiles = cmn.engine.profiles;
  ProfileWindow& list = cmn.dialog.profile;
  cmn.log.LogTrace("deleting the profile \"" + list.SelectedName() + "\"");
  profiles.Delete(list.SelectedName());
  Close();
  if (profiles.List().empty()) {
    // Set before the window opens, so that it already knows it was reached from the profile list.
    cmn.dialog.addprofile.is_fromdialogprofile = true;
    cmn.dialog.DialogWindowShow("addprofile", "new", true);
  } else {
    cmn.profile.ProfileSetCurrent();  // The host has made the first one current, if the current one was deleted.
  }
  // The list is filled again in either case, as it would otherwise still show the deleted profile.
  list.Open();
}

// The reset is saved before the mode window opens, so leaving that window does not bring the old
// progress back.
void MessageWindow::Restart(ProgressType type) {
  cmn.profile.ProgressReset(type, ProfileKeeper::Keep::GameWin);
  cmn.profile.Save();
  Close();
  cmn.dialog.DialogWindowShow("gamemode", "newgame");
}

void MessageWindow::Quit() {
  if (cmn.engine.platform.Name() == "android") {
    cmn.engine.bridge.Exit();
  } else {
    cmn.engine.Quit();
  }
}

void MessageWindow::FinishSecretroom() {
  cmn.dialog.ResetSecretroom();
  ContinueSecretroom();
}

// Calls the hunt's own reset, not the one in Dialogs, so this function neither resets nor saves
// the secret progress.
void MessageWindow::CloseSecretroom() {
  cmn.secret.ResetSecretroom();
  cmn.level.LevelSwitch(MENU_LEVEL, FROM_EXTRA);
  Close();
}

// "restart" comes here too, after the reset. The current progress is switched first, so that the
// level change already runs under Secret.
void MessageWindow::ContinueSecretroom() {
  SetParameters({});
  cmn.ox_global.currentprogress = ProgressType::Secret;
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  StartPlaythrough(ProgressType::Secret);
  Close();
}

// The same box is closed and shown again under another key, which replaces the question with the
// data itself.
void MessageWindow::LoadData() {
  Close();
  cmn.dialog.DialogWindowShow(Name(), "loaddata");
}

// Data and consent are dropped only on devices; the return to the intro happens everywhere.
void MessageWindow::DeleteData() {
  Close();
  if (cmn.port.inDevices()) {
    cmn.engine.bridge.DeletePersonalData();
    cmn.engine.bridge.SetConsent(false);
  }
  cmn.room.GotoRoom(INTRO_ROOM);
}

}  // namespace casebook
