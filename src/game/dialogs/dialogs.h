// The system dialog windows: `dialog` of the hub. Each window has a header of its own in this folder.
#pragma once

#include <memory>
#include <string>

#include "game/dialogs/dialog_hover.h"

namespace casebook {

class AddProfileWindow;
class ConsentWindow;
class CustomModeWindow;
class DialogWindow;
class GameModeWindow;
class MessageWindow;
class OptionsWindow;
class PlayChoiceWindow;
class ProfileWindow;
class ScreenModeWindow;

class Dialogs : public DialogHover {
  struct Windows;
  std::unique_ptr<Windows> windows_;

 public:
  explicit Dialogs(Hub& hub);
  ~Dialogs();

  // Each member bears its dialog's name.
  MessageWindow& common;
  ConsentWindow& gdpr;
  AddProfileWindow& addprofile;
  ProfileWindow& profile;
  PlayChoiceWindow& playchoice;
  GameModeWindow& gamemode;
  CustomModeWindow& gamemode_custom;
  OptionsWindow& options;
  ScreenModeWindow& togglescreen;

  // Loads the windows' scene files.
  void Init();

  // A window that is already on screen is filled anew in place.
  void DialogWindowShow(const std::string& name, const std::string& param = {}, bool from_cursor = false);
  void DialogWindowHide(const std::string& name);
  // Sounds the click, then hands the press to the dialog.
  void ButtonMouseDown(const std::string& dialog, const std::string& button, const std::string& param = {});
  // Null when there is no such dialog.
  DialogWindow* Find(const std::string& name) const;

  // Starts the secret rooms' progress afresh, and saves.
  void ResetSecretroom();
  // The click of the menus.
  void button_click_sound();
};

}  // namespace casebook
