// Where a copy plays otherwise than the story's scene or minigame: one row for each difference, each played in its
// copy. The story's side of each is its chapter's own test.
#include <string>
#include <vector>

#include "game/levels/levelscr/replay_test.h"
#include "game/rules/cursors.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct Difference {
  std::string name;
  std::string copy_of;                 // The story's module.
  std::string moves;                   // Playtest lines, in the copy.
  std::vector<std::string> sounds;     // Heard from the opening on.
  std::vector<std::string> unheard;    // Never heard.
  std::vector<std::string> narration;  // Shown.
  std::string then = {};               // Further lines that must hold at the end.
};

class CopiesTest : public ReplayTest, public testing::WithParamInterface<Difference> {};

TEST_P(CopiesTest, PlaysAsTheCopyDoes) {
  const Difference& row = GetParam();
  StartTheMenu();
  Take(Kind::Sound);
  Replay(row.copy_of);
  if (!row.moves.empty()) Play(row.moves);
  const std::vector<std::string> sounds = Take(Kind::Sound);
  for (const std::string& sound : row.sounds) EXPECT_THAT(sounds, Contains(HasSubstr(sound)));
  for (const std::string& sound : row.unheard) EXPECT_THAT(sounds, Not(Contains(HasSubstr(sound))));
  const std::vector<std::string> narration = Take(Kind::Narration);
  for (const std::string& line : row.narration) EXPECT_THAT(narration, Contains(line));
  if (!row.then.empty()) Play(row.then);
}

const std::string VILLAIN_STASH_RINGS =
    "click spr_villainstash_scr_pin \n click spr_villainstash_scr_paper_airplane \n click spr_villainstash_scr_folder "
    "\n"
    "click spr_villainstash_scr_glasses \n click obj_villainstash_scr_clk_big_folder \n click "
    "spr_villainstash_scr_sign \n"
    "drag spr_villainstash_scr_cryptex_panel_1 obj_villainstash_scr_use_cryptex_1 \n"
    "click spr_villainstash_scr_fish \n click spr_villainstash_scr_camera \n click spr_villainstash_scr_chain \n"
    "click spr_villainstash_scr_paw \n click spr_villainstash_scr_bag \n click obj_villainstash_scr_clk_big_bag \n"
    "click spr_villainstash_scr_detal \n click spr_villainstash_scr_compass \n click spr_villainstash_scr_triangle \n"
    "click spr_villainstash_scr_dart \n click spr_villainstash_scr_loupe \n"
    "drag spr_villainstash_scr_cryptex_panel_4 obj_villainstash_scr_use_cryptex_4 \n"
    "drag spr_villainstash_scr_cryptex_panel_2 obj_villainstash_scr_use_cryptex_2 \n"
    "drag spr_villainstash_scr_cryptex_panel_3 obj_villainstash_scr_use_cryptex_3";

const Difference DIFFERENCES[] = {
    {.name = "TheFilmReelRunsBesideTheLaboratory",
     .copy_of = "ho_blackislandmysteries",
     .sounds = {"level1/env/aud_filmreel_env", "mus_env/aud_ho_mus_env"}},
    // The story keeps the lock until the win dialog has come in.
    {.name = "TheVillainStashGivesThePointerBackAsTheLastRingHasFadedIn",
     .copy_of = "ho_villainstash",
     .moves = VILLAIN_STASH_RINGS + "\n now wait 0.2 \n now expect obj_int_lock.input true \n now wait 0.15",
     .then = "now expect obj_int_lock.input false \n click obj_int_dialog_ho_button \n expect room rm_extra"},
    {.name = "TheShackSearchStartsTheMinigamesMusic",
     .copy_of = "mg_shacksearch",
     .sounds = {"mus_env/aud_mg_mus", "aud_opn_mg"}},
    {.name = "TheCryptexIsStandardAndPlaysNoMinigameMusic",
     .copy_of = "mg_cryptex",
     .sounds = {"aud_opn_mg"},
     .unheard = {"mus_env/aud_mg_mus"}},
    // The story plays its first theme on the fight's first opening.
    {.name = "TheBossFightGoesStraightToItsSecondTheme",
     .copy_of = "mg_bossfight",
     .sounds = {"level3/sfx/aud_fight_2_mus"},
     .unheard = {"level3/sfx/aud_fight_mus"}},
    {.name = "TheShadeDesksPapersAreNamedAfterTheCopy",
     .copy_of = "ho_shadedesk",
     .moves = "click spr_shadedesk_scr_newspaper \n click spr_shadedesk_scr_newspaper_big",
     .narration = {"bbt_shadedesk_scr_newspaper_sc"}},
    // The story's labyrinth waits for the flashlight and the map, and carries its back button on the inventory bar.
    {.name = "TheLabyrinthIsLitWithItsBackButtonInTheScene",
     .copy_of = "mg_labyrinths",
     .moves = "expect obj_int_lock.input false \n click spr_labyrinths_scr_room_1_door_left_11 \n"
              "expect obj_int_lock.input false \n move spr_labyrinths_scr_exit_button",
     .sounds = {"level3/env/aud_mg_labyrinths_env"},
     .then = "expect spr_labyrinths_scr_map.y 932 \n expect spr_labyrinths_scr_dark.exists false \n"
             "expect obj_labyrinths_scr_use_map.exists false \n expect spr_labyrinths_scr_exit_button.parent "
             "mg_labyrinths_scr"},
};

INSTANTIATE_TEST_SUITE_P(Replay, CopiesTest, testing::ValuesIn(DIFFERENCES),
                         [](const auto& row) { return row.param.name; });

// The labyrinth's back button points down and the step back is heard as footsteps too.
TEST_F(ReplayTest, TheLabyrinthsStepBackIsShownAndHeard) {
  StartTheMenu();
  Replay("mg_labyrinths");
  Play(
      "expect obj_int_lock.input false \n click spr_labyrinths_scr_room_1_door_left_11 \n expect obj_int_lock.input "
      "false \n move spr_labyrinths_scr_exit_button");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DOWN);
  Take(Kind::Sound);
  Play("click spr_labyrinths_scr_exit_button \n expect obj_int_lock.input false");
  EXPECT_THAT(Take(Kind::Sound),
              testing::IsSupersetOf({HasSubstr("aud_clk_backstep_mg_labyrinths"), HasSubstr("level3/sfx/aud_steps")}));
}

}  // namespace
}  // namespace casebook
