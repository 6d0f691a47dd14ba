/*
 * Loads the menu level, runs the start-up checks and answers the menu's buttons. On a launch the
 * intro comes first, and the checks begin when the main menu is about to show: screen mode, then
 * sound device, then current profile. A check that opens a window ends the chain there, and the
 * code behind that window has to carry it on, as MessageWindow::NoAudio does. After a return from
 * the game the menu or the extras open directly, without these checks.
 */
#include "game/dialogs/menu_flow.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/console_messages.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/rules/cursors.h"
#include "game/rules/hud_rules.h"
#include "host/bus.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/profiles.h"
#include "host/sound.h"
#include "host/texts.h"

namespace casebook {
namespace {

// MenuLoad attaches this timer, StartFpsTimer starts it and FpsCheck deletes it.
const std::string FPS_TIMER = "tmr_common_fps";
constexpr double FPS_CHECK_DELAY = 1;
constexpr bool FROM_CURSOR = true;

void WriteBanner(Hub& cmn) {
  const host::Platform& platform = cmn.engine.platform;
  const std::string name = cmn.engine.texts.Get(platform.IsCollectorsEdition() ? "window_title_ce" : "window_title");
  const std::string edition = platform.IsCollectorsEdition() ? "the collector's edition" : "the standard edition";
  cmn.log.Debug(name + " " + platform.ProjectVersion() + " starts: " + edition +
                (platform.IsCheatBuild() ? ", with cheats" : ""));
}

}  // namespace

void MenuFlow::MenuLoad(const StartParameter& param, const std::vector<ModuleRow>& modules) {
  // The result is kept until the room is chosen below, since an unreadable profile is reported
  // only when that room is about to show.
  const bool readable = LoadProfile();
  from_game_ = param;
  cmn.level.InitLevelModules(MENU_LEVEL, modules);
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  is_inmenunow = true;
  is_enabled_show_window = false;

  if (!param) {
    // The callback is registered before the intro starts, so it is already waiting when the main
    // menu is next shown.
    cmn.room.BeforeNextShow(MAIN_MENU_ROOM, [this] {
      scene[FPS_TIMER].AttachTo(TIMER_HOLDER);
      is_enabled_show_window = true;
      CheckForceFullScreen();
    });
    return cmn.room.GotoRoom(INTRO_ROOM);
  }
  const std::string& room = param == FROM_EXTRA ? EXTRAS_ROOM : MAIN_MENU_ROOM;
  // Only a launch runs the start-up checks, but a lost profile is always worth a word.
  if (!readable) cmn.room.BeforeNextShow(room, [this] { cmn.profile.ProfileSetCurrent(); });
  cmn.room.GotoRoom(room);
}

// An unreadable profile is left as it is, for the profile check to find and report.
bool MenuFlow::LoadProfile() {
  using Loaded = ProfileKeeper::Loaded;
  const Loaded loaded = cmn.profile.Load();
  if (loaded == Loaded::NeverSaved) {
    cmn.log.Debug("the profile \"" + cmn.engine.profiles.Current().name + "\" has no saved game yet");
    // An existing profile without a saved game gets fresh progress, and this counts as readable.
    cmn.profile.ProfileSetFresh(cmn.engine.profiles.Current().name);
  } else if (loaded == Loaded::NoProfile) {
    cmn.log.Debug("there is no profile yet");
  } else if (loaded == Loaded::Unreadable) {
    cmn.log.Debug("the profile \"" + cmn.engine.profiles.Current().name + "\" is unreadable");
  }
  // The state is initialised so that the menu has something to run on, while false tells MenuLoad
  // to have the profile checked.
  if (loaded == Loaded::Unreadable) cmn.profile.ProfileInit();
  return loaded != Loaded::Unreadable;
}

void MenuFlow::ProjectSet() {
  if (!from_game_) WriteBanner(cmn);
  if (cmn.engine.platform.IsCheatBuild()) cmn.engine.bus.Send(CheaterReset{});
}

// With full screen forced on a launch, only the window opens and the sound check is not called
// from here. In the other cases it follows at once.
void MenuFlow::CheckForceFullScreen() {
  cmn.log.LogTrace(std::string("checking the screen mode: full screen is ") +
                   (cmn.engine.display.FullscreenForced() ? "forced" : "not forced"));
  if (cmn.engine.display.FullscreenForced() && !from_game_) {
    cmn.dialog.DialogWindowShow("togglescreen");
  } else {
    SoundDeviceCheck();
  }
}

void MenuFlow::SoundDeviceCheck() {
  const bool silent = !cmn.engine.sound.HasDevice();
  cmn.log.LogTrace(std::string("checking the sound device: ") + (silent ? "there is none" : "there is one"));
  // Set before the outcome is known, so it means that the check has run, not that a device was
  // found.
  sound_device_checked_ = true;
  if (silent && !from_game_) {
    // Screen-mode windows are held back while the notice is up; MessageWindow::NoAudio allows them
    // again and then makes the ProfileSetCurrent call that this branch skips.
    is_enabled_show_window = false;
    cmn.dialog.DialogWindowShow("common", "noaudio");
    cmn.profile.ProfileInit();
  } else {
    cmn.profile.ProfileSetCurrent();
  }
}

void MenuFlow::StartFpsTimer() {
  scene[FPS_TIMER].StartTimer(FPS_CHECK_DELAY, [this] { FpsCheck(); });
}

// Runs when the timer fires, and also when the player changes the performance mode in the options,
// so a choice by hand ends the pending check.
void MenuFlow::FpsCheck() {
  scene[FPS_TIMER].Delete();
  fps_checked_ = true;
}

// The choice window appears once the Std story has been started or won. Otherwise there is nothing
// to continue, and the player goes straight to the mode of a new game.
void MenuFlow::MenuPlay() {
  const CommonRecord& story = cmn.ox_global.progress[ProgressType::Std].common;
  if (story.gamestart || story.gamewin) {
    cmn.dialog.DialogWindowShow("playchoice", {}, FROM_CURSOR);
  } else {
    cmn.dialog.DialogWindowShow("gamemode", "newgame", FROM_CURSOR);
  }
}

void MenuFlow::MenuOptions() { cmn.dialog.DialogWindowShow("options", "menu", FROM_CURSOR); }
void MenuFlow::MenuQuit() { cmn.dialog.DialogWindowShow("common", "quit", FROM_CURSOR); }
void MenuFlow::MenuProfile() { cmn.dialog.DialogWindowShow("profile", {}, FROM_CURSOR); }

void MenuFlow::MenuCredits() {
  // With no recorded room the credits are an ordinary room change. Otherwise they are entered
  // without the interface, and an open subroom is closed.
  if (cmn.room.GetRecordedRoom().empty()) return cmn.room.GotoRoom(CREDITS_ROOM);
  cmn.hud.EnterRmWithoutInterface(CREDITS_ROOM);
  if (cmn.subroom.IsInSubRoom()) cmn.subroom.CloseSubRoom();
}

void MenuFlow::MenuExtra() { cmn.room.GotoRoom(EXTRAS_ROOM); }
void MenuFlow::MenuAchievements() { cmn.room.GotoRoom(ACHIEVEMENTS_ROOM); }
void MenuFlow::MenuSneakPeak() { cmn.room.GotoRoom(RATING_ROOM); }

}  // namespace casebook
