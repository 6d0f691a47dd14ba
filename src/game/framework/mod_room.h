// Takes the player from room to room, through black.
// The switch reaches the hints, the profile and the menu, so it is defined at the top of the game, in game/app.
#pragma once

#include <optional>
#include <string>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

class Place;

// Rooms, hidden-object scenes and minigames are all shown as rooms.
class RoomSwitcher : public Service {
 public:
  using Service::Service;
  void Init();

  // Records the room as the one to resume in, runs the handlers that wait for it, and switches to it.
  void GotoRoom(std::string room);
  // The switch alone, for the menu rooms that are shown over a game.
  void GotoRoomUnrecorded(const std::string& room);

  // The room on screen, which changes at full black. Empty before the level's first switch.
  const std::string& GetCurrentRoom() const { return current_; }
  // The target of the last recorded move, from the moment it is asked for. Always empty in the menu level.
  const std::string& GetRecordedRoom() const { return recorded_; }
  // For operations in which an empty argument means the room on screen: its object, or its name without the prefix.
  std::string OrCurrentRoom(const std::string& room) const { return room.empty() ? current_ : room; }
  std::string OrCurrentName(const std::string& name) const;
  bool IsSwitching() const { return switching_; }
  bool IsLeaving() const { return switching_ && next_.value_or(target_) != current_; }  // The room on screen.

  void Define(const std::string& room);  // Parks it with the other rooms that are not on screen.
  void SetAutosave(bool autosave) { autosave_ = autosave; }
  void SetCurrentRoomActive(bool active);
  void SetCurrentRoomInput(bool input);
  // Runs once, as that room next takes its place behind the black and before its `PreOpen`, so that a window it opens
  // is on screen before the room fades in and takes presses. Replaces an earlier request.
  void BeforeNextShow(const std::string& room, host::Callback action);

 private:
  void Record(const std::string& room);
  void Switch(const std::string& room);
  void PrepareFor(const std::string& room);
  void SwapAtFullBlack();
  void FinishSwitch();
  void Tell(const std::string& room, void (Place::*step)());
  void FadeBlack(double from, double to, host::Callback on_end);

  std::string current_;
  std::string recorded_;
  bool autosave_ = false;
  bool switching_ = false;
  std::string target_;
  std::optional<std::string> next_;  // The latest room asked for during the running switch.
  std::string awaited_room_;
  host::Callback before_open_;
};

}  // namespace casebook
