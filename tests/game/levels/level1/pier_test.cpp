/*
 * Plays the pier scene through scripted pointer steps and checks the turns a straight playthrough
 * would not take: refused uses, wrong items, steps broken off by a restart and steps done in
 * another order. Each test calls StartAt to put the game at a named event in a room, drives it
 * with Play, and reads the result from script expectations, the subroom state or the recorded
 * narration. A Restart in mid-test shows what is rebuilt from the save, and the edition is chosen
 * in options before StartAt.
 */
#include <gmock/gmock.h>

#include "game/framework/mod_subroom.h"
#include "game/levels/level1/level1_test.h"

namespace casebook {
namespace {

using testing::Contains;

using PierTest = Level1Test;

// The third argument of StartAt leaves get_rustybadge undone, so the chainsaw is refused at the
// gate. Once the badge is taken, the same use on the same gate opens the close-up.
TEST_F(PierTest, AGuardRefusesTheGateAsWellAsThePlace) {
  StartAt("use_chainsaw", "rm_pier", {"get_rustybadge"});
  Play("use inv_chainsaw gzz_pier_debris \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());

  Play(R"(click gzz_pier_debris
          click spr_debris_rustybadge
          click obj_int_frame_subroom_button_zz_debris
          wait 1
          use inv_chainsaw gzz_pier_debris
          use inv_chainsaw obj_debris_use_chainsaw
          expect done use_chainsaw)");
  Restart();
  Play("expect gzz_pier_debris.exists false \n expect not has inv_chainsaw \n move grm_pier_complexbuilding");
}

TEST_F(PierTest, AGateStillSparklesOnceThePointerHasLeftIt) {
  StartAt("get_longbranch", "rm_pier");
  Play("move gzz_pier_lodge \n wait 1 \n move 512,100 \n wait 1 \n now expect gzz_pier_lodge.alpha 1");
}

TEST_F(PierTest, AWrongItemIsAnsweredAndKept) {
  StartAt("use_rake", "rm_pier");
  Play("click gzz_pier_lodge \n wait 2 \n use inv_rake obj_lodge_use_ladder \n wait 3 \n expect has inv_rake");
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_lodge_use_longbranch_wrong_2"));
  Play("expect not done use_ladder");
}

TEST_F(PierTest, AUseThatIsCutShortIsUndone) {
  StartAt("use_longbranch", "rm_pier");
  // The item has already left the bar when the restart comes, but the use has not finished. The
  // second use after the restart can only work if the item was given back.
  Play("click gzz_pier_grate \n use inv_longbranch obj_grate_use_longbranch \n expect not has inv_longbranch");
  Restart();
  Play("click gzz_pier_grate \n use inv_longbranch obj_grate_use_longbranch \n click spr_grate_hacksaw");
}

TEST_F(PierTest, BrownsLeavingIsResumed) {
  StartAt("see_pier_2", "rm_pier");
  Play("expect done see_pier_2 \n expect anm_pier_brown_static.exists false");
}

TEST_F(PierTest, ThePuzzlePieceKeepsTheStatueOpenOnlyInTheCollectorsEdition) {
  StartAt("get_punchcard2", "rm_pier");
  Play(R"(click gzz_pier_statue
          click spr_statue_punchcard2
          wait 2
          click spr_statue_collect2_item_1
          expect gzz_pier_statue.exists false)");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

TEST_F(PierTest, TheStandardEditionClosesTheStatueWithItsLastItem) {
  options.edition = host::Edition::Standard;
  StartAt("get_punchcard2", "rm_pier");
  Play("click gzz_pier_statue \n click spr_statue_punchcard2 \n expect gzz_pier_statue.exists false");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

// Each half begins from the same two missing parts. The restart falls after the blade is fitted,
// so the petrol that follows completes a chainsaw rebuilt from the save.
TEST_F(PierTest, TheChainsawTakesItsBladeFirstJustAsWell) {
  StartAt("use_petrol", "rm_pier");
  Play(R"(click inv_chainsawbase
          use inv_chainsawpart obj_deploy_inv_chainsawbase_use_chainsawpart
          click obj_deploy_inv_chainsawbase_clk_on_chainsaw_hh)");
  Restart();
  Play(R"(click inv_chainsawbase
          use inv_petrol obj_deploy_inv_chainsawbase_use_petrol
          click obj_deploy_inv_chainsawbase_clk_on_chainsaw
          click spr_deploy_inv_chainsawbase_chainsaw
          expect has inv_chainsaw
          expect not has inv_chainsawbase)");
}

}  // namespace
}  // namespace casebook
