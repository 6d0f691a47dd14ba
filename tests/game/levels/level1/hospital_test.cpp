// The hospital, its trap, the study and the two items that are found there.
#include "game/levels/level1/level1_test.h"
#include "host/object.h"

namespace casebook {
namespace {

// Plays the events of the hospital and the study one at a time, each test starting at the event it
// names. Play runs a script whose steps have to succeed, while Try is used for presses that the
// game must refuse. Restart in the middle of a script checks that the save holds enough to go on
// from there. The two helpers read what a script line does not: how dark a room is, and how many
// figures of Brown stand in the hall.
class HospitalTest : public Level1Test {
 protected:
  // Red stands for the whole colour here: 0 is a room faded to black, 1 a room in full light.
  double Brightness(const std::string& room) { return Object(room).GetColor().r; }
  // Counts the poses on show, so 1 means that Brown stands in the hall just once and 0 that he has
  // left it. Visible is asked only of a pose that exists.
  int BrownsShown() {
    int shown = 0;
    for (const std::string pose : {"reading", "elevator", "2"}) {
      const host::Object brown = Object("anm_complexbuilding_brown_" + pose);
      shown += brown.Exists() && brown.Visible();
    }
    return shown;
  }
};

// The hall fades to black as the trap takes over. Coming back from the minigame has to light it
// again, and its gate must lead into the trap once more.
TEST_F(HospitalTest, TheTrapSpringsAfterALoadAndLeavesNoBlackRoom) {
  StartAt("see_ziva_zada_trap", "rm_complexbuilding");
  Play("expect room mg_trapdeactivation");
  EXPECT_EQ(Brightness("rm_complexbuilding"), 0);

  Play("click obj_int_dialog_task \n click grm_trapdeactivation_complexbuilding \n expect room rm_complexbuilding");
  EXPECT_EQ(Brightness("rm_complexbuilding"), 1);
  Play("click gmg_complexbuilding_trapdeactivation \n expect room mg_trapdeactivation");
}

TEST_F(HospitalTest, TheMoveIntoThePastLeavesNoBlackStudy) {
  StartAt("see_move_inthepast", "rm_study");
  Play("expect done see_move_inthepast");
  // The study is still black when the event is done; the next visit has to find it lit.
  EXPECT_EQ(Brightness("rm_study"), 0);

  Play("expect room rm_townentrance \n wait 1");
  Goto("rm_study");
  EXPECT_EQ(Brightness("rm_study"), 1);
}

// The start is at the tape, but the button goes in first. It must not work until the tape is there
// too, and the restart checks that both parts are kept before the lift is called.
TEST_F(HospitalTest, TheLiftNeedsTapeAndButtonInEitherOrder) {
  StartAt("use_adhesivetape", "rm_complexbuilding");
  Play(R"(use inv_button gzz_complexbuilding_elevator
          use inv_button obj_elevator_use_button
          expect done use_button
          now expect obj_elevator_clk_elevator_button.input false
          use inv_adhesivetape obj_elevator_use_adhesivetape
          expect done use_adhesivetape)");
  Restart();
  Play(R"(click gzz_complexbuilding_elevator
          click obj_elevator_clk_elevator_button
          expect room mg_trapdeactivation
          expect has inv_screwdriver)");
}

// Taking the button is not the end of the stand: its gate has to stay while the puzzle piece is
// inside, or the piece could no longer be reached. It goes once the piece is taken.
TEST_F(HospitalTest, TheStandStaysOpenForItsPuzzlePiece) {
  StartAt("get_button", "rm_complexbuilding");
  Play(R"(click gzz_complexbuilding_stand
          click spr_stand_flask1
          click spr_stand_button
          wait 2
          now expect gzz_complexbuilding_stand.exists true
          click spr_stand_collect2_item_2
          expect gzz_complexbuilding_stand.exists false)");
}

TEST_F(HospitalTest, TheTrapKeepsItsPositionOverARestart) {
  StartAt("win_trapdeactivation", "mg_trapdeactivation");
  // These are the first two of seven presses that solve the trap; the wait lets the spheres come
  // to rest before the restart.
  Play("click obj_trapdeactivation_zone_5 \n click obj_trapdeactivation_zone_8 \n wait 3");
  Restart();
  Play("now expect spr_trapdeactivation_sphere_1.x 465");
  // The other five presses solve it only from the saved position, so a trap put back to its
  // beginning would not open the study.
  for (const char* piston : {"10", "14", "9", "13", "19"})
    Play(std::string("click obj_trapdeactivation_zone_") + piston);
  Play(R"(expect room rm_study
          click grm_study_complexbuilding
          expect gmg_complexbuilding_trapdeactivation.exists false
          click grm_complexbuilding_study)");
}

// Brown is in the hall once at the start and gone on the way back. In between, the camera stays
// shut and the portrait button is lit until the talk with Zada has been heard.
TEST_F(HospitalTest, BrownLeavesTheHallWhenZereRuviTakesOver) {
  StartAt("see_game_for_ziva_zada", "rm_complexbuilding");
  EXPECT_EQ(BrownsShown(), 1);
  Play(R"(click grm_complexbuilding_study
          expect room rm_study
          now expect gzz_study_camera.input false
          now expect vid_int_button_portrait_focus.visible true
          click obj_int_button_portrait
          click obj_portrait_zada
          click obj_int_dialog_portrait_impl_root
          now expect vid_int_button_portrait_focus.visible false
          click grm_study_complexbuilding
          expect room rm_complexbuilding)");
  EXPECT_EQ(BrownsShown(), 0);
}

TEST_F(HospitalTest, OnlyTheCombFreesTheStone) {
  StartAt("use_sharpcomb_2", "rm_study", {"use_hacksaw", "use_sharpcomb_1"});
  Play("use inv_hacksaw obj_study_use_sharpcomb \n wait 2 \n use inv_screwdriver obj_study_use_sharpcomb \n wait 1");
  // Each wrong tool has a line of its own. Other narration may come with the two, and their order
  // does not matter.
  EXPECT_THAT(Take(Kind::Narration),
              testing::IsSupersetOf({"bbt_study_use_sharpcomb_wrong", "bbt_study_use_sharpcomb_wrong2"}));
  Play(R"(now expect not done use_sharpcomb_2
          use inv_sharpcomb obj_study_use_sharpcomb
          expect has inv_stone
          now expect has inv_hacksaw
          now expect has inv_sharpcomb)");
}

TEST_F(HospitalTest, TheCameraSearchGoesInOrderAndKeepsItsReward) {
  StartAt("win_camera", "rm_study");
  Play(R"(click gzz_study_camera
          click spr_camera_ho_film_1
          click spr_camera_ho_candy_1
          click spr_camera_ho_feather_1
          wait 1)");
  // The feather must stay found after the load, and the search must still run to its end from
  // there.
  Restart();
  Play(R"(click gzz_study_camera
          expect spr_camera_ho_feather_1.visible false
          click spr_camera_ho_film_1
          click spr_camera_ho_flask_1
          click spr_camera_ho_folded_paper_1
          click spr_camera_ho_photo_camera_1
          expect done win_camera)");
  Restart();  // With the win dialog still open.
  Play("expect spr_flask2.alpha 1");
}

// The recipe is yellow, blue, oxidant. Each Try presses the next but one too early and must be
// refused.
TEST_F(HospitalTest, TheFlasksPourOnlyInTheRecipesOrder) {
  StartAt("clk_yellowflask", "rm_study");
  Play("click gzz_study_flasks \n wait 1");
  EXPECT_FALSE(Try("now click obj_flasks_clk_blueflask"));
  // Waiting for the event to be done makes sure that the oxidant is refused for want of the blue
  // flask, not because the yellow one is still pouring.
  Play("click obj_flasks_clk_yellowflask \n expect done clk_yellowflask");
  EXPECT_FALSE(Try("now click spr_flasks_oxidant"));
  Play("click obj_flasks_clk_blueflask \n click spr_flasks_oxidant \n expect gzz_study_flasks.exists false");
}

// Nothing is pressed here: the event has to run by itself after the load and open the way to the
// next search.
TEST_F(HospitalTest, TheProjectorStartsAfterALoad) {
  StartAt("see_camera_on", "rm_study");
  Play("expect done see_camera_on \n now expect gho_study_blackislandmysteries.input true");
}

// The paper at -212 shows that the file opens as earlier steps left it. The item stays in the
// inventory while the punch card is in it and goes when the card is taken.
TEST_F(HospitalTest, TheFileComesBackAsItWasLeftAndGoesWhenEmpty) {
  StartAt("clk_browninfo_3", "rm_study");
  Play(R"(click inv_browninfo
          expect spr_deploy_inv_browninfo_paper_1.x -212
          click obj_deploy_inv_browninfo_clk_browninfo_3
          click spr_deploy_inv_browninfo_paper
          wait 2
          now expect has inv_browninfo
          click spr_deploy_inv_browninfo_punchcard1
          expect not has inv_browninfo
          wait 2)");
  EXPECT_FALSE(Object("inv_punchcard1").Draggable());
}

TEST_F(HospitalTest, TheMonogramWaitsForTheLetterAndLeadsToTheStudy) {
  StartAt("clk_envelope_2", "rm_pier");
  Play("click inv_envelope \n wait 1");
  EXPECT_FALSE(Try("now click spr_deploy_inv_envelope_monogramt"));
  // One press on the monogram carries the player from the pier through the study to the town
  // entrance, with no further step in between.
  Play(R"(click obj_deploy_inv_envelope_clk_envelope_2
          click spr_deploy_inv_envelope_monogramt
          expect room rm_study
          expect room rm_townentrance)");
}

}  // namespace
}  // namespace casebook
