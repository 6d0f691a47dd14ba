// The window that lists the profiles.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

class ProfileWindow final : public DialogWindow {
 public:
  static constexpr int PROFILES_COUNT = 8;

  explicit ProfileWindow(Hub& hub) : DialogWindow(hub, "profile") {}

  // Also refreshes the window while it is shown.
  void Open(const std::string& param = {}) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void NameDown(int slot);
  void OkDown();
  void NewDown();
  void DeleteDown();

  // Selects the slot of the current profile; nothing changes when the list lacks it.
  void SelectCurrentProfile();
  // Empty when the selected slot holds no name.
  std::string SelectedName() const;

  int current = 1;  // The selected slot, counted from 1.
};

}  // namespace casebook
