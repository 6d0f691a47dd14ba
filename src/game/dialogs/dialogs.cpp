/*
 * Builds the nine dialog windows and reaches them by name. Scene bindings arrive as host
 * operations, "DialogButton" and the five scroll ones, and are resolved through Find to the window
 * that answers them. Showing and hiding go through the interface, under the window's object name.
 * The public references of Dialogs point into the one Windows object that it owns, so they live
 * exactly as long as it does.
 */
#include "game/dialogs/dialogs.h"

#include <array>

#include "game/dialogs/add_profile_window.h"
#include "game/dialogs/consent_window.h"
#include "game/dialogs/custom_mode_window.h"
#include "game/dialogs/game_mode_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/options_window.h"
#include "game/dialogs/play_choice_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/dialogs/profile_window.h"
#include "game/dialogs/screen_mode_window.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/secret_hunt.h"
#include "host/data_error.h"
#include "host/engine.h"
#include "host/operations.h"
#include "host/pointer.h"

namespace casebook {
namespace {

// The dialog that a binding names in its first argument.
template <class Window>
Window& Bound(const Dialogs& dialogs, const host::Call& call) {
  // The cast gives null both for a name that Find does not know and for a window of another type,
  // so a scroll operation bound to a dialog without sliders ends in the same error.
  auto* window = dynamic_cast<Window*>(dialogs.Find(call.Text(0)));
  if (!window) throw host::DataError(call.where, "no such dialog: " + call.Text(0));
  return *window;
}

}  // namespace

// Members are initialised in the order they are declared: hub has to stay first, because each
// window is built from it. A new window needs a member here, a place in `all` and a larger array
// size; without the place in `all`, Init does not load it and Find does not see it.
struct Dialogs::Windows {
  Hub& hub;
  MessageWindow common{hub};
  ConsentWindow gdpr{hub};
  AddProfileWindow addprofile{hub};
  ProfileWindow profile{hub};
  PlayChoiceWindow playchoice{hub};
  GameModeWindow gamemode{hub};
  CustomModeWindow gamemode_custom{hub};
  OptionsWindow options{hub};
  ScreenModeWindow togglescreen{hub};
  std::array<DialogWindow*, 9> all{&common,          &gdpr,    &addprofile,  &profile, &playchoice, &gamemode,
                                   &gamemode_custom, &options, &togglescreen};
};

// windows_ is declared before the references in the class, so it already exists when they are
// bound to its members.
Dialogs::Dialogs(Hub& hub)
    : DialogHover(hub),
      windows_(new Windows{hub}),
      common(windows_->common),
      gdpr(windows_->gdpr),
      addprofile(windows_->addprofile),
      profile(windows_->profile),
      playchoice(windows_->playchoice),
      gamemode(windows_->gamemode),
      gamemode_custom(windows_->gamemode_custom),
      options(windows_->options),
      togglescreen(windows_->togglescreen) {
  host::Operations& operations = cmn.engine.operations;
  operations.Add("DialogButton", [this](const host::Call& call) {
    // Bound is used here for its check: a misspelt dialog in a scene file throws, where
    // ButtonMouseDown alone would only find no window to call.
    ButtonMouseDown(Bound<DialogWindow>(*this, call).Name(), call.Text(1), call.Text(2));
  });
  const auto add_slider_operation = [&](const std::string& name, void (SliderWindow::*operation)(const std::string&)) {
    operations.Add(name, [this, operation](const host::Call& call) {
      (Bound<SliderWindow>(*this, call).*operation)(call.Text(1));
    });
  };
  add_slider_operation("ScrollDown", &SliderWindow::ScrollDown);
  add_slider_operation("ScrollGrab", &SliderWindow::ScrollGrab);
  add_slider_operation("ScrollDrag", &SliderWindow::ScrollDrag);
  add_slider_operation("ScrollDrop", &SliderWindow::ScrollDrop);
  add_slider_operation("ScrollRelease", &SliderWindow::ScrollRelease);
}

// Defined here because unique_ptr needs the complete Windows type to delete it, and the header
// only declares that type.
Dialogs::~Dialogs() = default;

void Dialogs::Init() {
  for (const DialogWindow* window : windows_->all) scene.Load("assets/shared/dialogs/" + window->Name());
}

DialogWindow* Dialogs::Find(const std::string& name) const {
  for (DialogWindow* window : windows_->all) {
    if (window->Name() == name) return window;
  }
  return nullptr;
}

// An unknown name is ignored. The window is given its start point, the pointer's position or the
// centre of the stage, and is filled by the callback.
void Dialogs::DialogWindowShow(const std::string& name, const std::string& param, bool from_cursor) {
  DialogWindow* window = Find(name);
  if (!window) return;
  const host::Vec2 from = from_cursor ? cmn.engine.pointer.Position() : host::STAGE_CENTRE;
  cmn.interface.WindowShow(
      DialogWindow::OBJECT_PREFIX + name, [&] { window->Open(param); }, from);
}

void Dialogs::DialogWindowHide(const std::string& name) {
  cmn.interface.WindowHide(DialogWindow::OBJECT_PREFIX + name);
}

void Dialogs::ButtonMouseDown(const std::string& dialog, const std::string& button, const std::string& param) {
  DialogButtonMouseDown(dialog, button);
  if (DialogWindow* window = Find(dialog)) window->ButtonMouseDown(button, param);
}

// The reset comes before the save, so that the stored profile holds the fresh progress. Clearing
// the message parameters keeps old values out of the next message's text.
void Dialogs::ResetSecretroom() {
  common.SetParameters({});
  cmn.secret.ResetSecretroom();
  cmn.profile.ProgressReset(ProgressType::Secret, ProfileKeeper::Keep::GameWin);
  cmn.profile.Save();
}

void Dialogs::button_click_sound() { cmn.audio.PlaySfx("aud_menu_click"); }

}  // namespace casebook
