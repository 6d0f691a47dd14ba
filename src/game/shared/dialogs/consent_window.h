// The window that asks the player of a phone or tablet for consent to the terms.
#pragma once

#include <string>

#include "game/shared/dialogs/dialog_window.h"
#include "host/callback.h"

namespace casebook {

class ConsentWindow final : public DialogWindow {
 public:
  explicit ConsentWindow(Hub& hub) : DialogWindow(hub, "gdpr") {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Back() override { Close(); }
  void Accept();
  void Close();

  host::Callback on_accept;  // The intro room's next step.
};

}  // namespace casebook
