#include <gmock/gmock.h>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/level1_test.h"
#include "game/rules/cursors.h"
#include "game/rules/dialogues.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/pointer.h"

namespace casebook {
namespace {

class ChambersTest : public Level1Test {
 protected:
  void StartHunt() {
    profile.progress[ProgressType::Std].events["win_device_lvl1"].start = true;
    StartAt("win_device_lvl1", "rm_chambers");
    Play("move obj_chambers_mmg_device_area_enter_stage");
  }

  void FindKnots(int first, int last) {
    for (int knot = first; knot <= last; ++knot) {
      const host::Vec2 at = Object("spr_chambers_mmg_device_knot_rope" + std::to_string(knot)).StagePosition();
      Play("click " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
    }
  }

  // With the search won and its dialog gone, the stone is due as soon as the boudoir closes.
  void WinSearch() {
    StartAt("win_boudoir", "rm_chambers");
    Play("click gzz_chambers_boudoir \n click spr_boudoir_ho_lion_3");
    for (const std::string task : {"lion", "apple", "brush", "bug", "perfume", "battery"}) {
      Play("click spr_boudoir_ho_" + task + "_2 \n click spr_boudoir_ho_" + task + "_1");
    }
    Play("click obj_int_dialog_ho_button \n move obj_boudoir_drawer");
  }

  int Cursor() { return engine().pointer.CursorNumber(); }
};

// What the player holds but cannot use yet says what is wanting: the half of the pair names the swan still to find,
// and the clock's winding key, tried in the piano's lid, the small key that the lid wants.
TEST_F(ChambersTest, TheHalfPairAndTheWrongKeyNameWhatIsMissing) {
  StartAt("use_windingkey", "rm_chambers");
  Take(Kind::Narration);
  Play("click inv_swan \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_item_unfinished_solverswan"));
  Play("click gzz_chambers_piano \n use inv_windingkey obj_piano_use_key \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_piano_use_windingkey_wrong"));
  Play("expect has inv_windingkey");
}

TEST_F(ChambersTest, JamesGoesOnWhereARestartCutHimShort) {
  StartAt("see_james_memories", "rm_chambers");
  Play("expect done see_james_memories \n click obj_int_dialog_character_continue");
  Restart();
  Play(R"(click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect has inv_jamesinfo)");
}

// The one spoken with is drawn larger than the room shows them, and stands on the way back, which would show through
// the dim at their feet: the room's passages fade out for the talk and come back as they were.
TEST_F(ChambersTest, TheWayBackMakesRoomForATalk) {
  StartAt("dlg_chambers_james_1", "rm_chambers");
  const std::string way_back = "grm_chambers_palacehall";
  ASSERT_EQ(Object(way_back).Alpha(), 1);
  Play("click obj_chambers_clk_james_1 \n wait 1");
  EXPECT_EQ(Object(way_back).Alpha(), 0);
  Play(R"(click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          wait 1)");
  EXPECT_EQ(Object(way_back).Alpha(), 1);
  EXPECT_FALSE(cmn().dialogues.IsRunning());  // The film after it is not a talk.
}

TEST_F(ChambersTest, NothingIsUsedWhileItsCloseUpStillHoldsSomethingNeeded) {
  StartAt("use_key", "rm_chambers", {"get_pencil", "clk_drawer", "use_tiara", "get_sharpcomb"});
  Play("use inv_key gzz_chambers_piano \n wait 1 \n use inv_tiara gzz_chambers_boudoir \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  Play(R"(click gzz_chambers_piano
          use inv_key obj_piano_use_key
          wait 3
          now expect not done use_key
          click spr_piano_pencil
          use inv_key obj_piano_use_key
          click spr_piano_lionhead2
          wait 2
          now expect gzz_chambers_piano.exists true
          click spr_piano_collect2_item_4
          expect gzz_chambers_piano.exists false)");
}

TEST_F(ChambersTest, TheSearchTakesItsThingsInTurnAndOutlastsARestart) {
  StartAt("win_boudoir", "rm_chambers");
  Play(R"(click gzz_chambers_boudoir
          click spr_boudoir_ho_apple_1
          click spr_boudoir_ho_lion_1
          click spr_boudoir_ho_lion_3)");
  Restart();
  Play(R"(click gzz_chambers_boudoir
          now expect txt_boudoir_panel_ho_count.text 2/3
          now expect spr_boudoir_ho_lion_1.visible false)");
  EXPECT_EQ(cmn().hints.Find("get_battery2")->get_obj, "spr_boudoir_ho_lion_2");
  Play("click spr_boudoir_ho_lion_2 \n expect txt_boudoir_panel_ho_count.text 0/2 \n click spr_boudoir_ho_apple_1");
}

TEST_F(ChambersTest, TheStoneHoldsNoLockWhenAnItemClosesTheBoudoir) {
  WinSearch();
  Play(R"(click inv_device
          click obj_deploy_inv_device_clk_device_1
          click int_deploy_inv_exit
          click spr_chambers_stone_nar)");
}

// The tracker opened from the bar closes the boudoir, whose closing brings the stone; the stone waits until the
// tracker's view has closed, rather than flying in unseen behind it, and then comes in full view, with its line.
TEST_F(ChambersTest, TheStoneWaitsForTheTrackersViewToClose) {
  WinSearch();
  Take(Kind::Narration);
  Play("click inv_device \n wait 2");
  ASSERT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_device");
  EXPECT_FALSE(cmn().progress.IsEventDone("see_chambers_window"));
  EXPECT_EQ(Object("anm_chambers_stone").Alpha(), 0) << "nothing flies in behind the view";
  EXPECT_THAT(Take(Kind::Narration), testing::Not(testing::Contains("bbt_chambers_window")));
  Play("click int_deploy_inv_exit \n expect anm_chambers_stone.alpha 1");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_chambers_window"));
  Play("expect done see_chambers_window \n click spr_chambers_stone_nar");
}

TEST_F(ChambersTest, TheStoneHoldsNoLockWhenTheRoomIsLeftFromTheBoudoir) {
  WinSearch();
  cmn().room.GotoRoom("rm_palacehall");  // The way in which the albums' tabs leave.
  cmn().subroom.CloseSubRoomAll();
  Play("click grm_palacehall_chambers \n click spr_chambers_stone_nar");
}

TEST_F(ChambersTest, NorWhenTheBoudoirFinishesClosingWhileTheRoomFadesOut) {
  WinSearch();
  cmn().subroom.CloseSubRoomAll();  // As the map does.
  Wait(0.4);
  cmn().room.GotoRoom("rm_palacehall");
  Play("click grm_palacehall_chambers \n click spr_chambers_stone_nar");
}

TEST_F(ChambersTest, JamesTakesTheTrackerWhileHeIsSpeaking) {
  StartAt("use_workingdevice", "rm_chambers");
  Play(R"(click obj_chambers_use_workingdevice
          now use inv_workingdevice obj_chambers_use_workingdevice
          now expect not has inv_workingdevice)");
}

TEST_F(ChambersTest, ThePointerComesBackWheneverTheLensStops) {
  StartHunt();
  FindKnots(1, 5);
  EXPECT_EQ(Cursor(), CURSOR_NULL);
  Goto("rm_palacehall");
  EXPECT_NE(Cursor(), CURSOR_NULL);

  Play("click grm_palacehall_chambers \n move obj_chambers_mmg_device_area_enter_stage");
  EXPECT_THAT(Object("spr_chambers_mmg_device_number").Res(), testing::EndsWith("/5"));
  FindKnots(6, 8);
  EXPECT_EQ(Cursor(), CURSOR_NULL);
  Wait(1);
  EXPECT_EQ(Cursor(), CURSOR_DEFAULT);

  Restart();  // In the middle of the win.
  Play("expect has inv_device2 \n click gzz_chambers_lions");
}

// The lens shows wherever the room shows down to the bar, low on the rug too, beside and below the way back; over the
// way back the lens goes, and a press there leaves the room.
TEST_F(ChambersTest, TheLensShowsDownToTheBarAndTheWayBackStaysFree) {
  StartHunt();
  for (const char* low : {"600,600", "40,620", "240,660", "900,665"}) {
    Play(std::string("move ") + low + " \n wait 1.5");
    EXPECT_EQ(Cursor(), CURSOR_NULL) << low;
    EXPECT_GT(Object("spr_chambers_mmg_device_tracker").Alpha(), 0.9) << low;
  }
  Play("move grm_chambers_palacehall \n wait 1.5");
  EXPECT_NE(Cursor(), CURSOR_NULL);
  EXPECT_LT(Object("spr_chambers_mmg_device_tracker").Alpha(), 0.1);
  Play("click grm_chambers_palacehall \n expect room rm_palacehall");
}

TEST_F(ChambersTest, TheHuntCanBeResetAndSkipped) {
  StartHunt();
  FindKnots(1, 2);
  Play(R"(expect spr_chambers_mmg_device_number.alpha 1
          click obj_int_button_reset_impl_root
          expect spr_chambers_mmg_device_number.alpha 0
          expect spr_chambers_mmg_device_knot_rope1.alpha 1
          wait 120
          click obj_int_button_skip_impl
          expect has inv_device2
          click inv_device2
          click obj_deploy_inv_device2_clk_device2_call)");
}

TEST_F(ChambersTest, AFlightThatWasCutShortTakesOffAgain) {
  StartAt("see_flight_to_black_island", "rm_chambers");
  Play(R"(click obj_int_button_hint_impl
          wait 2
          now expect room rm_chambers
          click inv_device2
          expect room rm_pier
          expect has inv_device3
          expect not has inv_device2)");
}

// What has been opened or emptied looks it, as the player leaves it and after a restart: the piano's lid, once the key
// has opened it, lies clear of the sheet and of the lion's head under it; the casket that the tiara opened shows open
// in the drawer; the stash behind the lions, once searched, no longer shows its diamond.
TEST_F(ChambersTest, WhatIsOpenedOrEmptiedLooksIt) {
  const auto lid_is_clear = [this] {
    const host::Rect lid = Object("anm_piano_cap_open").StageBounds();
    for (const char* under : {"obj_piano_sheet", "spr_piano_lionhead2"}) {
      const host::Rect thing = Object(under).StageBounds();
      EXPECT_TRUE(lid.x + lid.width <= thing.x || thing.x + thing.width <= lid.x || lid.y + lid.height <= thing.y ||
                  thing.y + thing.height <= lid.y)
          << "the lid lies over " << under;
    }
  };
  StartAt("use_key", "rm_chambers");
  Play("click gzz_chambers_piano \n use inv_key obj_piano_use_key \n expect done use_key \n wait 2");
  EXPECT_EQ(Object("anm_piano_cap_open").Alpha(), 1);
  lid_is_clear();

  const struct {
    std::string first, gone, shown;
  } cases[] = {{"get_lionhead2", "", "anm_piano_cap_open"},
               {"get_sharpcomb", "spr_boudoir_casket", "spr_boudoir_casket_open"},
               {"clk_crumpledphoto1", "", "spr_chambers_zz_lions_searched_ho_stash"}};
  for (const auto& [first, gone, shown] : cases) {
    SCOPED_TRACE(first);
    profile = {};
    StartAt(first, "rm_chambers");
    Play("wait 1");
    if (!gone.empty()) {
      EXPECT_FALSE(Object(gone).Exists() && Object(gone).Alpha() > 0);
    }
    if (!shown.empty()) {
      EXPECT_EQ(Object(shown).Alpha(), 1);
    }
  }
  Play("click gzz_chambers_piano \n wait 1.5");
  lid_is_clear();
}

// James, out from behind the curtain, keeps his speech bubble over him after a restart while his talk is pending.
TEST_F(ChambersTest, JamesKeepsHisBubbleAfterARestart) {
  StartAt("dlg_chambers_james_1", "rm_chambers");
  Play("wait 1");
  EXPECT_EQ(Object("anm_chambers_james_stand").Alpha(), 1);
  EXPECT_TRUE(Object("vid_james_appear1").Visible());
  EXPECT_EQ(Object("vid_james_appear1").Alpha(), 1);
}

// His bubble, which stands over his head beyond the area on him, starts his talk as he does, under the talk's pointer;
// once that talk is over it takes no press, after a restart too.
TEST_F(ChambersTest, JamesBubbleStartsHisTalk) {
  StartAt("dlg_chambers_james_1", "rm_chambers");
  // Near its top, above the area on him.
  const host::Rect bubble = Object("vid_james_appear1").StageBounds();
  const std::string top = std::to_string(bubble.Centre().x) + "," + std::to_string(bubble.y + 6);
  ASSERT_LT(bubble.y + 6, Object("obj_chambers_clk_james_1").StageBounds().y);
  Play("move " + top + " \n wait 0.2");
  EXPECT_EQ(Cursor(), CURSOR_DIALOG);
  Play("click " + top + " \n wait 1");
  EXPECT_TRUE(cmn().dialogues.IsRunning());
  Play(R"(click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect done dlg_chambers_james_1)");
  EXPECT_FALSE(Object("vid_james_appear1").Input());
  Restart();
  EXPECT_FALSE(Object("vid_james_appear1").Input());
}

}  // namespace
}  // namespace casebook
