// The chapters that can be put to the test.
#pragma once

#include <string>
#include <vector>

#include "game/framework/saved_state.h"

namespace wander {

// Scripts are named from the folder of the walkthroughs.
struct Chapter {
  std::string level;
  std::string opening;      // From a first launch into the chapter.
  std::string walkthrough;  // From a first launch to its end.
  std::string next_level;   // The saved `chapter` after the hand-over; none where the chapter ends its story.
  // Things to press that are rightly otherwise after a relaunch, by the start of their names.
  std::vector<std::string> redrawn{};
  // For a chapter of the collector's edition alone: what the standard edition plays in its place, from a first launch
  // to a menu that offers no way in.
  std::string no_way_in{};
  // What leads from the main menu back into a chapter that the play button does not reach, pressed in this order of
  // preference.
  std::vector<std::string> way_in{};
  casebook::ProgressType progress = casebook::ProgressType::Std;  // The story that it belongs to.
  // The event of its intro, and the start of the names of the key tasks that it gives from then on; none where it
  // gives none.
  std::string intro{};
  std::string tasks{};

  bool IsForCollectorsOnly() const { return !no_way_in.empty(); }
};

inline const std::vector<Chapter> CHAPTERS{
    {.level = "level1",
     .opening = "new_game.play",
     .walkthrough = "level1.play",
     .next_level = "level2",
     .intro = "see_intro_1",
     .tasks = "lvl1_"},
    {.level = "level2",
     .opening = "level1.play",
     .walkthrough = "story_to_chapter3.play",
     .next_level = "level3",
     .redrawn =
         {
             // Brown takes one of his poses at random whenever the player looks back into the study, and only one of
             // them
             // can be spoken to.
             "obj_study2_brown",
             // Ziva rests for a few seconds after each of her lines; a launch finds her rested.
             "obj_hut2_ziva1",
             // The hothouse's plates and a welded pipe that waits are kept only while the level is loaded: a launch
             // finds
             // every plate off and nothing welded, as a player who comes back later would.
             "obj_insidehothouse_part_",
             "obj_insidehothouse_pipe_",
         },
     .intro = "see_intro_2",
     .tasks = "lvl2_"},
    {.level = "level3",
     .opening = "story_to_chapter3.play",
     .walkthrough = "story.play",
     .redrawn =
         {
             // A stroke of light that is still being drawn on the storage's device is judged only as it ends: a launch
             // finds the panel without it, its points pressable again.
             "obj_storage_stage_",
             // The labyrinth's plan, while it is open over the corridor, takes the doors' presses; a launch finds it
             // folded away at the bottom.
             "spr_labyrinths_room_",
         },
     .intro = "see_intro_3",
     .tasks = "lvl3_"},
    // The bonus chapter begins where the main story ends, at the main menu.
    {.level = "levelext",
     .opening = "story_to_bonus.play",
     .walkthrough = "story_and_bonus.play",
     .redrawn =
         {
             // A fight left half-way through a stage takes it up again from its start, with every area back.
             "obj_bossfight_lvl4_ext_area_",
         },
     .no_way_in = "bonus_standard.play",
     .progress = casebook::ProgressType::Ext,
     .intro = "see_intro_lvl4",
     .tasks = "lvl4_"},
    // The hunt through the secret rooms opens in the extras once the bonus chapter is won.
    {.level = "secretroom",
     .opening = "story_to_hunt.play",
     .walkthrough = "hunt_casual.play",
     .redrawn =
         {
             // The pieces of a task blink between their disguise and their true look, on timers of their own.
             "spr_courtyard_secret_",
             "spr_entrancetoheadquarters_secret_",
             "spr_shadestudy_secret_",
             "spr_storage_secret_",
         },
     .no_way_in = "hunt_standard.play",
     .way_in = {"dialog_common_button_left", "btn_extra_secretroom", "menu_but_extra"},
     .progress = casebook::ProgressType::Secret},
};

}  // namespace wander
