// The distorted hall, stretch by stretch as the walkthrough plays it, with what other rooms give handed over.
#include <string>
#include <vector>

#include "game/levels/level2/level2_test.h"

namespace casebook {
namespace {

class DistortedHallTest : public Level2Test {
 protected:
  void Stretch(const std::string& name) { PlayStretch("distortedhall_" + name); }

  void ComesBackAsItWasLeft() {
    ExpectTheSameAfterARelaunch(
        {.roots = {"rm_distortedhall", "zz_bureau", "zz_fountain", "zz_hotbed"},
         .blinking = {"obj_distortedhall_morph"},
         // The way out's light goes on and off with the pointer.
         .restless = [](const host::Object& object) { return object.Name().ends_with("_focus"); }});
  }
};

// Every stretch of the room, played from the save that the chapter's order leads to; and after each that ends in the
// hall, a relaunch shows the room and its close-ups as play left them.
TEST_F(DistortedHallTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  constexpr auto FLOOR = "rm_secondfloor";
  constexpr auto HALL = "rm_distortedhall";
  profile.progress[ProgressType::Std].common.skull = true;  // The study showed it as the chapter began.
  PlayEachStretch(
      {
          {"distortedhall_arrival", "opn_distortedhall", FLOOR, {}, "ho_shackles"},
          {"distortedhall_patterns", "get_woodenpattern1", HALL, {}, FLOOR},
          {"distortedhall_tweezers", "use_tweezers", FLOOR, {}, FLOOR},
          {"distortedhall_valve", "use_wrench2", FLOOR, {}, HALL},
          {"distortedhall_rope", "use_ropewithhook", HALL, {}, HALL},
          {"distortedhall_ghost", "use_bandage_lvl2", HALL, {}, FLOOR},
          {"distortedhall_sprinkler", "use_sprinkler", FLOOR, {}, FLOOR},
      },
      [this](const StretchCase& each) {
        if (each.ends_in == "ho_shackles") return;
        if (each.ends_in == FLOOR) Play("click grm_secondfloor_distortedhall \n expect room rm_distortedhall");
        ComesBackAsItWasLeft();
      });
}

// The film sends the player into the shackles. One who got away unfinished, and comes back after a relaunch, finds
// their gate still there: the scene's started event is replayed as the level loads, and the gate goes only once it is
// won.
TEST_F(DistortedHallTest, ShacklesLeftUnfinishedKeepTheirGateThroughARelaunch) {
  profile.progress[ProgressType::Std].common.skull = true;
  profile.progress[ProgressType::Std].events["win_shackles"].start = true;
  StartAt("win_shackles", "rm_distortedhall");
  Play("click gho_distortedhall_shackles \n expect room ho_shackles");
}

// The red pane lies in the bureau until the tweezers fetch it, so the yellow pane and the puzzle piece alone must not
// empty the bureau: without the red pane the window, and so the chapter, could never be finished.
TEST_F(DistortedHallTest, TheBureauStaysOpenWhileTheRedPaneLiesInIt) {
  StartAt("use_key_lvl2", "rm_distortedhall", {"use_tweezers", "get_stainedglasswindowpart1", "get_clockhands"});
  Hand("inv_key_lvl2");
  Play(R"(
    click gzz_distortedhall_bureau
    use inv_key_lvl2 obj_bureau_use_key_lvl2
    click spr_bureau_collect2_item_8
    click spr_bureau_stainedglasswindowpart3
    expect done get_stainedglasswindowpart3
    wait 2
    expect gzz_distortedhall_bureau.exists true
    use inv_tweezers obj_bureau_use_tweezers
    click spr_bureau_stainedglasswindowpart1
    expect done get_stainedglasswindowpart1
    expect gzz_distortedhall_bureau.exists false
  )");
}

// A photo that is still open as the bureau closes shuts with it, or it would refuse every drop in the hall.
TEST_F(DistortedHallTest, ThePhotoShutsWithTheBureau) {
  StartAt("use_wrench2", "rm_distortedhall");
  Play(R"(
    click gzz_distortedhall_bureau
    click spr_bureau_photo
    expect spr_bureau_photo_big.input true
    click obj_int_frame_subroom_button_zz_bureau
    click gzz_distortedhall_hotbed
    use inv_wrench2 obj_hotbed_use_wrench2
    expect done use_wrench2
  )");
}

// The salts dropped before the bandage are answered, and stay in the bar for later.
TEST_F(DistortedHallTest, TheSaltsWaitForTheBandage) {
  StartAt("use_bandage_lvl2", "rm_distortedhall");
  Hand("inv_ammonia");
  Take(Kind::Narration);
  Play("use inv_ammonia obj_distortedhall_use_ammonia \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_distortedhall_use_ammonia_wrong"));
  Play("expect has inv_ammonia \n expect not done use_ammonia \n expect inv_ammonia.stage_y 725");
}

// The fountain's little door stands out in a bubble, which pops as the fountain opens, until the paper behind it is
// taken; the fountain goes with it.
TEST_F(DistortedHallTest, TheFountainsDoorStandsOutUntilThePaperIsTaken) {
  StartAt("use_metallicfragment", "rm_distortedhall");
  Play(R"(
    click gzz_distortedhall_fountain
    expect obj_int_lock.input true
    expect obj_int_lock.input false
    expect obj_fountain_zz.alpha 1
    expect obj_fountain_zz.x 216
    expect obj_fountain_zz.y 126
    click obj_int_frame_subroom_button_zz_fountain
    expect obj_fountain_zz.input false
    click gzz_distortedhall_fountain
    use inv_metallicfragment obj_fountain_use_metallicfragment
    click spr_fountain_hintfragment3
    expect done get_hintfragment3
    expect gzz_distortedhall_fountain.exists false
  )");
}

// The line that the story says as the Collector's film sends the player into the shackles is read there. One left up
// in the hall goes with the place it was about as the player walks out by its way back, or into a close-up, and one
// said in a close-up as the player closes it.
TEST_F(DistortedHallTest, ALineStaysWhenTheStoryMovesThePlayerAndGoesWhenThePlayerWalksOut) {
  StartAt("opn_distortedhall", "rm_secondfloor");
  Play(R"(
    click grm_secondfloor_distortedhall
    expect room ho_shackles
    click obj_int_dialog_task
    wait 2
    expect int_blackbartext_impl.alpha 1
    expect txt_int_blackbartext.text_id bbt_distortedhall_after_see_collector
  )");
  StartAt("get_woodenpattern1", "rm_distortedhall");
  Play(R"(
    click gzz_distortedhall_bureau
    click obj_bureau_use_tweezers
    wait 1
    expect int_blackbartext_impl.alpha 1
    click obj_int_frame_subroom_button_zz_bureau
    wait 1
    expect int_blackbartext_impl.alpha 0
  )");
  // The place for the rope with its hook has a line in the hall.
  for (const std::string way :
       {"click grm_distortedhall_secondfloor \n expect room rm_secondfloor", "click gzz_distortedhall_fountain"}) {
    SCOPED_TRACE(way);
    StartAt("get_woodenpattern1", "rm_distortedhall");
    Play("click obj_distortedhall_use_ropewithhook \n wait 1 \n expect int_blackbartext_impl.alpha 1 \n " + way +
         " \n expect int_blackbartext_impl.alpha 0");
  }
}

// The film sends the player into the shackles; one who leaves them unfinished can come back in by their gate, and
// after the win the gate is gone from sight and touch.
TEST_F(DistortedHallTest, TheShacklesCanBeEnteredAgainUntilTheyAreWon) {
  StartAt("win_shackles", "rm_distortedhall");
  Play("click gho_distortedhall_shackles \n expect room ho_shackles");
  StartAt("get_woodenpattern1", "rm_distortedhall");
  Play("expect gho_distortedhall_shackles.visible false");
  EXPECT_FALSE(Try("now click gho_distortedhall_shackles"));
}

// The smelling salts wake the partners, the outro plays, and the game goes on in chapter 3 with chapter 2 kept.
TEST_F(DistortedHallTest, TheOutroHandsOverToChapterThree) {
  StartAt("use_metallicfragment", "rm_secondfloor");
  Stretch("outro");
  Play("expect state progress.std.common.currentroom rm_hall");  // Chapter 3's start room, not the hall.
}

}  // namespace
}  // namespace casebook
