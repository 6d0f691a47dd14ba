// The window in which the player chooses the game mode.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"
#include "game/framework/game_mode.h"

namespace casebook {

class GameModeWindow final : public DialogWindow {
 public:
  explicit GameModeWindow(Hub& hub) : DialogWindow(hub, "gamemode") {}

  // "newgame" or "options".
  void Open(const std::string& sender) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Back() override { Close({}); }
  // Stores and applies the marked mode, unless the button is "right". "center" then starts the new game.
  void Close(const std::string& button);
  void CheckDown(GameMode mode);

 private:
  ProgressType NewGameType() const;

  GameMode marked_ = GameMode::Casual;
};

}  // namespace casebook
