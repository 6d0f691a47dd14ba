// The window that asks for the name of a new profile.
#pragma once

#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

class AddProfileWindow final : public DialogWindow {
 public:
  explicit AddProfileWindow(Hub& hub);

  // "new" for the first profile, with no way back; "add" from the profile window.
  void Open(const std::string& command) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // Creates the profile, unless its name is empty or taken.
  void Down();
  void Back() override { Close(); }
  void Close();

  // The on-screen keyboard.
  void ButtonTap(const std::string& key);
  void BackspaceTap();

  bool is_fromdialogprofile = false;  // The profile window lies below, and must show the new name.

 private:
  // Sounds and flashes the key, and gives the text that it acts on.
  std::string BeginTap(const std::string& key);
  void ButtonFadeOn(const std::string& key_object);
  void FieldTyped();
  void FieldEntered();

  std::string untouched_name_;  // The default name, for as long as the field holds it; the first key replaces it.
};

}  // namespace casebook
