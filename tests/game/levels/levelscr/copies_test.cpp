// Where a copy plays otherwise than the story's scene or minigame: one row for each difference, each played in its
// copy. The story's side of each is its chapter's own test.
#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/hub.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/levels/levelscr/replay_test.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/pointer.h"
#include "host/sound.h"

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
  bool silent = false;                 // No narration at all.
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
  if (row.silent) {
    EXPECT_THAT(narration, testing::IsEmpty());
  }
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

const std::string AGENCY_GARDEN_GROUPS =
    "click spr_agencygarden_scr_item_1_1 \n click spr_agencygarden_scr_item_1_2 \n click spr_agencygarden_scr_item_1_3 "
    "\n"
    "click spr_agencygarden_scr_item_1_4 \n click spr_agencygarden_scr_item_1_5 \n click spr_agencygarden_scr_item_1_6 "
    "\n"
    "click spr_agencygarden_scr_item_1_7 \n click spr_agencygarden_scr_box \n click obj_agencygarden_scr_clk_box_big \n"
    "click spr_agencygarden_scr_item_1_8 \n click spr_agencygarden_scr_item_2_1 \n click spr_agencygarden_scr_item_2_2 "
    "\n"
    "click spr_agencygarden_scr_item_2_3 \n click spr_agencygarden_scr_paper \n click obj_agencygarden_scr_clk_paper \n"
    "click spr_agencygarden_scr_item_2_4 \n click spr_agencygarden_scr_item_3_1 \n click spr_agencygarden_scr_item_3_2 "
    "\n"
    "click spr_agencygarden_scr_item_3_3 \n click spr_agencygarden_scr_item_3_4 \n click spr_agencygarden_scr_item_3_5";

const std::string SHACKLES_PIECES =
    "click spr_shackles_scr_piece_3_cover \n click spr_shackles_scr_piece_4_cover \n click "
    "spr_shackles_scr_piece_5_cover \n"
    "click spr_shackles_scr_piece_6_cover \n click spr_shackles_scr_piece_7_cover \n click "
    "spr_shackles_scr_piece_8_cover \n"
    "click spr_shackles_scr_piece_9_cover \n click spr_shackles_scr_piece_10_cover \n click "
    "spr_shackles_scr_piece_eye1 \n"
    "click spr_shackles_scr_piece_eye2 \n click spr_shackles_scr_piece_scissors1 \n click "
    "spr_shackles_scr_piece_scissors2 \n"
    "click spr_shackles_scr_piece_1_cover \n click spr_shackles_scr_piece_2_cover";

const Difference DIFFERENCES[] = {
    {.name = "TheFilmReelRunsBesideTheLaboratory",
     .copy_of = "ho_blackislandmysteries",
     .sounds = {"level1/env/aud_filmreel_env", "mus_env/aud_ho_mus_env"}},
    // The story keeps the lock until the win dialog has come in.
    {.name = "TheVillainStashGivesThePointerBackAsTheLastRingHasFadedIn",
     .copy_of = "ho_villainstash",
     .moves = VILLAIN_STASH_RINGS + "\n now wait 0.2 \n now expect obj_int_lock.input true \n now wait 0.15",
     .then = "now expect obj_int_lock.input false \n click obj_int_dialog_ho_button \n expect room rm_extra"},
    // The story's counter line reads its texts under the story's ids.
    {.name = "TheShacklesCounterReadsTheCopysOwnLines",
     .copy_of = "ho_shackles",
     .moves = SHACKLES_PIECES + "\n expect txt_shackles_scr_taskpanel.text_id str_shackles_scr_task",
     .unheard = {"/env/"},
     .then = "click spr_shackles_scr_piece_1_item \n click spr_shackles_scr_piece_2_item \n"
             "expect txt_shackles_scr_taskpanel.text_id str_shackles_scr_final"},
    // The story's key turns under the lock, so that its player cannot leave before the coil is found.
    {.name = "TheShacklesKeyTurnsWithoutTheLock",
     .copy_of = "ho_shackles",
     .moves = SHACKLES_PIECES +
              "\n click spr_shackles_scr_piece_1_item \n click spr_shackles_scr_piece_2_item \n"
              "drag spr_shackles_scr_key obj_shackles_scr_use_key \n now expect obj_int_lock.input false",
     .then = "expect done win_shackles_scr"},
    // The garden's group names and the dog's line are the story's, the line said as the replay says it.
    {.name = "TheAgencyGardensDogSpeaksTheStorysLine",
     .copy_of = "ho_agencygarden",
     .moves =
         AGENCY_GARDEN_GROUPS + "\n expect obj_int_lock.input false \n click obj_agencygarden_scr_use_bone \n wait 2",
     .sounds = {"level3/env/aud_agencygarden_env", "level3/sfx/aud_hh_use_bone"},
     .narration = {"bbt_agencygarden_use_bone_sc"}},
    // The story's clew, slingshot, bag and chain slide open; their copies' zooms are paper, as every other.
    {.name = "TheCollectorsClewOpensAsPaper",
     .copy_of = "ho_collectorchildrenstuff",
     .moves = "click spr_collectorchildrenstuff_scr_clew \n click spr_collectorchildrenstuff_scr_clew_big",
     .sounds = {"aud_clk_paper", "aud_clk_paper2"},
     .unheard = {"aud_ho_slide"}},
    {.name = "TheVillainsChainOpensAsPaper",
     .copy_of = "ho_villainstash",
     .moves = "click spr_villainstash_scr_chain \n click spr_villainstash_scr_chain_big",
     .sounds = {"aud_clk_paper", "aud_clk_paper2"},
     .unheard = {"aud_ho_slide"}},
    // The story's scenes of the bonus chapter keep the room's ambience on; their copies play none.
    {.name = "TheToysHaveNoAmbience", .copy_of = "ho_christinestoys_ext", .unheard = {"/env/"}},
    {.name = "TheSuitcaseHasNoAmbience", .copy_of = "ho_jamessuitcase_ext", .unheard = {"/env/"}},
    {.name = "TheShedHasNoAmbience", .copy_of = "ho_scaryshed_ext", .unheard = {"/env/"}},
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
    // The story's line of the sheet starts marked, and its tools sound as the porch's.
    {.name = "TheBrokenCamerasSheetIsMarkedInAnUnmarkedLine",
     .copy_of = "ho_brokencamera_ext",
     .moves = "expect state progress.scr.win_brokencamera_ext_scr.unmark.sheet.done 0 \n"
              "drag spr_brokencamera_ext_scr_lighter obj_brokencamera_ext_scr_use_lighter",
     .sounds = {"levelext/sfx/aud_use_lighter"},
     .unheard = {"_ho_porch", "levelext/env/"},
     .then = "expect txt_int_taskpanel_task_11.blue 1"},
    // The story's gears win once gears 1 to 3 are lined up with the fourth, wherever it stands.
    {.name = "TheGearsWinOnlyAtTheirHome",
     .copy_of = "mg_chains_lvl4_ext",
     .moves = "move obj_chains_lvl4_scr_arrows_gear_1_obj_right \n press \n wait 0.98 \n release \n"
              "move obj_chains_lvl4_scr_arrows_gear_2_obj_left \n press \n wait 1.3 \n release \n"
              "move obj_chains_lvl4_scr_arrows_gear_3_obj_left \n press \n wait 1.1 \n release \n"
              "move obj_chains_lvl4_scr_arrows_gear_4_obj_right \n press \n wait 2.72 \n release \n wait 2",
     .unheard = {"aud_use_gear", "aud_win_chains"},
     // All four stand at 0.5: lined up, and not at home.
     .then = "expect room mg_chains_lvl4_ext_scr \n expect state progress.scr.win_chains_lvl4_ext_scr.done false \n"
             "move obj_chains_lvl4_scr_arrows_gear_1_obj_left \n press \n wait 0.5 \n release \n"
             "move obj_chains_lvl4_scr_arrows_gear_3_obj_left \n press \n wait 0.5 \n release \n"
             "move obj_chains_lvl4_scr_arrows_gear_4_obj_left \n press \n wait 1.25 \n release \n"
             "expect room rm_extra"},
    // The story's fight speaks, plays its own sounds and has a music for each stage; the copy keeps only the fight's
    // voices.
    {.name = "TheFinalFightIsSilentButForTheAmuletsShot",
     .copy_of = "mg_bossfight_lvl4_ext",
     .moves = "click obj_bossfight_lvl4_ext_scr_area_1_1_1 \n click obj_bossfight_lvl4_ext_scr_area_1_1_2 \n"
              "click obj_bossfight_lvl4_ext_scr_area_1_2_1 \n click obj_bossfight_lvl4_ext_scr_area_1_2_2 \n"
              "click obj_bossfight_lvl4_ext_scr_area_1_3_1 \n click obj_bossfight_lvl4_ext_scr_area_1_3_2 \n"
              "click obj_bossfight_lvl4_ext_scr_area_1_4_1 \n click obj_bossfight_lvl4_ext_scr_area_1_4_2 \n"
              "expect state progress.scr.win_bossfight_lvl4_ext_scr.cur_level 2 \n expect obj_int_lock.input false",
     .sounds = {"aud_shot_amulet", "levelext/voc/aud_fight_1_"},
     .unheard = {"_4lvl_voc", "_mg_bossfight", "levelext/sfx/"},
     .silent = true},
    // The story's lamps sound as they are lifted, put in and lit.
    {.name = "TheLampBoardIsQuietAndItsSkipWinsIt",
     .copy_of = "mg_behindhangman_ext",
     .moves = "drag obj_behindhangman_ext_scr_small_5 obj_behindhangman_ext_scr_small_3_15 \n wait 1",
     .unheard = {"levelext/sfx/"},
     .then = "now expect room mg_behindhangman_ext_scr"},
};

INSTANTIATE_TEST_SUITE_P(Replay, CopiesTest, testing::ValuesIn(DIFFERENCES),
                         [](const auto& row) { return row.param.name; });

// Left for another room, which the replay level never does, each copy gives the music back as its own row says, where
// the story's scene does otherwise or the rows stand apart: the shackles', the garden's and the monster bed's story
// scenes let the music play on.
struct Leaving {
  std::string copy_of;
  bool music_on_leaving;
  bool stops_all_music;
};

class LeavingTest : public ReplayTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, TheMusicComesBackAsTheCopysRowSays) {
  const Leaving& row = GetParam();
  const std::string music = "level3/sfx/aud_fight_2_mus";
  StartTheMenu();
  Replay(row.copy_of);
  Play("expect obj_int_lock.input false");
  engine().Run([&] { cmn().audio.PlayAudio(Channel::Mus, music, /*loop=*/true); });
  Take(Kind::Sound);
  engine().Run([&] { cmn().room.GotoRoom("mg_cryptex_scr"); });  // Whose opening leaves the music alone.
  EXPECT_EQ(testing::Matches(Contains(HasSubstr("mus_env/aud_track")))(Take(Kind::Sound)), row.music_on_leaving);
  Wait(2);
  EXPECT_EQ(engine().sound.IsPlaying("assets/audio/" + music), !row.stops_all_music);
}

INSTANTIATE_TEST_SUITE_P(Replay, LeavingTest,
                         testing::Values(Leaving{"ho_hermajestydesk", false, false},
                                         Leaving{"ho_scaryshed_ext", false, false}, Leaving{"ho_shackles", true, false},
                                         Leaving{"ho_wellbucket", false, true}, Leaving{"ho_agencygarden", true, true},
                                         Leaving{"ho_behindmonsterbed", true, true}),
                         [](const auto& row) { return row.param.copy_of; });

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

// Left for another room, the labyrinth lets go of its back button.
TEST_F(ReplayTest, TheLabyrinthLeftForAnotherRoomLetsGoOfItsBackButton) {
  StartTheMenu();
  Replay("mg_labyrinths");
  Play("expect obj_int_lock.input false");
  Goto("mg_cryptex_scr");
  EXPECT_EQ(Object("spr_labyrinths_scr_exit_button").Parent(), "");
}

// A press on the flare while the case's cap opens finds nothing: the flare is found once, as the cap is open, as in
// the story.
TEST_F(ReplayTest, TheSuitcasesFlareIsFoundOnce) {
  StartTheMenu();
  Replay("ho_jamessuitcase_ext");
  for (const char* box : {"4", "8", "11", "1", "10", "12", "2", "5", "6", "3", "7", "9"}) {
    Play(std::string("click spr_jamessuitcase_ext_scr_subject_") + box);
  }
  for (const char* bullet : {"1", "2", "3", "4"}) {
    Play(std::string("drag spr_jamessuitcase_ext_scr_bullet_panel_") + bullet +
         " obj_jamessuitcase_ext_scr_use_bullet_" + bullet +
         (bullet[0] == '4' ? "" : " \n expect obj_int_lock.input false"));
  }
  const host::Vec2 flare = Object("spr_jamessuitcase_ext_scr_bullet_win").StagePosition();
  const std::string press = "now click " + std::to_string(flare.x) + "," + std::to_string(flare.y);
  const auto flares = [&] {
    return std::ranges::count_if(Record("win_jamessuitcase_ext_scr").found,
                                 [](const FoundObject& found) { return found.task == "bullet_win"; });
  };
  Play(press + " \n now wait 0.3 \n " + press);
  EXPECT_EQ(flares(), 0);  // The cap is still opening.
  Play("expect done win_jamessuitcase_ext_scr \n wait 1.5");
  EXPECT_EQ(flares(), 1);
  Play("click obj_int_dialog_ho_button \n expect room rm_extra");
}

// Two finds 0.2 s apart: the icons behind them slide once, two slots, and rest there as the first slide ends.
TEST_F(ReplayTest, TheStripSlidesItsIconsOnceForQuickFinds) {
  StartTheMenu();
  Replay("ho_royalstash");
  Play("expect obj_int_lock.input false \n expect spr_royalstash_scr_crown.input true");
  const auto at = [&](const std::string& name) {
    const host::Vec2 place = Object(name).StagePosition();
    return std::to_string(place.x) + "," + std::to_string(place.y);
  };
  const std::string bird = at("spr_royalstash_scr_bird"), crown = at("spr_royalstash_scr_crown");
  Play("now click " + bird + " \n now wait 0.2 \n now click " + crown + " \n now wait 0.85");
  std::vector<double> slots;
  for (const char* task : {"cup", "heart", "mirror", "moon", "music_key", "pearl"}) {
    slots.push_back(Object(std::string("spr_royalstash_scr_taskpanel_") + task).Position().x);
  }
  EXPECT_THAT(slots, testing::ElementsAre(-245, -125, -5, 115, 235, 355));
  Play("wait 1");
  EXPECT_TRUE(Object("spr_royalstash_scr_music_key").Input());
  EXPECT_FALSE(Object("spr_royalstash_scr_pearl").Input());
}

// A pick while a completed pair shows is not judged with it again, as in the story: the pair is taken once.
TEST_F(ReplayTest, TheFinalFightTakesEachPairOnce) {
  StartTheMenu();
  Replay("mg_bossfight_lvl4_ext");
  const std::string area = "obj_bossfight_lvl4_ext_scr_area_1_";
  Play("click " + area + "1_1 \n click " + area + "1_2 \n now expect obj_int_lock.input true");
  const host::Vec2 next = Object(area + "2_1").StagePosition();
  Play("now wait 0.1 \n now click " + std::to_string(next.x) + "," + std::to_string(next.y) + " \n wait 1");
  Play("expect state progress.scr.win_bossfight_lvl4_ext_scr.found_items.0.1 " + area + "1_2");
  Play("expect state progress.scr.win_bossfight_lvl4_ext_scr.found_items.0.2 null");
}

// The lamp board's and the final fight's skip, which no button offers in the replay, wins them; the fight's with its
// last strike.
TEST_F(ReplayTest, TheSkipWinsTheCopiesThatHaveOne) {
  StartTheMenu();
  for (const std::string key : {"behindhangman_ext", "bossfight_lvl4_ext"}) {
    SCOPED_TRACE(key);
    Replay("mg_" + key);
    Play("expect obj_int_lock.input false");
    Take(Kind::Sound);
    engine().Run([&] { cmn().modules.Find("mg_" + key + "_scr")->Skip(); });
    Play("expect room rm_extra");
    EXPECT_TRUE(Record("win_" + key + "_scr").done);
    if (key == "bossfight_lvl4_ext") {
      EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_shot_amulet")));
    }
  }
}

}  // namespace
}  // namespace casebook
