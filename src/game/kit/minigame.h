// A puzzle that the story shows as a room of its own: the module "mg_<key>".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/kit/puzzle.h"
#include "game/kit/story_module.h"

namespace casebook {

// "win_<key>". It either opens a passage or holds a reward.
struct MinigameRow {
  NameView stem;      // In the names of its objects, where it is not the key.
  NameView parent;    // The key of the room that has its gate, "gmg_<parent>_<key>".
  NameView passage;   // The key of the room to which the win opens the way from there.
  NameView leads_to;  // The room to which the win takes the player: the one behind the passage, or else the parent.
  // While this fails, the minigame is only shown, and not played: the step that `Host` answers starts it.
  Condition ready;
  Steps bar;  // Replayed even when the minigame is only started.
  Steps in_parent;
  // What the hint shows of the win: the gate, or this object once the player is inside. Or nothing at all.
  NameView win_hint;
  bool hinted = true;
  std::optional<ProgressType> progress;  // Whose record it keeps, whatever progress is current; else the current one.
};

// "get_<name>", lying in the won minigame as "spr_<key>_<name>". With the last of them the player is back in the parent
// room, and the gate is gone.
struct RewardRow {
  Steps bar;
  Steps in_parent;
};

class Minigame : public StoryModule {
 public:
  Minigame(Hub& hub, const std::string& name);
  void Init() final { Script(); }

 protected:
  // One `Host`, and then the reward if there is one.
  virtual void Script() = 0;

  // Answers with the step that starts the puzzle, for a minigame that waits until it is `ready`.
  Step Host(const PuzzleFrame::Factory& make, const MinigameRow& row);
  void Reward(NameView name, const RewardRow& row = {});
  void Music();  // The minigames' own, in place of the ambient music.
  // The animations that only set the mood, and stand still in the reduced performance mode.
  void Ambient(Names objects);

  View& here;

 private:
  std::unique_ptr<PuzzleFrame> frame_;
  std::vector<std::string> rewards_;  // Their events.
  std::vector<std::string> ambient_;
};

}  // namespace casebook
