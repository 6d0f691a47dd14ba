// The replay mode's hosts: a story's hidden-object scene or puzzle played again from the extras, always from its
// beginning, under the stem "<base>_scr" and the record "win_<base>_scr" of the replay's progress. It gives no reward
// or hint and changes nothing of the story, and every way out of it leads back to the extras.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/framework/module.h"
#include "game/kit/ho_frame.h"
#include "game/kit/puzzle.h"
#include "game/kit/steps.h"

namespace casebook {

inline const std::string REPLAY_LEVEL = "levelscr";
inline const std::string REPLAY_SUFFIX = "_scr";

// True in the replay level: where a scene or a puzzle plays otherwise as a copy, it asks this.
bool IsReplay(const Hub& cmn);
// Back to the extras room, which opens the list at the entry that was played.
void ExitReplay(Hub& cmn);

// How a scene's copy differs from the story's host, beside what its class asks of `IsReplay`.
struct ReplaySceneRow {
  std::string ambience;           // The only loop while it is played.
  std::string ambience_beside;    // A loop beside the others, stopped again as the scene is left.
  bool hides_item_panel = false;  // As it is left, beside the task panel.
  // Should the copy be left for another room, which the replay level never does: the ambient music comes back as it
  // is left, and all music stops once it is gone. These are the copy's own, whatever the story's scene does.
  bool music_on_leaving = true;
  bool stops_all_music = true;
  // Objects of the story's scene under another stem, and the copy's stem for them: {"villains", "shadedesk_scr"}.
  std::vector<std::pair<std::string, std::string>> own_names;
};

// How a puzzle's copy differs from the story's minigame.
struct ReplayGameRow {
  Steps first;         // As it opens, before its controls show: music, ambience.
  Steps last;          // Once its first position is drawn.
  Steps closing;       // Once it is gone, should it be left for another room, which the replay level never does.
  bool skips = false;  // The skip operation plays it to its win; no button offers it.
};

// A copy of the story's module `story`, whose scene file lies at `scene_path`; its own name is `story` + "_scr".
ModuleRow ReplayScene(const std::string& story, const std::string& scene_path, const HoFrame::Factory& make,
                      const ReplaySceneRow& row = {});
// `stem` is in the names of the story's objects, where it is not the story's key.
ModuleRow ReplayGame(const std::string& story, const std::string& scene_path, const PuzzleFrame::Factory& make,
                     const ReplayGameRow& row = {}, const std::string& stem = {});

// The minigames' own music, in place of the ambient music, as the story's minigames start theirs.
Step MinigameMusic();

}  // namespace casebook
