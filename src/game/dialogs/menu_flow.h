// The menu's load, its start-up checks and what its buttons do.
#pragma once

#include <string>
#include <vector>

#include "game/framework/level.h"

namespace casebook {

class MenuFlow : public Service {
 public:
  using Service::Service;

  void MenuLoad(const StartParameter& param, const std::vector<ModuleRow>& modules);
  void ProjectSet();  // Writes the version banner, after a launch.

  bool is_inmenunow = false;
  // Whether a screen mode that the host refuses may open the screen-mode window.
  bool is_enabled_show_window = true;
  const StartParameter& is_fromgame() const { return from_game_; }  // Absent after a launch.

  // The start-up checks run in this order; a check that opens a window leaves the rest to that window's close.
  void CheckForceFullScreen();
  void SoundDeviceCheck();
  bool is_sounddevicechecked() const { return sound_device_checked_; }
  void StartFpsTimer();
  void FpsCheck();
  bool is_fps_checkdone() const { return fps_checked_; }

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuCredits();
  void MenuExtra();
  void MenuAchievements();
  void MenuProfile();
  void MenuSneakPeak();

 private:
  bool LoadProfile();

  StartParameter from_game_;
  bool sound_device_checked_ = false;
  bool fps_checked_ = false;
};

}  // namespace casebook
