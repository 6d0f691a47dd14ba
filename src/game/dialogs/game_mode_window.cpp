/*
 * Lets the player mark one game mode and applies it when the window closes. Marking changes only
 * marked_ and the pictures; Close writes the mode to the saved state, then returns to the options
 * or starts a playthrough, depending on the button.
 */
#include "game/dialogs/game_mode_window.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/options_window.h"
#include "game/dialogs/play_choice_window.h"
#include "game/framework/level_loader.h"
#include "game/framework/saved_state.h"
#include "game/rules/cursors.h"

namespace casebook {

void GameModeWindow::Open(const std::string& sender) {
  ButtonsSet(sender == "options" ? SIDE_BUTTONS : CENTER_BUTTON);
  CheckDown(cmn.ox_global.gamemode);
}

void GameModeWindow::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button != "check") {
    Close(button);
    return;
  }
  // A param that names no mode leaves the earlier mark in place.
  for (const GameMode mode : GAME_MODES) {
    if (NameOf(mode) == param) CheckDown(mode);
  }
  if (marked_ == GameMode::Custom) cmn.dialog.DialogWindowShow("gamemode_custom", Name(), true);
}

void GameModeWindow::Close(const std::string& button) {
  Hide();
  // The back key arrives with an empty name, so it stores the mark like the other buttons but goes
  // nowhere afterwards.
  if (button == "right") return;
  cmn.ox_global.gamemode = marked_;
  cmn.level.UpdateGameMode();
  if (button == "left") cmn.dialog.options.Open(Name());
  if (button == "center") {
    cmn.cursors.ShowCursor(CURSOR_NULL);
    StartPlaythrough(NewGameType());
  }
}

void GameModeWindow::CheckDown(GameMode mode) {
  marked_ = mode;
  for (const GameMode entry : GAME_MODES) {
    scene["obj_" + Stem(NameOf(entry) + "_active")].SetActive(entry == mode).SetVisible(entry == mode);
  }
}

// A reset of Std or Ext decides the type. With no reset, or one of Secret, the current progress is
// used.
ProgressType GameModeWindow::NewGameType() const {
  const auto reset = cmn.dialog.playchoice.resetprogress;
  return reset == ProgressType::Std || reset == ProgressType::Ext ? *reset : cmn.ox_global.currentprogress;
}

}  // namespace casebook
