// Selects, checks, resets and saves the player's profile.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/framework/saved_state.h"
#include "game/framework/service.h"

namespace casebook {

// Without its leading and trailing spaces.
std::string ProfileNameTrim(const std::string& name);

class ProfileKeeper : public Service {
 public:
  using Service::Service;

  // Puts fresh defaults into the state. They are not stored until a profile is set or loaded.
  void ProfileInit();
  // Makes the profile current, loads it or tells the player why not, and saves.
  void ProfileSet(const std::string& profile);
  void ProfileSetCurrent();  // The same for whichever profile is current, if any.
  // Makes the profile current and stores fresh defaults in it.
  void ProfileSetFresh(const std::string& profile);

  // Drops the type's progress, without saving.
  enum class Keep { Nothing, GameWin };
  void ProgressReset(ProgressType type, Keep keep = Keep::Nothing);

  enum class Loaded { Yes, NeverSaved, NoProfile, Unreadable };
  Loaded Load();  // The current profile, into the state.
  void Save();
  // While the player is in a room of a playthrough, the room as it stands, without the close-ups and what the
  // interface shows above it, is kept as the picture of that playthrough's card; else the last one stays, and so it
  // does after a save that failed, until one succeeds. A damaged frame is never shown: the card falls back to the
  // room's own picture. Every save that is stored keeps one, the host's at a level switch and at the exit too.
  void KeepSmallFrame();
  // A save that failed is told to the player once, as soon as no window stands in the way of the message box: at
  // every save and every level start, until he has been told.
  void TellFailedSave();
  // False while the state is not the current profile's, so that storing it would destroy the player's progress.
  bool MayStore() const;

  // Writes the recharge of the hint and skip buttons into the state, without saving.
  void SaveInterfaceTimers();
  void ApplicationClose();  // The same, and the times of the speed achievements' stopwatches, outside the menu only.

 private:
  void Select(const std::string& profile);
  void ProfileCheck();
  bool IsRoomBare() const;

  std::optional<std::string> owner_;  // The profile whose state this is.
  // A small frame is drawn a frame after it is asked for, when the level that asked may have been left.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace casebook
