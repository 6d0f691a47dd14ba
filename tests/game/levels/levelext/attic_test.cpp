// The attic, stretch by stretch as the walkthrough plays it, with what the kitchen and the garden would give handed
// over; and the slats in the kids' bed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr auto ATTIC = "rm_attic_ext";

class AtticTest : public LevelExtTest {
 protected:
  // The room and its close-ups; the morphing object blinks.
  static Scenery Attic() {
    return {.roots = {ATTIC, "zz_pandorabox_ext", "zz_kidsbed_ext", "zz_kidsbed_ext_2", "zz_writingonwall_ext",
                      "zz_hole_lvl4_ext"},
            .blinking = {"obj_attic_ext_morph"}};
  }
  auto CloseUps() { return cmn().subroom.list_zz(); }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
  bool Locked() { return cmn().interface.IsLocked(); }

  // Into the slats from the kids' bed, once the girl's sign has opened its plate.
  void OpenTheSlats() { Play("click gzz_attic_ext_kidsbed_ext \n click gzz_kidsbed_ext_kidsbed_ext_2 \n wait 1"); }
  void Slide(int slat, int slot) {
    Play("drag spr_kidsbed_ext_part" + std::to_string(slat) + " obj_kidsbed_ext_zone_" + std::to_string(slot));
  }
};

// Each stretch, played from the save that the chapter's order leads to, with what other rooms give in the bar; a
// relaunch then shows the attic and its close-ups as play left them.
TEST_F(AtticTest, EachStretchPlaysAndTheAtticComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"attic_arrival", "opn_attic_ext", ATTIC, {}, {}, "wait 1"},
          {"attic_claxon", "use_claxon_ext", ATTIC, {"inv_claxon_ext"}, {}, "wait 1"},
          {"attic_nailpuller", "use_nailpuller_ext", ATTIC, {"inv_nailpuller_ext"}, {}, "wait 1"},
          {"attic_wrench", "use_wrench_lvl4_ext", ATTIC, {"inv_wrench_lvl4_ext"}, {}, "wait 1"},
          {"attic_hole", "use_stickwithhook_ext", ATTIC, {"inv_stickwithhook_ext"}, {}, "wait 1"},
          {"attic_girlsign", "use_girlsign_ext", ATTIC, {}, {}, "wait 1"},
      },
      [this](const StretchCase&) { ExpectTheSameAfterARelaunch(Attic()); });
}

// The pickaxe's stretch ends in the backyard, down through the broken planks.
TEST_F(AtticTest, ThePickaxeOpensTheWayDownToTheBackyard) {
  StartAt("use_pickaxe_ext", ATTIC);
  Play("wait 1");
  Hand("inv_pickaxe_ext");
  PlayStretch("attic_pickaxe");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
}

// The nail puller is refused by the box, its gate too, until the chest has been taken off its planks; on the hole's
// planks it is answered, and stays in the bar.
TEST_F(AtticTest, TheNailPullerWaitsForTheChestAndIsNoUseOnTheHole) {
  StartAt("use_nailpuller_ext", ATTIC, {"get_chest_ext"});
  Play("wait 1");
  Hand("inv_nailpuller_ext");
  Play("use inv_nailpuller_ext gzz_attic_ext_pandorabox_ext \n wait 1");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());

  Play("click gzz_attic_ext_hole_lvl4_ext \n wait 1");
  Take(Kind::Narration);
  Play("use inv_nailpuller_ext obj_hole_lvl4_ext_use_pickaxe_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_hole_ext_use_nailpuller_ext_wrong_ce"));
  EXPECT_FALSE(Done("use_pickaxe_ext"));
  EXPECT_TRUE(Object("gzz_attic_ext_hole_lvl4_ext").Exists());

  Play(R"(click obj_int_frame_subroom_button_zz_hole_lvl4_ext
          click gzz_attic_ext_pandorabox_ext
          click spr_pandorabox_ext_chest_ext
          click obj_int_frame_subroom_button_zz_pandorabox_ext
          wait 1
          use inv_nailpuller_ext gzz_attic_ext_pandorabox_ext
          wait 1)");
  EXPECT_THAT(CloseUps(), testing::ElementsAre("zz_pandorabox_ext"));
  Play("use inv_nailpuller_ext obj_pandorabox_ext_use_nailpuller_ext \n expect done use_nailpuller_ext");
}

// The note grows out of the box once the barrier is gone, and is read once: the carved lock part lies under it. Left
// open as the box closes, it is put away.
TEST_F(AtticTest, TheNoteIsReadOnceAndPutAwayWithTheBox) {
  StartAt("clk_pandorabox_note_ext", ATTIC);
  Play("click gzz_attic_ext_pandorabox_ext \n wait 1 \n click spr_pandorabox_ext_note \n wait 0.5");
  EXPECT_TRUE(Done("clk_pandorabox_note_ext"));
  EXPECT_EQ(Object("spr_pandorabox_ext_note_big").Scale().x, 1);
  EXPECT_FALSE(Object("spr_pandorabox_ext_note").Exists());
  EXPECT_TRUE(Object("spr_pandorabox_ext_carvedlockpart_ext").Input());
  EXPECT_FALSE(Locked());

  Play("click obj_int_frame_subroom_button_zz_pandorabox_ext \n wait 1");
  EXPECT_EQ(Object("spr_pandorabox_ext_note_big").Scale().x, 0);
  EXPECT_FALSE(Object("spr_pandorabox_ext_note_big").Input());
  Play(
      "click gzz_attic_ext_pandorabox_ext \n click spr_pandorabox_ext_carvedlockpart_ext \n expect has "
      "carvedlockpart_ext");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
  EXPECT_FALSE(Object("gzz_attic_ext_pandorabox_ext").Exists());
}

// The writing on the wall speaks at its first opening ever, and is cut short as it closes.
TEST_F(AtticTest, TheWallSpeaksOnlyAtItsFirstOpening) {
  const std::string voice = "levelext/voc/aud_christina_1_4lvl_voc";
  StartAt("get_ladle_ext", ATTIC);
  Play("wait 1");
  Take(Kind::Narration);
  Play("click gzz_attic_ext_writingonwall_ext \n wait 0.2");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_writingonwall_ext_anm_ce"));
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Voc), testing::Contains(testing::HasSubstr(voice)));
  Play("wait 1 \n click obj_int_frame_subroom_button_zz_writingonwall_ext \n wait 1");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Voc), testing::Not(testing::Contains(testing::HasSubstr(voice))));

  Restart();
  Play("expect room rm_attic_ext \n wait 1");
  Take(Kind::Narration);
  Play("click gzz_attic_ext_writingonwall_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Voc), testing::IsEmpty());
}

// The slats' view comes to rest off to the bed's right, with its close button drawn over the bed's: one close button
// shows, and a press there closes the slats.
TEST_F(AtticTest, TheSlatsCloseButtonLiesOverTheBeds) {
  StartAt("win_kidsbed_ext_2", ATTIC);
  OpenTheSlats();
  EXPECT_EQ(Object("obj_int_frame_subroom_button_zz_kidsbed_ext_2").StageBounds(),
            Object("obj_int_frame_subroom_button_zz_kidsbed_ext").StageBounds());
  Play("click obj_int_frame_subroom_button_zz_kidsbed_ext_2 \n wait 1");
  EXPECT_THAT(CloseUps(), testing::ElementsAre("zz_kidsbed_ext"));
}

// The win closes the slats, opens the bed's cap below them and says so. The input stays locked until the cap is open
// and the win is marked, also after the slats' zoom-out has ended; then the pincers can be taken and the slats' gate is
// gone.
TEST_F(AtticTest, TheSlatsKeepTheLockUntilTheCapHasOpened) {
  StartAt("win_kidsbed_ext_2", ATTIC);
  OpenTheSlats();
  for (int slat = 1; slat <= 8; ++slat) Slide(slat, slat);
  Play("wait 0.7");  // The zoom-out is over.
  EXPECT_THAT(CloseUps(), testing::ElementsAre("zz_kidsbed_ext"));
  EXPECT_FALSE(cmn().subroom.IsAnim());
  EXPECT_TRUE(Locked());
  EXPECT_FALSE(Done("win_kidsbed_ext_2"));
  EXPECT_TRUE(Object("anm_kidsbed_ext_cap_open").Exists());

  Play("expect done win_kidsbed_ext_2 \n wait 0.5");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_kidsbed_ext_2_solved_ce");  // The win is told.
  EXPECT_FALSE(Object("gzz_kidsbed_ext_kidsbed_ext_2").Exists());
  EXPECT_FALSE(Object("anm_kidsbed_ext_cap_open").Exists());
  Play("click spr_kidsbed_ext_pincers_ext \n expect has inv_pincers_ext");
  EXPECT_FALSE(Object("gzz_attic_ext_kidsbed_ext").Exists());
}

// A slat is carried as an item of the bar is: dragged with the button held, or taken up by a click and put down by the
// next, also when press and release come in one frame. In hand it grows and the cursor gives way to it.
TEST_F(AtticTest, ASlatIsCarriedByADragOrByTwoClicks) {
  StartAt("win_kidsbed_ext_2", ATTIC);
  OpenTheSlats();
  Slide(1, 1);
  for (const int slat : {2, 3}) {
    const std::string way = slat == 2 ? "click" : "tap";
    SCOPED_TRACE(way);
    const std::string piece = "spr_kidsbed_ext_part" + std::to_string(slat);
    const double size = Object(piece).Scale().x;
    Play("now " + way + " " + piece + " \n wait 0.2");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_NULL);
    EXPECT_GT(Object(piece).Scale().x, size) << "seen in hand";
    const host::Vec2 slot = Object("obj_kidsbed_ext_zone_" + std::to_string(slat)).StagePosition();
    Play("now move " + std::to_string(slot.x) + "," + std::to_string(slot.y) + " \n wait 0.2 \n now " + way + " " +
         std::to_string(slot.x) + "," + std::to_string(slot.y) + " \n wait 0.2");
    EXPECT_EQ(Object(piece).Scale().x, size);
    EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_NULL);
  }
  Play(R"(expect state progress.ext.win_kidsbed_ext_2.states.0 1
          expect state progress.ext.win_kidsbed_ext_2.states.1 2
          expect state progress.ext.win_kidsbed_ext_2.states.2 3)");
}

// The slats lie where they were left after a relaunch; Reset takes them all out and leaves the wall's voice alone, and
// Skip lays them in and wins, counted as skipped.
TEST_F(AtticTest, TheSlatsResumeResetAndSkip) {
  StartAt("win_kidsbed_ext_2", ATTIC);
  Play("click gzz_attic_ext_writingonwall_ext \n wait 1 \n click obj_int_frame_subroom_button_zz_writingonwall_ext");
  Play("expect state progress.ext.win_kidsbed_ext_2.play_voc 1");
  OpenTheSlats();
  Slide(5, 5);
  Slide(1, 2);  // Not its own, but nothing crosses it yet.
  Restart();
  Play("expect room rm_attic_ext");
  OpenTheSlats();
  EXPECT_EQ(Object("spr_kidsbed_ext_part5").Position().y, 92);
  EXPECT_EQ(Object("spr_kidsbed_ext_part1").Position().y, -42);
  EXPECT_EQ(Object("spr_kidsbed_ext_part2").Position().x, -132);
  Play(R"(expect state progress.ext.win_kidsbed_ext_2.states.1 1
          click obj_int_button_reset
          wait 0.5
          expect state progress.ext.win_kidsbed_ext_2.states.1 0
          expect state progress.ext.win_kidsbed_ext_2.states.4 0
          expect state progress.ext.win_kidsbed_ext_2.play_voc 1)");
  EXPECT_EQ(Object("spr_kidsbed_ext_part1").Position().x, 151);

  Play(R"(wait 200
          click obj_int_button_skip_button
          expect done win_kidsbed_ext_2
          expect state progress.ext.win_kidsbed_ext_2.skip_clk true)");
  EXPECT_THAT(CloseUps(), testing::ElementsAre("zz_kidsbed_ext"));
}

// At every step of the attic and the backyard the hint button leads to that step, and what it shows is there.
TEST_F(AtticTest, TheHintLeadsToEachStepOfTheAtticAndTheBackyard) {
  EXPECT_EQ(ExpectTheHintToLeadToEachStepOf({ATTIC, "rm_backyard_ext"}), 40);  // Their rows in the order.
}

}  // namespace
}  // namespace casebook
