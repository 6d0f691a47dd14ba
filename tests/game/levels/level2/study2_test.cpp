#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/levels/dimming.h"
#include "game/levels/level2/mod_level2.h"
#include "game/levels/levels.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook {
namespace {

// The gadget's twelve swaps, each as the two tiles that the player presses.
constexpr int SWAPS[][2] = {{15, 3}, {15, 4}, {7, 10},  {14, 9},  {7, 16}, {7, 14},
                            {8, 5},  {8, 7},  {11, 13}, {12, 11}, {12, 6}, {8, 12}};

// The niche opened, its patch put in and all that its search asks for found, up to its reward card.
constexpr const char* SEARCH_THE_NICHE = R"(click gzz_study2_behindwall
                                            drag spr_behindwall_broochpart2 obj_behindwall_use_bird_patch
                                            click spr_behindwall_ho_bird_1
                                            click spr_behindwall_ho_book_1
                                            click spr_behindwall_ho_chess_1
                                            click spr_behindwall_ho_clock_1
                                            click spr_behindwall_ho_microscop_1
                                            click spr_behindwall_ho_pendulum_1
                                            click spr_behindwall_ho_feather_1)";

class Study2Test : public GameTest {
 protected:
  // Starts in the study, from a save in which every event before this one in the chapter's order is done.
  void StartAt(const std::string& event, const std::vector<std::string>& left_undone = {}) {
    ProgressStore& story = profile.progress[ProgressType::Std];
    for (const ProgressRow& row : level2::EventOrder()) {
      if (row.event == event) break;
      if (std::ranges::count(left_undone, row.event) == 0) story.events[row.event].done = true;
    }
    story.common.gamestart = true;
    story.common.currentroom = "rm_study2";
    profile.MakeTutorial(ProgressType::Std, {});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;

    levels = FixtureLevels(plan);
    (*levels)["level2"] = Levels().at("level2");
    Start("level2");
  }

  void Swap(int first, int second) {
    Play("click spr_study2_device_lvl2_part_" + std::to_string(first) + " \n click spr_study2_device_lvl2_part_" +
         std::to_string(second) + " \n wait 1");
  }

  bool Locked() { return cmn().interface.IsLocked(); }
  // No other picture of its view is drawn over it, once the view is at rest.
  void ExpectNothingDrawnOver(const std::string& name, const std::string& view) {
    Play("wait 1");
    const host::Object thing = Object(name);
    const auto box = [](const host::Object& object) {
      const host::Vec2 middle = object.StagePosition();
      const host::Vec2 half{object.DrawnSize().x * object.Scale().x / 2, object.DrawnSize().y * object.Scale().y / 2};
      return std::array{middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
    };
    const auto [left, top, right, bottom] = box(thing);
    for (const std::string& other : Object(thing.Parent()).Children()) {
      const host::Object above = Object(other);
      const bool own = other.starts_with("spr_" + view + "_") || other.starts_with("anm_" + view + "_");
      if (!own || other == name || above.Depth() <= thing.Depth() || !above.Visible() || above.Alpha() == 0) continue;
      const auto [l, t, r, b] = box(above);
      EXPECT_TRUE(r <= left || l >= right || b <= top || t >= bottom) << other << " is drawn over " << name;
    }
  }

  // Presses each place, which answers with its line and its sound and uses nothing.
  struct Place {
    std::string close_up;
    std::string use;
  };
  void Press(const std::vector<Place>& places) {
    for (const auto& [close_up, use] : places) {
      Play("click gzz_study2_" + close_up + " \n wait 1 \n click obj_" + close_up + "_use_" + use + " \n wait 1.5");
      EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_" + close_up + "_use_" + use));
      EXPECT_FALSE(Locked());
      Play("now expect not done use_" + use + " \n click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1");
    }
  }

  // Which of Brown's three poses shows now.
  static constexpr std::array<const char*, 3> BROWN{"anm_study2_brown1", "anm_study2_brown2", "anm_study2_brown3"};

  int Pose() {
    for (int pose = 1; pose <= 3; ++pose) {
      if (Object("anm_study2_brown" + std::to_string(pose)).Visible()) return pose;
    }
    return 0;
  }
};

TEST_F(Study2Test, AnIntroThatWasCutShortPlaysAgainAndEndsWithTheAgentAndTheTask) {
  StartAt("beg_level2");
  Play("expect has inv_vessel_lvl2 \n expect not done see_intro_2");
  EXPECT_EQ(Object("rm_study2").GetColor(), (host::Color{0, 0, 0}));
  EXPECT_FALSE(Object("int_inventory").Visible());

  Restart();
  Play(R"(click obj_int_dialog_video_skip
          expect done see_intro_2
          expect int_inventory.alpha 1
          expect state progress.std.common.skull true
          click obj_int_dialog_portrait_button
          expect state task_current lvl2_1_find_out)");
  EXPECT_EQ(Object("rm_study2").GetColor(), host::Color{});
  EXPECT_EQ(ox_global().Common().currentagent, 2);
}

// The first task comes with a line of two rows in the narration bar: the note, put where the room's ways are free, lies
// below it, its title in sight.
TEST_F(Study2Test, TheFirstTasksNoteLiesBelowTheLineThatComesWithIt) {
  StartAt("beg_level2");
  Play(R"(click obj_int_dialog_video_skip
          click obj_int_dialog_portrait_button
          expect txt_int_blackbartext.text_id bbt_study2_after_see_intro_2
          expect obj_int_dialog_task.alpha 1
          wait 1)");
  const host::Object text = Object("txt_int_blackbartext");
  ASSERT_GT(text.DrawnSize().y, 30) << "the line takes two rows";
  const host::Rect bar = Object("anm_int_blackbartext").StageBounds();
  const host::Rect note = Object("obj_int_dialog_task").StageBounds();
  EXPECT_GE(note.y, bar.y + bar.height) << "the bar's line covers the note's title";
}

// The agent's card, opened under a pointer at rest where it comes up, shows the plain pointer over all of it: what lies
// beneath, the ways out too, gives it no cursor of its own.
TEST_F(Study2Test, TheAgentsCardShowsThePlainPointer) {
  StartAt("beg_level2");
  Play("click obj_int_dialog_video_skip \n now move 512,300 \n expect done see_intro_2 \n wait 1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
  ExpectThePlainCursorWhereNothingIsPressed("obj_int_dialog_portrait_root");
}

TEST_F(Study2Test, ASwapIsSavedOnceItHasLandedAndThePuzzleComesBackAfterARestart) {
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  Play(
      "expect spr_study2_device_lvl2_part_1_light_check.res "
      "assets/levels/level2/rm_study2/layers/mmg_device_lvl2/green");
  Play(R"(click spr_study2_device_lvl2_part_15
          click spr_study2_device_lvl2_part_15
          click spr_study2_device_lvl2_part_15
          click spr_study2_device_lvl2_part_3
          wait 0.5)");
  EXPECT_TRUE(Locked()) << "tiles that are on their way take no presses";
  Restart();
  Play(R"(expect obj_int_button_skip.visible true
          expect spr_study2_device_lvl2_part_3_light_check.res assets/levels/level2/rm_study2/layers/mmg_device_lvl2/red)");
  Swap(15, 3);
  Restart();
  Play(
      R"(expect spr_study2_device_lvl2_part_3_light_check.res assets/levels/level2/rm_study2/layers/mmg_device_lvl2/green
          expect obj_int_button_skip.visible true)");
  EXPECT_FALSE(Object("int_inventory").Input()) << "the bar takes no items while the gadget covers the room";
}

// The tile picked first wears its rim wherever the pointer goes, until it is let go or swapped.
TEST_F(Study2Test, TheTilePickedFirstIsPlainlyMarked) {
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  const auto rim = [this](int tile) {
    return Object("spr_study2_device_lvl2_part_" + std::to_string(tile) + "_chosen");
  };
  Play("click spr_study2_device_lvl2_part_15 \n move spr_study2_device_lvl2_part_1 \n wait 0.5");
  EXPECT_EQ(rim(15).Alpha(), 1);
  EXPECT_TRUE(rim(15).Visible());
  EXPECT_EQ(rim(1).Alpha(), 0) << "only the picked tile is marked";
  Play("click spr_study2_device_lvl2_part_15 \n wait 0.5");
  EXPECT_EQ(rim(15).Alpha(), 0) << "let go";
  Play("click spr_study2_device_lvl2_part_15");
  EXPECT_EQ(rim(15).Alpha(), 1);
  Play("click spr_study2_device_lvl2_part_3 \n wait 1");
  EXPECT_EQ(rim(15).Alpha(), 0) << "swapped";
  EXPECT_EQ(rim(3).Alpha(), 0);
}

// Nothing can be pressed from the win's first step, so the gadget cannot be won twice nor the device given twice;
// once it is in the bar, a line says what has come of the gadget and what has appeared in the room.
TEST_F(Study2Test, TheGadgetTakesNoPressWhileItFoldsUpAndGivesOneDeviceWithALine) {
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  for (const auto& [first, second] : SWAPS) Swap(first, second);
  Take(Kind::Sound);
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(Try("now click spr_study2_device_lvl2_part_1"));
  EXPECT_FALSE(Try("now click obj_int_button_skip_button"));
  EXPECT_FALSE(Try("now click obj_int_button_reset"));
  Play("expect done get_device_lvl2 \n expect obj_study2_device_lvl2_mmg.exists false \n wait 3");
  EXPECT_FALSE(Locked());
  const std::vector<std::string> sounds = Take(Kind::Sound);
  EXPECT_EQ(std::ranges::count(sounds, "assets/audio/level2/sfx/aud_see_gadget1_end"), 0)
      << "it began with the last swap";
  EXPECT_EQ(std::ranges::count(sounds, "assets/audio/aud_get_inv_sfx"), 1);
  EXPECT_EQ(ox_global().achievements.count.win_mg, 0) << "the gadget is no minigame for the achievements";
  Play(R"(expect gzz_study2_drawncircle.visible true
          expect txt_int_blackbartext.text_id bbt_study2_win_device_lvl2)");
}

// The lever piece and the feather lie in the circle on the floor, and show with it, once the gadget is mended: till
// then nothing in the room looks like a thing that a press would not take.
TEST_F(Study2Test, WhatLiesInTheCircleComesWithTheCircle) {
  const auto seen = [this](const std::string& name) {
    double alpha = 1;
    for (std::string at = name; !at.empty() && at != "rm_study2"; at = Object(at).Parent()) {
      if (!Object(at).Visible()) return 0.0;
      alpha *= Object(at).Alpha();
    }
    return alpha;
  };
  StartAt("use_device_lvl2_0");
  Play("wait 1");
  for (const char* thing : {"spr_study2_zz_drawncircle_2", "spr_study2_zz_drawncircle_3"}) {
    EXPECT_EQ(seen(thing), 0) << thing << " lies on the floor before the circle";
  }
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  for (const auto& [first, second] : SWAPS) Swap(first, second);
  Play("expect done get_device_lvl2 \n wait 3");
  for (const char* thing :
       {"obj_study2_zz_drawncircle", "spr_study2_zz_drawncircle_2", "spr_study2_zz_drawncircle_3"}) {
    EXPECT_EQ(seen(thing), 1) << thing;
  }
}

// The gadget slides in over a dusk and steps aside, shrinking, as it is won; the dusk darkens the whole window or
// nothing, frame by frame.
TEST_F(Study2Test, TheDuskUnderTheGadgetDarkensTheWholeWindowAsItComesAndGoes) {
  constexpr double FRAME = 1.0 / 30;
  const auto watch = [this](double seconds, const std::string& when) {
    for (double time = 0; time < seconds; time += FRAME) {
      Wait(FRAME);
      host::DrawList list;
      engine().Draw(list);
      ExpectDimmingsCoverTheWindow(list, when);
    }
  };
  StartAt("use_device_lvl2_0");
  Play("now use inv_device_lvl2_0 obj_study2_use_device_lvl2_0");
  watch(1, "as the gadget slides in");
  Play("expect done use_device_lvl2_0");
  for (const auto& [first, second] : SWAPS) Swap(first, second);
  watch(4, "as the gadget folds up");
  Play("expect done get_device_lvl2 \n expect spr_study2_device_lvl2_dusk.exists false");
}

// The won gadget and its card stay over the dusk until they fold up into the device: the dusk goes only with the
// fold, never leaving them standing over the bright room.
TEST_F(Study2Test, TheWonGadgetStaysOverItsDuskUntilItFoldsUp) {
  constexpr double FRAME = 1.0 / 30;
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  for (const auto& [first, second] : SWAPS) Swap(first, second);
  for (double time = 0; time < 4 && Object("obj_study2_device_lvl2_mmg").Exists(); time += FRAME) {
    const host::Object panel = Object("obj_study2_device_lvl2_mmg");
    if (panel.Scale().x == 1 && panel.Alpha() == 1) {
      EXPECT_EQ(Object("spr_study2_device_lvl2_dusk").Alpha(), 1) << "at " << time << " s of the win";
    }
    Wait(FRAME);
  }
  Play("expect done get_device_lvl2");
}

// The gadget over the room can be left, by its close button or a press on the room around it: the room and the bar
// are the player's again, the hint shows the gadget on the desk, and a press on it brings the panel back as it was
// left, the tile that was picked too. A relaunch finds the panel over the room again.
TEST_F(Study2Test, TheGadgetCanBePutAsideAndTakenUpAgain) {
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0 \n wait 1");
  Swap(15, 3);
  for (const std::string way_out : {"obj_study2_device_lvl2_close", "100,100"}) {
    Play("click spr_study2_device_lvl2_part_7 \n wait 0.5 \n click " + way_out + " \n wait 1");
    EXPECT_EQ(Object("obj_study2_device_lvl2_mmg").Alpha(), 0) << way_out;
    EXPECT_TRUE(Object("int_inventory").Input()) << way_out;
    EXPECT_FALSE(Locked()) << way_out;
    EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_study2_device_lvl2_aside")) << way_out;
    EXPECT_EQ(cmn().hints.Find("win_device_lvl2")->use_place, "spr_study2_device_lvl2_aside");
    // The room can be played meanwhile.
    Play(R"(click gzz_study2_underdesk
            click obj_int_frame_subroom_button_zz_underdesk
            click spr_study2_device_lvl2_aside
            expect obj_study2_device_lvl2_mmg.alpha 1
            wait 1)");
    EXPECT_FALSE(Object("obj_study2_gates").Visible()) << way_out;
    EXPECT_FALSE(Object("int_inventory").Input()) << way_out;
    Play("click spr_study2_device_lvl2_part_10 \n wait 1");
    Swap(7, 10);  // Swapped back: the picked tile was kept through the time aside.
    EXPECT_EQ(Object("spr_study2_device_lvl2_part_3_light_check").Res(),
              "assets/levels/level2/rm_study2/layers/mmg_device_lvl2/green")
        << way_out;
  }
  Play("click obj_study2_device_lvl2_close \n wait 1");
  Restart();
  Play("expect obj_study2_device_lvl2_mmg.alpha 1 \n expect obj_int_button_skip.visible true");
  EXPECT_FALSE(Object("spr_study2_device_lvl2_aside").Visible());
}

// The card beside the gadget shows the picture that the tiles make once each is home.
TEST_F(Study2Test, TheGadgetsCardShowsThePictureOfTheMendedTiles) {
  StartAt("use_device_lvl2_0");
  Play("use inv_device_lvl2_0 obj_study2_use_device_lvl2_0 \n expect done use_device_lvl2_0");
  for (const auto& [first, second] : SWAPS) Swap(first, second);
  // Just solved: the panel still lies where it was played.
  ASSERT_EQ(Object("obj_study2_device_lvl2_mmg").Position(), (host::Vec2{0, 0}));
  const host::Object picture = Object(Object("obj_study2_device_lvl2_key").Children().back());
  const std::vector<std::string> key_tiles = picture.Children();
  ASSERT_EQ(std::ssize(key_tiles), 17);
  const host::Vec2 card_middle = picture.StagePosition();
  const host::Vec2 panel_middle = Object("obj_study2_device_lvl2_mmg").StagePosition() + host::Vec2{421, 278};
  for (const std::string& name : key_tiles) {
    const host::Object key_tile = Object(name);
    const std::string res = key_tile.Res();
    const std::string tile = "spr_study2_device_lvl2_part_" + res.substr(res.rfind('_') + 1);
    const host::Vec2 at = Object(tile).StagePosition();
    const host::Vec2 seen = key_tile.StagePosition();
    EXPECT_NEAR((seen.x - card_middle.x) * 2, at.x - panel_middle.x, 1) << tile;
    EXPECT_NEAR((seen.y - card_middle.y) * 2, at.y - panel_middle.y, 1) << tile;
  }
}

// The drawer that the second swan opens is drawn open in the close-up and in the room's relief, also after a relaunch.
TEST_F(Study2Test, TheVaselineComesOutWhicheverBlackSwanIsSecond) {
  for (const char* first : {"1", "2"}) {
    const std::string second = first == std::string("1") ? "2" : "1";
    StartAt("use_blackswan1", {"use_blackswan2"});
    // The swans are found in other rooms.
    for (const char* swan : {"inv_blackswan1", "inv_blackswan2"}) LevelInventory::Of(cmn()).Give(swan, "", "");
    Play("click gzz_study2_swans \n wait 1");
    Take(Kind::Narration);
    Play("use inv_blackswan" + std::string(first) + " obj_swans_use_blackswan" + first +
         " \n expect done use_blackswan" + first + " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_swans_use_blackswan_first")) << "the first is told";
    EXPECT_FALSE(Object("spr_swans_vaseline").Input());
    EXPECT_EQ(Object("anm_swans_open3").Alpha(), 0);
    Play("use inv_blackswan" + second + " obj_swans_use_blackswan" + second + " \n expect done use_blackswan" + second +
         " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_swans_use_blackswan_done")) << "and the opened drawer";
    EXPECT_EQ(Object("anm_swans_open3").Alpha(), 1);
    EXPECT_EQ(Object("spr_swans_drawer").Alpha(), 0);
    ExpectNothingDrawnOver("spr_swans_vaseline", "swans");
    Play("click obj_int_frame_subroom_button_zz_swans \n expect spr_study2_zz_swans_drawer_open.alpha 1");
    Restart();
    Play("expect room rm_study2 \n expect spr_study2_zz_swans_drawer_open.alpha 1");
    Play("click gzz_study2_swans \n expect anm_swans_open3.alpha 1");
    ExpectNothingDrawnOver("spr_swans_vaseline", "swans");
    Play("click spr_swans_vaseline \n expect gzz_study2_swans.exists false");
    EXPECT_EQ(Object("spr_study2_zz_swans_drawer_open").Alpha(), 1);
  }
}

// The room's small pictures of the niche and the desk follow what is done in their close-ups at once, and the same
// after a relaunch: the freed door stands open, the rune stone and the lever arm go each as it is taken, and the drawer
// that the knob pulls out is drawn out with the wrench in it.
TEST_F(Study2Test, TheRoomDrawsTheNicheAndTheDeskAsTheirCloseUpsLeaveThem) {
  StartAt("use_chisel");
  const auto expect_niche = [this](bool lever_arm, bool rune_stone) {
    EXPECT_FALSE(Object("spr_study2_zz_behindwall_door").Exists());
    EXPECT_EQ(Object("spr_study2_zz_behindwall_opened").Alpha(), 1) << "the door is drawn open";
    EXPECT_EQ(Object("spr_study2_zz_behindwall_leverarmrune").Exists(), lever_arm);
    EXPECT_EQ(Object("spr_study2_zz_behindwall_runestone").Exists(), rune_stone);
  };
  EXPECT_EQ(Object("spr_study2_zz_behindwall_opened").Alpha(), 0) << "shut until the lime is chipped away";
  Play(R"(click gzz_study2_behindwall
          use inv_chisel obj_behindwall_use_chisel
          click spr_behindwall_runestones
          wait 1
          click obj_int_frame_subroom_button_zz_behindwall
          expect room rm_study2)");
  expect_niche(true, false);
  Restart();
  Play("expect room rm_study2");
  expect_niche(true, false);
  Play(R"(click gzz_study2_behindwall
          click spr_behindwall_lever2
          wait 1
          click obj_int_frame_subroom_button_zz_behindwall
          expect room rm_study2)");
  expect_niche(false, false);

  profile = {};
  StartAt("use_knob");
  EXPECT_EQ(Object("spr_study2_zz_underdesk_drawer_open").Alpha(), 0);
  Play(R"(click gzz_study2_underdesk
          use inv_knob obj_underdesk_use_knob
          wait 1
          click obj_int_frame_subroom_button_zz_underdesk
          expect room rm_study2)");
  EXPECT_EQ(Object("spr_study2_zz_underdesk_drawer_open").Alpha(), 1) << "the drawer is drawn out";
  EXPECT_FALSE(Object("spr_study2_zz_underdesk_cap").Exists());
  Restart();
  Play("expect room rm_study2 \n expect spr_study2_zz_underdesk_drawer_open.alpha 1");
}

// The last thing taken in a close-up flies to the bar as the close-up shrinks away around it: it does not stay behind
// where it lay, over whatever the room shows there, the desk's drawer here.
TEST_F(Study2Test, TheLastThingTakenInACloseUpFliesOffAsTheCloseUpCloses) {
  StartAt("get_wrench");
  Play(R"(click gzz_study2_underdesk
          click spr_underdesk_collect2_item_6
          wait 2
          now click spr_underdesk_wrench
          wait 0.1)");
  ASSERT_FALSE(Object("gzz_study2_underdesk").Exists()) << "the desk is done with";
  const host::Object flyer = Object("fly_int_inventory_wrench_1");
  ASSERT_TRUE(flyer.Exists());
  EXPECT_EQ(flyer.Parent(), host::TRANSPORTER_LAYER) << "the wrench waits where it lay while the close-up shrinks";
  Play("expect has inv_wrench \n expect fly_int_inventory_wrench_1.exists false");
}

// The list laid on the circle as it is, on the circle in the room or in its close-up, says what it wants first: the
// rest of its things, or, once they lie on it, to be taken up from its page. It stays in the bar.
TEST_F(Study2Test, TheListNotYetTakenUpFromItsPageSaysSoOnTheCircle) {
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "a thing short");
    std::vector<std::string> undone{"get_listandritualstuff"};
    if (!full) undone.emplace_back("use_losttimeclock");
    profile = {};
    StartAt("use_listandritualstuff", undone);
    const std::string said = full ? "bbt_drawncircle_use_list_untaken" : "bbt_drawncircle_use_list_unready";
    Play("expect has inv_list");
    Take(Kind::Narration);
    Play("use inv_list gzz_study2_drawncircle \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(said)) << "in the room";
    Play("click gzz_study2_drawncircle \n wait 1 \n use inv_list obj_drawncircle_use_listandritualstuff \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(said)) << "up close";
    Play("expect has inv_list \n expect not done use_listandritualstuff");
  }
}

// What the list asks for, brought to the circle one by one, on the holder or on the circle, is sent to the list's page
// with a line of its own, and stays in the bar.
TEST_F(Study2Test, ARitualThingBroughtToTheCircleAloneIsSentToTheListsPage) {
  StartAt("use_listandritualstuff",
          {"get_listandritualstuff", "use_runestones", "use_ancientcandles", "use_losttimeclock"});
  Play("click gzz_study2_drawncircle \n wait 1");
  for (const char* item : {"inv_runestones", "inv_ancientcandles", "inv_losttimeclock"}) {
    for (const char* place : {"obj_drawncircle_clk_holder", "obj_drawncircle_use_listandritualstuff"}) {
      SCOPED_TRACE(std::string(item) + " on " + place);
      Take(Kind::Narration);
      Play("use " + std::string(item) + " " + place + " \n wait 0.5");
      EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_drawncircle_ritual_item_alone"));
      Play("expect has " + std::string(item));
    }
  }
  Play("expect not done use_listandritualstuff");
}

TEST_F(Study2Test, TheRitualOpensThePortalForGood) {
  StartAt("use_listandritualstuff");
  LevelInventory::Of(cmn()).Give("inv_listandritualstuff", "", "");  // The list's own view fills it.
  Play(R"(click gzz_study2_drawncircle
          use inv_listandritualstuff obj_drawncircle_use_listandritualstuff
          expect done use_listandritualstuff
          expect gzz_study2_drawncircle.exists false
          now expect grm_study2_hut2.visible true
          wait 0.5)");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/audio/level2/env/aud_study2_portal_env"));
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_drawncircle_use_listandritualstuff_done"));
  Restart();
  Play("expect grm_study2_hut2.visible true \n expect anm_drawncircle_portal.alpha 1");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/audio/level2/env/aud_study2_portal_env"));
}

// The circle holds an empty holder until the rite sets the list's candle in it and lights it: then the room's circle
// shows the candle burning, after a relaunch too, and both the holder and the candle answer a press.
TEST_F(Study2Test, TheCircleShowsTheCandleOnlyOnceTheRiteSetsItAndLightsIt) {
  StartAt("use_listandritualstuff");
  LevelInventory::Of(cmn()).Give("inv_listandritualstuff", "", "");  // The list's own view fills it.
  EXPECT_EQ(Object("spr_study2_zz_drawncircle_candle").Alpha(), 0) << "no candle before the rite";
  Play("click gzz_study2_drawncircle \n wait 1 \n move obj_drawncircle_clk_holder \n wait 0.1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Take(Kind::Narration);
  Play("click obj_drawncircle_clk_holder \n wait 0.2");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_drawncircle_holder"));
  for (const char* unlit : {"anm_drawncircle_ritual_candle", "anm_drawncircle_ritual_flame"}) {
    EXPECT_EQ(Object(unlit).Frame(), 0) << unlit << " rests unseen at its first frame";
  }
  Play(R"(use inv_listandritualstuff obj_drawncircle_use_listandritualstuff
          expect done use_listandritualstuff
          expect room rm_study2
          wait 1)");
  for (const bool relaunched : {false, true}) {
    SCOPED_TRACE(relaunched ? "after a relaunch" : "as the rite ends");
    if (relaunched) Restart();
    Play("expect spr_study2_zz_drawncircle_candle.alpha 1 \n wait 1");
    Take(Kind::Narration);
    Play("click obj_study2_clk_candle \n wait 0.2");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_study2_candle"));
    Play("now expect room rm_study2");
  }
}

// The wrench and the puzzle piece are the desk's last business; whichever is taken second closes it for good.
TEST_F(Study2Test, TheDeskStaysOpenUntilBothTheWrenchAndThePieceAreTaken) {
  StartAt("use_knob");
  LevelInventory::Of(cmn()).Give("inv_knob", "", "");  // It is found in the greenhouse.
  Play(R"(click gzz_study2_underdesk
          use inv_knob obj_underdesk_use_knob
          click spr_underdesk_wrench
          wait 2
          now expect gzz_study2_underdesk.exists true
          click spr_underdesk_collect2_item_6
          expect gzz_study2_underdesk.exists false
          click gzz_study2_behindwall
          use inv_wrench obj_behindwall_use_wrench
          click spr_behindwall_trebleclef
          expect gzz_study2_behindwall.exists false)");
}

// The niche's search gives a piece of the feathers, and its card names the item that the piece belongs to.
TEST_F(Study2Test, TheNichesCardNamesWhatItGives) {
  StartAt("win_behindwall");
  Play(SEARCH_THE_NICHE);
  Play(R"(expect txt_int_dialog_ho_caption.text_id pop_inv_feather
          expect txt_int_dialog_ho_caption.visible true)");
}

// The search takes away what it asked for, and leaves the odds and ends that it never asked for on their shelves.
TEST_F(Study2Test, TheNichesOddsAndEndsOutlastItsSearch) {
  StartAt("win_behindwall");
  Play(SEARCH_THE_NICHE);
  Play(R"(click obj_int_dialog_ho_button
          expect has inv_feather
          wait 1)");
  for (const std::string thing : {"vase", "lamp", "flask"}) {
    Play("now expect spr_behindwall_ho_items_" + thing + ".shown true \n now expect spr_behindwall_ho_items_" + thing +
         ".alpha 1");
  }
  Take(Kind::Narration);
  Play("click spr_behindwall_ho_items_vase \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_behindwall_ho_items_after"));
}

// The card counts each find as it fades, "1/1", before it turns to the next thing and its "0/1".
TEST_F(Study2Test, TheNichesCardCountsAFindBeforeItTurnsToTheNext) {
  StartAt("win_behindwall");
  Play(R"(click gzz_study2_behindwall
          drag spr_behindwall_broochpart2 obj_behindwall_use_bird_patch
          wait 1)");
  const host::Object count = Object("txt_behindwall_panel_ho_count");
  const host::Object icon = Object("spr_behindwall_panel_picture");
  for (const std::string task : {"bird", "book"}) {
    Play("click spr_behindwall_ho_" + task + "_1 \n wait 0.1");
    EXPECT_EQ(count.Text(), "1/1") << task;
    EXPECT_THAT(icon.Res(), testing::EndsWith("icon_" + task));
    Play("wait 1");
    EXPECT_EQ(count.Text(), "0/1") << task;
    EXPECT_THAT(icon.Res(), testing::Not(testing::EndsWith("icon_" + task)));
  }
}

// Nothing in the niche looks like a candle or the stopwatch that the list asks for: a player who sees one there, and
// sees it go as it is pressed, believes it taken. The rune stones do lie there, behind the sealed door.
TEST_F(Study2Test, NothingInTheNicheLooksLikeTheListsCandleOrStopwatch) {
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto emojis = [](const std::string& text) {
    std::set<std::string> found;
    const std::regex emoji(R"re(emoji="([^"{]+)")re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), emoji); match != std::sregex_iterator(); ++match) {
      found.insert((*match)[1]);
    }
    return found;
  };
  const std::string study = read("assets/levels/level2/rm_study2/mod_study2.xml");
  const std::size_t begin = study.find(R"(<closeup key="behindwall">)");
  ASSERT_NE(begin, std::string::npos);
  const std::set<std::string> niche = emojis(study.substr(begin, study.find("</closeup>", begin) - begin));
  const std::string list = read("assets/levels/level2/inv_deploy/inv_list/mod_list.xml");
  for (const std::string thing : {"ancientcandles", "losttimeclock"}) {
    const std::size_t row = list.find(R"(<ritual_thing key=")" + thing + '"');
    ASSERT_NE(row, std::string::npos) << thing;
    for (const std::string& look : emojis(list.substr(row, list.find('\n', row) - row))) {
      EXPECT_FALSE(niche.contains(look)) << thing << " looks like something in the niche: " << look;
    }
  }
}

// The ghost stays in the room while he speaks; the picture of him that speaks stands over him, so that he is seen once.
TEST_F(Study2Test, TheSpeakingGhostCoversTheGhostInTheRoom) {
  StartAt("dlg_study2_rizuzad_3");
  Play("click obj_study2_clk_rizuzad_3 \n expect dlg_study2_rizuzad_3.alpha 1 \n wait 1");
  const host::Object ghost = Object("anm_study2_rizuzad_3");
  ASSERT_TRUE(ghost.Visible() && ghost.Alpha() > 0) << "the ghost in the room stays while he speaks";
  const host::Rect room = ghost.StageBounds();
  const host::Rect shade = Object("spr_study2_rizuzad_3_shade").StageBounds();
  EXPECT_LE(shade.x, room.x);
  EXPECT_LE(shade.y, room.y);
  EXPECT_GE(shade.x + shade.width, room.x + room.width);
  EXPECT_GE(shade.y + shade.height, room.y + room.height);
}

// The pointer over the ghost names him only as a ghost: James learns his name from him, as he begins to speak.
TEST_F(Study2Test, TheGhostIsNamedUnderThePointerOnlyAsAGhost) {
  StartAt("dlg_study2_rizuzad_3");
  Play(R"(move obj_study2_clk_rizuzad_3
          expect obj_int_popup_impl.visible true
          expect txt_int_popup.text_id pop_rizuzad)");
  EXPECT_THAT(Object("txt_int_popup").Text(), testing::Not(testing::HasSubstr("Rizuzad")));
  Play("click obj_study2_clk_rizuzad_3 \n expect txt_int_dialog_character.text_id str_study2_rizuzad_3_1");
  EXPECT_THAT(Object("txt_int_dialog_character").Text(), testing::HasSubstr("Rizuzad"));
}

TEST_F(Study2Test, EachUsePlaceBeforeTheDeviceAnswersAPress) {
  StartAt("use_screwdriver_lvl2");
  Press({{"underdesk", "screwdriver_lvl2"}, {"swans", "feather"}});
}

// The feathers and the screwdriver each say what they did; then the whole swan and its hollow answer a press, the
// hollow by what still lies in it, and so they do after a load.
TEST_F(Study2Test, TheSwanAndThePlateSayWhatTheyDidAndTheSwanAnswersOnceWhole) {
  StartAt("use_screwdriver_lvl2");
  Take(Kind::Narration);
  Play(R"(click gzz_study2_underdesk
          use inv_screwdriver_lvl2 obj_underdesk_use_screwdriver_lvl2
          expect done use_screwdriver_lvl2
          wait 1)");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_underdesk_use_screwdriver_lvl2_done"));
  Play(R"(click spr_underdesk_feather3
          click obj_int_frame_subroom_button_zz_underdesk
          click gzz_study2_swans
          wait 1)");
  EXPECT_EQ(Object("spr_swans_swan_wing").Alpha(), 0) << "the swan that has lost its feathers is drawn without a wing";
  Play(R"(use inv_feather obj_swans_use_feather
          expect done use_feather
          wait 1)");
  EXPECT_EQ(Object("spr_swans_swan_wing").Alpha(), 1);
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_swans_use_feather_done"));
  const auto answers = [this](const std::string& target, const std::string& line) {
    SCOPED_TRACE(target);
    Take(Kind::Narration);
    Play("click " + target + " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(line));
  };
  answers("obj_swans_swan", "bbt_swans_swan");
  answers("obj_swans_hollow", "bbt_swans_hollow_full");
  Play("click spr_swans_ancientcandles \n click spr_swans_chisel \n expect done get_chisel");
  Restart();
  LevelInventory::Of(cmn()).Give("inv_lever", "", "");  // Keeps the relief open after the load.
  Play("click gzz_study2_swans \n wait 1");
  EXPECT_EQ(Object("spr_swans_hollow").Alpha(), 1);
  EXPECT_EQ(Object("spr_swans_swan_wing").Alpha(), 1);
  answers("obj_swans_swan", "bbt_swans_swan");
  answers("obj_swans_hollow", "bbt_swans_hollow");
}

// The chisel and the lever are each seen at work, in the niche's door and in the swans' socket, and each says what it
// did once it is done.
TEST_F(Study2Test, TheChiselAndTheLeverAreSeenAtWorkAndSayWhatTheyDid) {
  StartAt("use_chisel");
  struct Work {
    std::string close_up, item, place, tool, line;
  };
  for (const Work& work :
       {Work{"behindwall", "inv_chisel", "obj_behindwall_use_chisel", "anm_behindwall_chisel",
             "bbt_behindwall_use_chisel_done"},
        Work{"swans", "inv_lever", "obj_swans_use_lever", "anm_swans_lever", "bbt_swans_use_lever_done"}}) {
    SCOPED_TRACE(work.item);
    Play("click gzz_study2_" + work.close_up + " \n wait 1.5");
    EXPECT_EQ(Object(work.tool).Alpha(), 0) << "drawn before it is used";
    Play("use " + work.item + " " + work.place + " \n wait 0.3");
    EXPECT_TRUE(Object(work.tool).Visible());
    EXPECT_EQ(Object(work.tool).Alpha(), 1) << "not drawn at work";
    Take(Kind::Narration);
    Play("expect done " + work.place.substr(work.place.rfind("_use_") + 1) + " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(work.line));
    EXPECT_FALSE(Object(work.tool).Exists());
    if (work.close_up == "behindwall") Play("click spr_behindwall_lever2 \n click spr_behindwall_runestones");
    Play("click obj_int_frame_subroom_button_zz_" + work.close_up + " \n wait 1");
  }
}

TEST_F(Study2Test, EachUsePlaceBeforeTheChiselAnswersAPress) {
  StartAt("use_chisel");
  Press({{"drawncircle", "listandritualstuff"},
         {"behindwall", "chisel"},
         {"behindwall", "wrench"},
         {"swans", "lever"},
         {"underdesk", "knob"}});
}

TEST_F(Study2Test, EachBlackSwansPlaceAnswersAPressWithItsOwnLine) {
  StartAt("use_blackswan1");
  Press({{"swans", "blackswan1"}, {"swans", "blackswan2"}});
}

TEST_F(Study2Test, TheSearchWaitsForTheBroochAndKeepsItWholeAfterARestart) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1");
  EXPECT_FALSE(Object("spr_behindwall_ho_bird_1").Visible());
  EXPECT_EQ(cmn().hints.Find("get_feather2")->use_place, "spr_behindwall_broochpart2");
  EXPECT_EQ(cmn().hints.Find("get_feather2")->use_place2, "obj_behindwall_use_bird_patch");
  Take(Kind::Narration);
  Play("drag spr_behindwall_broochpart2 spr_behindwall_ho_chess_1 \n wait 0.5");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains(testing::StartsWith("bbt_wrongapply_")));
  EXPECT_EQ(Object("spr_behindwall_broochpart2").Parent(), "obj_behindwall_ho");
  Play(R"(drag spr_behindwall_broochpart2 obj_behindwall_use_bird_patch
          expect spr_behindwall_ho_bird_1.visible true
          now expect obj_behindwall_use_bird_patch.exists false)");
  EXPECT_EQ(cmn().hints.Find("get_feather2")->get_obj, "spr_behindwall_ho_bird_1");
  Restart();
  Play(R"(click gzz_study2_behindwall
          expect spr_behindwall_ho_bird_1.visible true
          now expect spr_behindwall_broochpart2.exists false
          click spr_behindwall_ho_bird_1
          expect txt_behindwall_panel_ho_count.text 0/1
          expect spr_behindwall_ho_bird_1.exists false)");
}

// Taken up by a click, the brooch rides on the pointer above everything in the niche, the door and the panel too; laid
// on its ring, it says so in place of the line that a drop elsewhere left, and the card still asks for the bird.
TEST_F(Study2Test, TheLooseBroochIsSeenInHandAndItsPlacingIsTold) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1.5");
  const auto last_drawn = [this](const std::string& path) {
    host::DrawList list;
    engine().Draw(list);
    int last = -1;
    for (int index = 0; const host::DrawItem& item : list.items) {
      const auto* drawn = std::get_if<host::DrawPicture>(&item.what);
      if (drawn != nullptr && item.alpha > 0 && drawn->picture->path == path) last = index;
      ++index;
    }
    return last;
  };
  const std::string brooch = "assets/levels/level2/rm_study2/spr_behindwall_broochpart2";
  const std::string door = "assets/levels/level2/rm_study2/zz_behindwall/door";
  const std::string panel = "assets/levels/common/pictures/search_panel";
  ASSERT_GE(last_drawn(door), 0);
  ASSERT_GE(last_drawn(panel), 0);
  for (const char* over : {"anm_behindwall_hh_door", "spr_behindwall_panel"}) {
    const host::Vec2 at = Object(over).StagePosition();
    Play("click spr_behindwall_broochpart2 \n now move " + std::to_string(at.x) + "," + std::to_string(at.y) +
         " \n wait 0.2");
    EXPECT_GT(last_drawn(brooch), std::max(last_drawn(door), last_drawn(panel))) << "carried over " << over;
    Play("now click spr_behindwall_ho_chess_1 \n wait 0.5");
  }

  Play("click spr_behindwall_broochpart2 \n click spr_behindwall_ho_chess_1 \n wait 0.5");
  EXPECT_THAT(Object("txt_int_blackbartext").TextId(), testing::StartsWith("bbt_wrongapply_"));
  Play(R"(click spr_behindwall_broochpart2
          click obj_behindwall_use_bird_patch
          expect spr_behindwall_ho_bird_1.visible true
          expect txt_int_blackbartext.text_id bbt_behindwall_brooch_whole
          now expect txt_behindwall_panel_ho_count.text 0/1)");
}

// A player who clicks the brooch up and then drags it with the button held, as with a mouse, carries it to the ring.
TEST_F(Study2Test, TheBroochClickedUpAndThenDraggedIsLaidInItsRing) {
  StartAt("win_behindwall");
  Play(R"(click gzz_study2_behindwall
          wait 1.5
          click spr_behindwall_broochpart2
          wait 1
          press
          move obj_behindwall_use_bird_patch
          release
          expect spr_behindwall_ho_bird_1.visible true
          expect txt_int_blackbartext.text_id bbt_behindwall_brooch_whole)");
}

// Taken by a press off its middle, the brooch comes under the pointer in that frame, before any motion, whether the
// release follows a frame later or in the same frame; a further press puts it back where it lay.
TEST_F(Study2Test, TheBroochTakenWithoutAMotionIsAtThePointerAtOnce) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1.5");
  const host::Vec2 lying = Object("spr_behindwall_broochpart2").StagePosition();
  const host::Vec2 grip{lying.x + 14, lying.y + 9};
  const std::string at = std::to_string(grip.x) + "," + std::to_string(grip.y);
  for (const std::string& take : {"click " + at, "tap " + at, "now move " + at + " \n press"}) {
    Play(take);
    EXPECT_EQ(engine().pointer.Dragged(), "spr_behindwall_broochpart2") << take;
    EXPECT_EQ(Object("spr_behindwall_broochpart2").StagePosition(), grip) << take;
    Play("now release \n now tap " + at + " \n wait 0.5");
    EXPECT_EQ(engine().pointer.Dragged(), "") << take;
    EXPECT_EQ(Object("spr_behindwall_broochpart2").StagePosition(), lying) << take;
  }
}

// A new task whose note was still up when chapter 1 was left is not announced again by chapter 2, which gives its own;
// left for the menu, the note comes back with its chapter.
TEST_F(Study2Test, ANoteOfChapterOneDoesNotOutliveTheSwitchToChapterTwo) {
  options.cheats = true;
  profile.task_current = "lvl1_1_after_intro";
  profile.task_unread = true;
  levels = FixtureLevels(plan);
  (*levels)["level2"] = Levels().at("level2");
  Start("level1");
  Enter(MENU_LEVEL, FROM_GAME);
  EXPECT_TRUE(ox_global().task_unread) << "the menu only lies between two starts of the same chapter";
  Enter("level1");
  Play("key 113 \n expect room rm_study2 \n wait 1");
  EXPECT_FALSE(ox_global().task_unread);
  EXPECT_NE(Object("txt_int_dialog_task_description").TextId(), "str_dialog_task_lvl1_1_after_intro");
}

// Left unread for the menu, a note still belongs to its chapter: the chapter started from the menu announces it again,
// and another chapter, started from the menu even after a relaunch, opens without it.
TEST_F(Study2Test, ANoteLeftForTheMenuIsNotAnnouncedByAnotherChapter) {
  StartAt("use_device_lvl2_0");
  engine().Run([&] { cmn().interface.KeyTaskTake("lvl2_3_save"); });
  (*levels)["level3"] = Levels().at("level3");
  Enter(MENU_LEVEL, FROM_GAME);
  Enter("level2");
  Play("wait 1 \n expect txt_int_dialog_task_description.text_id str_dialog_task_lvl2_3_save");
  Enter(MENU_LEVEL, FROM_GAME);
  Restart();
  Enter("level3");
  Play("wait 1");
  EXPECT_FALSE(ox_global().task_unread);
  EXPECT_NE(Object("txt_int_dialog_task_description").TextId(), "str_dialog_task_lvl2_3_save");
}

// A press on Brown gives his remark, a line in his voice and no talk, so he shows the loupe: neither the speech
// bubble of a talk nor the hand of a thing to take or use.
TEST_F(Study2Test, BrownShowsTheLoupeAndNoPointerOfATalk) {
  StartAt("use_device_lvl2_0");
  Play("wait 1");
  ASSERT_TRUE(Object("obj_study2_brown1").Visible()) << "the fixture's draw shows his first pose";
  Play("move obj_study2_brown1 \n wait 0.1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play("now click obj_study2_brown1 \n wait 0.2");
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_study2_brown1_info");
}

// A place to use an item asks for something from the bag to a pointer with nothing in hand, whether a press there
// leaves it unanswered, as the gadget's place, or answers with what it wants, as the niche's cap: the cursor of the
// bag, and neither the plain pointer nor the speech bubble of a talk.
TEST_F(Study2Test, APlaceToUseAsksForAnItemWhetherOrNotAPressAnswers) {
  StartAt("use_device_lvl2_0");
  Play("wait 1 \n move obj_study2_use_device_lvl2_0 \n wait 0.1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);

  StartAt("use_wrench");
  Play("click gzz_study2_behindwall \n wait 1.5 \n move obj_behindwall_use_wrench \n wait 0.1");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
}

// The loose half of the brooch, a thing in the niche and not in the bar, shows that it can be taken as other things do:
// the cursor of a thing to take, a sparkle that goes with it, and a line when it is taken up.
TEST_F(Study2Test, TheLooseBroochLooksLikeAThingToTake) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1.5 \n now move spr_behindwall_broochpart2 \n wait 0.1");
  EXPECT_THAT(engine().pointer.CursorNumber(), testing::AnyOf(CURSOR_GET, CURSOR_GET_W));
  const host::Object sparkle = Object("gfx_behindwall_broochpart2");
  EXPECT_TRUE(sparkle.Visible() && sparkle.Active());
  EXPECT_FALSE(sparkle.Res().empty()) << "the sparkle follows the game mode, which shows them";
  Play("now click spr_behindwall_broochpart2 \n wait 0.2");
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_behindwall_broochpart2");
  Play("click obj_behindwall_use_bird_patch \n expect spr_behindwall_ho_bird_1.visible true");
  EXPECT_FALSE(sparkle.Exists()) << "the sparkle goes with the brooch";
}

// The loose half of the brooch is carried as an item of the bar is: dragged with the button held, or taken up by a
// click and put down by the next, also when press and release come in one frame. In hand it grows and the cursor
// gives way to it; put down where it was taken up, it is put back without a word.
TEST_F(Study2Test, TheLooseBroochIsCarriedByADragOrByTwoClicks) {
  const std::string part = "spr_behindwall_broochpart2";
  for (const char* way : {"drag", "click", "tap"}) {
    SCOPED_TRACE(way);
    StartAt("win_behindwall");
    Play("click gzz_study2_behindwall \n wait 1.5");
    const double size = Object(part).Scale().x;
    const host::Vec2 home = Object(part).StagePosition();
    const std::string where_it_lay = std::to_string(home.x) + "," + std::to_string(home.y);
    if (std::string(way) != "drag") {
      Play(std::string("now ") + way + " " + part + " \n wait 0.2");
      EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_NULL);
      EXPECT_GT(Object(part).Scale().x, size) << "seen in hand";
      Take(Kind::Narration);
      Play(std::string("now ") + way + " " + where_it_lay + " \n wait 0.5");  // Back where it lay.
      EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
      EXPECT_EQ(Object(part).Scale().x, size);
      EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_NULL);
      EXPECT_EQ(Object(part).Parent(), "obj_behindwall_ho");
      Play(std::string("now ") + way + " " + part + " \n " + way + " obj_behindwall_use_bird_patch");
    } else {
      Play("drag " + part + " obj_behindwall_use_bird_patch");
    }
    Play("expect spr_behindwall_ho_bird_1.visible true");
    EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_NULL);
  }
}

// Every press on an item in the bar names it: also the press that puts back another item taken up by a click, and one
// that comes as the name before it is about to go, which keeps its own two seconds.
TEST_F(Study2Test, EveryPressOnAnItemInTheBarNamesIt) {
  StartAt("win_behindwall");
  Play("wait 1");
  const auto named = [this](const std::string& item) {
    const host::Object label = Object("obj_int_popup_impl");
    return label.Visible() && label.Alpha() == 1 && Object("txt_int_popup").TextId() == "pop_" + item;
  };
  Play("tap inv_bandage_lvl2 \n wait 0.6");
  EXPECT_TRUE(named("inv_bandage_lvl2"));
  Play("tap inv_vessel_lvl2 \n wait 0.6");  // Puts the bandage back.
  EXPECT_TRUE(named("inv_vessel_lvl2"));
  Play("wait 2");
  EXPECT_FALSE(Object("obj_int_popup_impl").Visible());

  const host::Vec2 slot = Object("inv_paper_lvl2").StagePosition();
  const std::string paper = std::to_string(slot.x) + "," + std::to_string(slot.y);
  // Taken up and put back; the bandage is pressed as the paper's name is about to go, while its own is on its way.
  Play("click inv_paper_lvl2 \n wait 0.5 \n click " + paper + " \n wait 1.65 \n click inv_bandage_lvl2 \n wait 0.6");
  EXPECT_TRUE(named("inv_bandage_lvl2"));
  Play("wait 1.3");
  EXPECT_TRUE(named("inv_bandage_lvl2"));
}

// The niche's card, pressed on its icon or on its count, says what it is: no wrong use.
TEST_F(Study2Test, TheNichesCardSaysWhatItIs) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1.5");
  EXPECT_EQ(Object("txt_behindwall_panel_ho_count").Text(), "0/1");
  for (const char* part : {"spr_behindwall_panel_picture", "txt_behindwall_panel_ho_count"}) {
    SCOPED_TRACE(part);
    Take(Kind::Narration);
    const host::Vec2 at = Object(part).StagePosition();
    Play("click " + std::to_string(at.x) + "," + std::to_string(at.y) + " \n wait 0.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_behindwall_panel"));
  }
}

// The loose half of the brooch lies apart from the panel, and the hint carries its glow onto the ring where it goes,
// where it rests, fully lit, for long enough to be seen there and not only on its way.
TEST_F(Study2Test, TheHintCarriesTheLooseBroochOntoItsRing) {
  StartAt("win_behindwall");
  Play("click gzz_study2_behindwall \n wait 1.5");
  const host::Object part = Object("spr_behindwall_broochpart2");
  const host::Object panel = Object("spr_behindwall_panel");
  const host::Vec2 apart = part.StagePosition() - panel.StagePosition();
  const double reach = (part.DrawnSize().x + panel.DrawnSize().x) / 2;
  EXPECT_TRUE(std::abs(apart.x) > reach || std::abs(apart.y) > (part.DrawnSize().y + panel.DrawnSize().y) / 2)
      << "the brooch lies on the panel, at " << apart.x << ", " << apart.y << " from its centre";

  Wait(30);
  Play("click obj_int_button_hint_button \n wait 0.5");
  const host::Object glow = Object("obj_hint_spr_behindwall_broochpart2");
  ASSERT_TRUE(glow.Exists());
  EXPECT_FALSE(Object("obj_hint_obj_behindwall_use_bird_patch").Exists()) << "one glow, not two at once";
  EXPECT_NEAR(glow.StagePosition().x, part.StagePosition().x, 1);
  EXPECT_NEAR(glow.StagePosition().y, part.StagePosition().y, 1);
  Wait(0.8);
  EXPECT_NEAR(glow.StagePosition().x, part.StagePosition().x, 1) << "it rests on the brooch before it sets out";
  const host::Object ring = Object("obj_behindwall_use_bird_patch");
  for (const double rested : {2.2, 0.8}) {
    Wait(rested);
    ASSERT_TRUE(glow.Exists()) << "gone before it rested on the ring";
    EXPECT_NEAR(glow.StagePosition().x, ring.StagePosition().x, 1);
    EXPECT_NEAR(glow.StagePosition().y, ring.StagePosition().y, 1);
    EXPECT_EQ(glow.Alpha(), 1);
  }
}

TEST_F(Study2Test, BrownSpeaksByTheCircleOnceInHisLinesTime) {
  StartAt("get_lever1");
  for (int look = 0; look < 24 && Pose() != 1; ++look) {
    Play("click gzz_study2_underdesk \n click obj_int_frame_subroom_button_zz_underdesk \n wait 0.6");
  }
  ASSERT_EQ(Pose(), 1);
  Take(Kind::Narration);
  Play("click obj_study2_brown1 \n wait 6");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_study2_brown1_info"));
  EXPECT_FALSE(Object("obj_study2_brown1").Input()) << "deaf while he speaks";
  Play("wait 0.5 \n click obj_study2_brown1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_study2_brown1_info"));
}

TEST_F(Study2Test, BrownStandsOnlyWhereTheStoryAllows) {
  struct Case {
    const char* at;
    std::set<int> poses;
  };
  for (const Case& story : {Case{"get_lever1", {1, 2}}, Case{"get_blackswan1", {2}}, Case{"use_wrench", {2, 3}}}) {
    StartAt(story.at);
    std::set<int> seen;
    for (int look = 0; look < 24; ++look) {
      Play("click gzz_study2_underdesk \n click obj_int_frame_subroom_button_zz_underdesk \n wait 0.6");
      seen.insert(Pose());
      EXPECT_EQ(Object("obj_study2_brown1").Input(), Pose() == 1);
    }
    EXPECT_EQ(seen, story.poses) << "at " << story.at;
  }
}

// Wherever Brown stands he answers a press, under the loupe: by the circle in his voice, at the desk and by
// the shelves with a line of what he is doing.
TEST_F(Study2Test, BrownAnswersAPressInEachOfHisPoses) {
  const std::map<int, std::string> said{
      {1, "bbt_study2_brown1_info"}, {2, "bbt_study2_brown2_info"}, {3, "bbt_study2_brown3_info"}};
  std::set<int> answered;
  // Before the portal he may stand by the circle; only once the wrench is taken, by the shelves.
  StartAt("get_lever1");
  for (int look = 0; look < 60 && answered.size() < said.size(); ++look) {
    if (look == 30) StartAt("use_wrench");
    Play("click gzz_study2_underdesk \n click obj_int_frame_subroom_button_zz_underdesk \n wait 0.6");
    const int pose = Pose();
    if (answered.contains(pose)) continue;
    SCOPED_TRACE(pose);
    const std::string area = "obj_study2_brown" + std::to_string(pose);
    Play("move " + area + " \n wait 0.1");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
    Take(Kind::Narration);
    Play("click " + area + " \n wait 0.2");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(said.at(pose)));
    answered.insert(pose);
  }
  EXPECT_EQ(answered.size(), said.size());
}

// Wherever Brown stands, his figure stands clear of the buttons of the display beside him, the portraits' too, in a
// wide window and a narrow one.
TEST_F(Study2Test, BrownStandsClearOfTheDisplaysButtons) {
  const auto box = [](const host::Object& object) {
    const host::Vec2 middle = object.StagePosition();
    const host::Vec2 half{object.DrawnSize().x * std::abs(object.Scale().x) / 2,
                          object.DrawnSize().y * std::abs(object.Scale().y) / 2};
    return std::array{middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
  };
  for (const int width : {1366, 1024}) {
    profile = {};
    options.window_width = width;
    StartAt("use_wrench");
    Play("wait 1");
    for (const char* button : {"obj_int_button_portrait", "obj_int_button_all_collectibles_button"}) {
      const auto [l, t, r, b] = box(Object(button));
      ASSERT_GT(r - l, 0) << button << " has no size";
      for (const char* figure : BROWN) {
        const auto [left, top, right, bottom] = box(Object(figure));
        EXPECT_TRUE(r <= left || l >= right || b <= top || t >= bottom)
            << figure << " stands behind " << button << " at the width " << width << ": " << left << ".." << right
            << ", " << top << ".." << bottom << " against " << l << ".." << r << ", " << t << ".." << b;
      }
    }
  }
}

}  // namespace
}  // namespace casebook
