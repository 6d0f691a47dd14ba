// The notice that a screen mode could not be had.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

class ScreenModeWindow final : public DialogWindow {
 public:
  explicit ScreenModeWindow(Hub& hub) : DialogWindow(hub, "togglescreen") {}

  // "wide" for the wide screen, anything else for the full screen.
  void Open(const std::string& kind) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Back() override { Close(); }
  void Close();

  std::string changing;  // The check whose setting the options window is changing at this moment, if any.
};

}  // namespace casebook
