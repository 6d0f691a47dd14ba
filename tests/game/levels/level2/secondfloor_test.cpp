// The hotel's second floor, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <string>
#include <vector>

#include "game/hud/mod_interface.h"
#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

class SecondFloorTest : public Level2Test {
 protected:
  void Stretch(const std::string& name) { PlayStretch("secondfloor_" + name); }

  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch({.roots = {"rm_secondfloor", "zz_fallenchandelier", "zz_hotelcrest",
                                           "zz_stainedglasswindow", "zz_coffeetable", "zz_window"},
                                 .blinking = {"obj_secondfloor_morph"},
                                 .lights_pulse = false});
  }
};

// Every stretch of the room, played from the
// save that the chapter's order leads to; and after each, a relaunch shows the room and its close-ups as play left
// them.
TEST_F(SecondFloorTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  constexpr auto FLOOR = "rm_secondfloor";
  PlayEachStretch(
      {
          {"secondfloor_arrival", "opn_secondfloor", FLOOR, {}, FLOOR},
          {"secondfloor_crest", "use_boxpommel", FLOOR, {"inv_boxpommel", "inv_hotellogopart1"}, "mg_crest"},
          {"secondfloor_fuse", "use_sharpshard", FLOOR, {}, FLOOR},
          {"secondfloor_blast", "use_dynamite", FLOOR, {"inv_dynamite", "inv_matchesreal"}, FLOOR},
          {"secondfloor_globe", "use_activatorpart", FLOOR, {"inv_activatorpart"}, FLOOR},
          {"secondfloor_glass",
           "use_stainedglasswindowpart1",
           FLOOR,
           {"inv_stainedglasswindowpart1", "inv_stainedglasswindowpart2", "inv_stainedglasswindowpart3"},
           FLOOR},
      },
      [this](const StretchCase& each) {
        if (each.ends_in == FLOOR) ComesBackAsItWasLeft();
      });
}

// Each thing that an item frees, cuts, wakes, opens or mends here says what it did.
// The task that the arrival gives comes up in a corner, as in the other rooms, and clear of the table and its globe in
// the middle of the room and of every way on.
TEST_F(SecondFloorTest, TheTaskNoteComesUpInACornerClearOfTheRoom) {
  StartAt("opn_secondfloor", "rm_secondfloor");
  Play("expect obj_int_dialog_task.alpha 1");
  const host::Rect note = Object("obj_int_dialog_task").StageBounds();
  EXPECT_TRUE(note.y > host::STAGE_HEIGHT / 2 || note.y + note.height < host::STAGE_HEIGHT / 3)
      << "the note lies at " << note.y << " over the middle of the room";
  for (const char* way :
       {"gzz_secondfloor_coffeetable", "gzz_secondfloor_hotelcrest", "gzz_secondfloor_window",
        "gzz_secondfloor_stainedglasswindow", "gzz_secondfloor_fallenchandelier", "obj_secondfloor_use_dynamite"}) {
    EXPECT_FALSE(Object(way).Intersects("obj_int_dialog_task")) << way;
  }
}

TEST_F(SecondFloorTest, EachUseSaysWhatItDid) {
  EachUseSaysWhatItDid(
      "rm_secondfloor",
      {
          {"use_doublehook", "gzz_secondfloor_fallenchandelier", "inv_doublehook",
           "obj_fallenchandelier_use_doublehook", "bbt_fallenchandelier_use_doublehook_done"},
          {"use_boxpommel", "gzz_secondfloor_window", "inv_boxpommel", "obj_window_use_boxpommel",
           "bbt_window_use_boxpommel_done", true},
          {"use_sharpshard", "gzz_secondfloor_coffeetable", "inv_sharpshard", "obj_coffeetable_use_sharpshard",
           "bbt_coffeetable_use_sharpshard_done"},
          {"use_dynamite", "", "inv_dynamite", "obj_secondfloor_use_dynamite", "bbt_secondfloor_use_dynamite_done"},
          {"use_activatorpart", "gzz_secondfloor_coffeetable", "inv_activatorpart", "obj_coffeetable_use_activatorpart",
           "bbt_coffeetable_use_activatorpart_done"},
          {"use_wrenchpart", "gzz_secondfloor_window", "inv_wrenchpart", "obj_window_use_wrenchpart",
           "bbt_window_use_wrenchpart_done"},
      });
}

// The crest's gate goes only with the second part of the logo.
TEST_F(SecondFloorTest, OnePartOfTheLogoLeavesTheCrestOpen) {
  StartAt("use_boxpommel", "rm_secondfloor");
  Hand("inv_hotellogopart1");
  Play(R"(use inv_hotellogopart1 gzz_secondfloor_hotelcrest
          use inv_hotellogopart1 obj_hotelcrest_use_hotellogopart1
          expect done use_hotellogopart1
          wait 1
          expect room rm_secondfloor
          expect gzz_secondfloor_hotelcrest.exists true
          expect gmg_secondfloor_crest.visible false)");
  EXPECT_TRUE(Try("now click obj_hotelcrest_use_hotellogopart2")) << "the crest stays open for the second part";
}

// The shard leaves the bar only with the last of its three uses.
TEST_F(SecondFloorTest, TheShardStaysInTheBarForItsUseInTheHall) {
  StartAt("use_sharpshard", "rm_secondfloor");
  Stretch("fuse");
  Play("expect has inv_sharpshard");
}

// A drop that the room refuses leaves the item in the bar and the room as it was.
TEST_F(SecondFloorTest, GuardedUsesAnswerNoUntilTheirTimeComes) {
  StartAt("opn_secondfloor", "rm_secondfloor");
  Hand("inv_activatorpart");
  Hand("inv_matchesreal");
  Play(R"(use inv_activatorpart gzz_secondfloor_coffeetable
          wait 1
          expect has inv_activatorpart
          use inv_matchesreal obj_secondfloor_use_dynamite
          wait 1
          expect has inv_matchesreal
          expect not done use_matchesreal)");
  EXPECT_FALSE(Try("now click spr_coffeetable_dynamitestick")) << "the coffee table did not open for the activator";
  EXPECT_FALSE(cmn().interface.IsLocked());
}

}  // namespace
}  // namespace casebook
