// The window that asks the player of a phone or tablet for consent to the terms.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

class ConsentWindow final : public DialogWindow {
 public:
  explicit ConsentWindow(Hub& hub) : DialogWindow(hub, "gdpr") {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Back() override {}  // The intro waits for the consent, so closing the window would leave a dead screen.
  void Accept();
  void Close();
};

}  // namespace casebook
