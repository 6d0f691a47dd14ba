#include "game/dialogs/profile_keeper.h"

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/play_choice_window.h"
#include "game/dialogs/profile_window.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/notes.h"
#include "game/rules/stopwatches.h"
#include "host/bus.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/profiles.h"

namespace casebook {

using Status = host::CurrentProfile::Status;

const std::string SAVE_NOTICE_TIMER = "tmr_save_notice";
constexpr double NEXT_FRAME = 0;

std::string ProfileNameTrim(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void ProfileKeeper::ProfileInit() {
  cmn.log.LogTrace("the state is set back to a new game's");
  owner_.reset();
  cmn.ox_global = {};
  for (const ProgressType type : PROGRESS_TYPES) ProgressReset(type);
}

void ProfileKeeper::ProfileSet(const std::string& profile) {
  Select(profile);
  ProfileCheck();
  // Even after a failed check: the host puts an unreadable file aside before it writes.
  owner_ = cmn.engine.profiles.Current().name;
  Save();
}

void ProfileKeeper::ProfileSetCurrent() { ProfileSet(cmn.engine.profiles.Current().name); }

void ProfileKeeper::ProfileSetFresh(const std::string& profile) {
  Select(profile);
  owner_ = profile;
  Save();
}

void ProfileKeeper::ProgressReset(ProgressType type, Keep keep) {
  ProgressStore& store = cmn.ox_global.progress[type];
  const bool gamewin = keep == Keep::GameWin && store.common.gamewin;
  store = ProgressStore::Fresh(type);
  store.common.gamewin = gamewin;
  cmn.dialog.playchoice.resetprogress = type;
  cmn.ox_global.inventory_autohide = false;
}

ProfileKeeper::Loaded ProfileKeeper::Load() {
  const host::Profiles::Loaded loaded = cmn.engine.profiles.Load();
  const host::CurrentProfile current = cmn.engine.profiles.Current();
  if (loaded == host::Profiles::Loaded::Failed) {
    owner_.reset();
    return current.status == Status::NoProfile ? Loaded::NoProfile : Loaded::Unreadable;
  }
  owner_ = current.name;
  return loaded == host::Profiles::Loaded::State ? Loaded::Yes : Loaded::NeverSaved;
}

// The card follows through the host's word that the save is stored, which the level switch's and the exit's saves give
// too.
void ProfileKeeper::Save() {
  cmn.engine.profiles.Save();
  TellFailedSave();
}

void ProfileKeeper::KeepSmallFrame() {
  const ProgressType type = cmn.ox_global.currentprogress;
  if (!IsRoomBare()) return;
  const std::string room = cmn.ox_global.Common().currentroom;
  const std::string kind = SmallFramesOf(type) + "-" + room;
  const std::string file = SmallFrameFile(cmn, type, room);
  if (file.empty()) return;
  // Asked again as the frame is drawn, since what made the save may leave the room or the level, or a save may fail,
  // meanwhile.
  const auto ready = [this, alive = std::weak_ptr(alive_), type, room] {
    return !alive.expired() && IsRoomBare() && cmn.ox_global.currentprogress == type &&
           cmn.ox_global.Common().currentroom == room;
  };
  // One frame a playthrough: that of the room it would go on in. Those of other rooms go once it is in place, so that a
  // kill while it is written never leaves the card without one; that may be after the level has gone, as at a level
  // switch, but not after another profile has been chosen.
  const auto written = [&profiles = cmn.engine.profiles, type, kind, file] {
    if (profiles.PictureFile(kind) == file) profiles.RemovePictures(SmallFramesOf(type), file);
  };
  cmn.engine.bus.Send(
      host::SmallFrameRequest{file, SMALL_FRAME_WIDTH, SMALL_FRAME_HEIGHT, ready, written, SubroomStack::LAYER});
}

// The room as Continue brings it back: a close-up open in it is not, so the frame leaves the close-ups out, and shows
// the room under them, with all that was done in them. No note open in it and not in black. What stands above the
// level, a line, a notice, a window or a talk, is left out of the frame too. A search whose way out is the room saved
// is not what the game would resume in either. What is stored is the state of the last save that succeeded, and so
// after one that failed the card stays that save's.
bool ProfileKeeper::IsRoomBare() const {
  const ProgressType type = cmn.ox_global.currentprogress;
  const CommonRecord& common = cmn.ox_global.Common();
  if (type != ProgressType::Std && type != ProgressType::Ext) return false;
  if (!common.gamestart || common.currentroom.empty() || cmn.menu.is_inmenunow || !MayStore()) return false;
  if (!cmn.engine.profiles.IsStored()) return false;
  if (cmn.room.IsSwitching() || cmn.engine.IsLevelLoading() || cmn.room.GetCurrentRoom() != common.currentroom) {
    return false;
  }
  if (cmn.notes.IsUp()) return false;
  // A room put in black for the film that opens it is no picture of it: the frame is kept as the film ends.
  return scene[common.currentroom].GetColor() != host::Color{0, 0, 0};
}

// Not at once, since the step that saved may be about to open a window of its own; and never over a window, whose
// question the notice would take the place of in the message box.
void ProfileKeeper::TellFailedSave() {
  if (!cmn.engine.profiles.HasUntoldFailure()) return;
  if (!scene[SAVE_NOTICE_TIMER].Exists()) scene.Create(host::Kind::Timer, SAVE_NOTICE_TIMER, host::INTERFACE_LAYER);
  scene[SAVE_NOTICE_TIMER].StartTimer(NEXT_FRAME, [this] {
    if (cmn.interface.IsAnyWindowShown()) return TellFailedSave();
    if (cmn.engine.profiles.TakeUntoldFailure()) cmn.dialog.DialogWindowShow("common", "addfailed");
  });
}

bool ProfileKeeper::MayStore() const { return owner_ == cmn.engine.profiles.Current().name; }

void ProfileKeeper::SaveInterfaceTimers() {
  const std::string& room = cmn.room.GetCurrentRoom();
  if (GetObjectPrefix(room) == "mg") {
    const std::string event = "win_" + GetObjectName(room);
    ProgressRecord* record = cmn.ox_global.Current().Find(event);
    if (record && record->start && !record->done) {
      record->skiptimer = cmn.interface.ButtonSkipGetTime();
      cmn.log.Debug("the skip button's recharge in " + event + " is kept: " + host::ToJson(record->skiptimer));
    }
  }
  cmn.ox_global.Common().hinttimer = cmn.interface.ButtonHintGetTime();
  cmn.log.Debug("the hint button's recharge is kept: " + host::ToJson(cmn.ox_global.Common().hinttimer));
}

void ProfileKeeper::ApplicationClose() {
  if (cmn.menu.is_inmenunow) return;
  SaveInterfaceTimers();
  cmn.stopwatches.KeepTimes();
}

void ProfileKeeper::Select(const std::string& profile) {
  cmn.log.LogTrace("selecting the profile \"" + profile + "\"");
  cmn.engine.profiles.Select(profile);
  ProfileInit();
  if (auto* main_menu = cmn.modules.FindAs<MainMenuRoom>(MAIN_MENU_ROOM)) main_menu->ShowPlayer();
}

void ProfileKeeper::ProfileCheck() {
  const auto trace = [this](const std::string& finding) { cmn.log.LogTrace("profile check: " + finding); };
  trace("starting");

  const Status status = cmn.engine.profiles.Current().status;
  if (status == Status::DamagedList) {
    trace("the list of profiles is unreadable");
    return cmn.dialog.DialogWindowShow("common", "corrupt");
  }
  if (status == Status::NoProfile) {
    trace("there is no profile yet");
    if (auto* main_menu = cmn.modules.FindAs<MainMenuRoom>(MAIN_MENU_ROOM)) main_menu->SetProfileText("");
    return cmn.dialog.DialogWindowShow("addprofile", "new");
  }

  const std::string name = "\"" + cmn.engine.profiles.Current().name + "\"";
  trace("the current profile is " + name);
  cmn.dialog.profile.SelectCurrentProfile();
  if (Load() == Loaded::Unreadable) {
    trace("the profile " + name + " is unreadable");
    return cmn.dialog.DialogWindowShow("common", "corrupt");
  }
  trace("loaded the profile " + name + "; its game mode applies");
  cmn.level.UpdateGameMode();
  cmn.level.UpdatePerformanceMode();
  cmn.menu.StartFpsTimer();
}

}  // namespace casebook
