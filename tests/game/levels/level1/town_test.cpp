// The town entrance, the street, the shack and their puzzles, off the walkthrough's path.
#include <algorithm>
#include <string>

#include "game/framework/mod_subroom.h"
#include "game/levels/level1/level1_test.h"
#include "game/puzzles/gem_rings.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TownTest : public Level1Test {
 protected:
  void Skip() { Play("wait 200 \n click obj_int_button_skip_button"); }
  void Close(const std::string& close_up) { Play("click obj_int_frame_subroom_button_zz_" + close_up); }
  // Matches the name anywhere in a recorded line, so the folder and extension do not matter. Take
  // is also used to clear what was recorded before, so count a sound once, at the end of the steps
  // it covers.
  auto TimesHeard(const std::string& sound) {
    return std::ranges::count_if(Take(Kind::Sound), [&](auto& line) { return line.find(sound) != line.npos; });
  }
  void StartGems() {
    StartAt("use_medicalcross1", "rm_townentrance");
    Play(R"(click gzz_townentrance_ambulance
            click gzz_ambulance_ambulance_2
            use medicalcross1 obj_ambulance_use_medicalcross1
            expect done use_medicalcross1)");
  }
};

// The presses go to stage coordinates instead of to named objects, so whatever lies on top at that
// spot receives them, as it would from a player's pointer. The two scenes named in StartAt's list
// are left undone for the presses to start.
TEST_F(TownTest, WhatTheHintShowsAheadOfAnUnhintedSceneStartsThatScene) {
  const auto press_at = [&](const std::string& object) {
    const host::Vec2 spot = Object(object).StagePosition();
    Play("wait 2 \n click " + std::to_string(spot.x) + "," + std::to_string(spot.y));
  };
  StartAt("opn_shack", "rm_townentrance", {"see_skull_1", "see_street_new"});
  press_at("obj_int_inventory_skull");
  Play("expect done see_skull_1 \n wait 2");
  Goto("rm_street");
  press_at("gzz_street_gargoyle");
  Play("expect done see_street_new");
  Goto("rm_shack");
  Play("click obj_int_dialog_task");
  press_at("gzz_shack_familyphoto");
  press_at("gzz_shack_familyphoto");
  Play("expect done see_horns_2");
}

// The gem's place after one move is noted, then looked for again after a restart. The bucket is
// used while the gems are unsolved, and must still be in the bar four seconds later.
TEST_F(TownTest, TheGemsResumeAndKeepTheBucketWaiting) {
  StartGems();
  Play("click spr_ambulance_zone_3_2 \n wait 1");
  const host::Vec2 moved = Object("spr_ambulance_mmg_gem_1").Position();
  Close("ambulance_2");
  Play("wait 1 \n use bucketwithwater obj_ambulance_use_bucketwithwater \n wait 4 \n now expect has bucketwithwater");

  Restart();
  // The saved board is not laid out when the room loads, only by the time its close-up is open, so
  // the gem must first be somewhere else.
  EXPECT_NE(Object("spr_ambulance_mmg_gem_1").Position(), moved);
  Play("click gzz_townentrance_ambulance \n click gzz_ambulance_ambulance_2 \n wait 1");
  EXPECT_EQ(Object("spr_ambulance_mmg_gem_1").Position(), moved);
}

// At 0.55 seconds after the skip the win is not recorded yet, but the pointer can already move
// over the ambulance, while the inner gate must refuse a click. The sound is counted at the end
// because a win that ran twice would play it twice.
TEST_F(TownTest, TheGemsAreWonOnceThoughTheLockLiftsEarly) {
  StartGems();
  Skip();
  Wait(0.55);
  Play("now expect not done win_ambulance \n now move obj_ambulance_use_lightbulb");
  EXPECT_FALSE(Try("now click gzz_ambulance_ambulance_2"));
  Play("click spr_ambulance_shovel \n expect has shovel");
  EXPECT_EQ(TimesHeard("aud_opn_medicalcross1"), 1);
}

TEST_F(TownTest, ASolvedBoardThatWasNotWonWinsAsItOpens) {
  // Written into the profile before StartAt, so the game loads a board that is started and solved
  // but not done. Opening the close-up must then win it without a move, and the list of open
  // close-ups must end with the outer one alone.
  ProgressRecord& record = profile.progress[ProgressType::Std].events["win_ambulance"];
  record.start = true;
  record.State<puzzles::GemRings>().Solve();
  StartAt("win_ambulance", "rm_townentrance");
  Play("click gzz_townentrance_ambulance \n click gzz_ambulance_ambulance_2 \n click spr_ambulance_shovel");
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_ambulance"));
  EXPECT_EQ(TimesHeard("aud_opn_medicalcross1"), 1);
}

// With use_shovel left undone, the hot water must not even open the gates' close-up, while the
// shovel, whose turn it is, does.
TEST_F(TownTest, HotWaterIsRefusedUntilTheSnowIsCleared) {
  StartAt("use_hotwater", "rm_townentrance", {"use_shovel"});
  Play("use hotwater gzz_townentrance_gates \n wait 2");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  Play("use shovel gzz_townentrance_gates \n wait 2");
  EXPECT_THAT(cmn().subroom.list_zz(), ElementsAre("zz_gates"));
}

// The close-up is closed twice. The first time the note has not been opened, and the coin must
// stay where it is; the second time the note is open, and closing takes the coin as if it had been
// clicked. After that the gate is gone and the close-up's timer must have stopped.
TEST_F(TownTest, TheBeamFollowsWithinItsBoxAndClosingOnTheNoteTakesTheCoin) {
  StartAt("get_coin2", "rm_townentrance");
  Play("click gzz_townentrance_ambulance \n wait 1 \n move 300,200 \n wait 0.1 \n move 198,300 \n wait 0.1");
  EXPECT_EQ(Object("obj_ambulance_shadow").Position(), (host::Vec2{-480, -40}));
  Close("ambulance");
  Play("wait 1 \n now expect not done get_coin2 \n click gzz_townentrance_ambulance \n click spr_ambulance_paper");
  EXPECT_EQ(cmn().hints.Find("get_coin2")->get_obj, "spr_ambulance_coin2");

  Wait(1);
  Close("ambulance");
  Play("expect done get_coin2 \n wait 2");
  EXPECT_FALSE(Object("gzz_townentrance_ambulance").Exists());
  EXPECT_FALSE(Object("tmr_ambulance_timer").Playing());
  Play("click gzz_townentrance_sign \n use coin1 obj_sign_use_coin \n expect done use_coin");
}

TEST_F(TownTest, TheHintThatShutsTheNoteShowsTheNoteAgain) {
  StartAt("get_coin2", "rm_townentrance");
  Play("click gzz_townentrance_ambulance \n click spr_ambulance_paper \n click obj_int_button_hint_button");
  EXPECT_TRUE(Object("obj_hint_spr_ambulance_paper").Exists());
}

class ArcTest : public TownTest, public testing::WithParamInterface<const char*> {};

TEST_P(ArcTest, TheSecondUseTakesTheBandageAlong) {
  const std::string item = GetParam();
  // Everything ahead of the search is done except the bandage and the use of this one item. The
  // other item has therefore been used already, whichever of the two the parameter names.
  StartAt("win_shacksearch", "rm_street", {"get_bandage", "use_" + item});
  Play("click gzz_street_arc \n use " + item + " obj_arc_use_" + item);
  Play("expect room mg_shacksearch \n expect has bandage \n click grm_shacksearch_street \n expect room rm_street");
  EXPECT_FALSE(Object("gzz_street_arc").Exists());
  // The search has been left without being won, so the street needs a way back into it now that
  // the arc's gate is gone.
  Play("click gmg_street_shacksearch \n expect room mg_shacksearch");
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ArcTest, testing::Values("card", "jackhammer"));

// The map is opened over the scare that the arc sets off. A lock left on by either would refuse
// one of the later clicks, so reaching the street again is the proof.
TEST_F(TownTest, TheScareUnderTheMapLeavesNoLockOn) {
  StartAt("get_bandage", "rm_street");
  Play(R"(click gzz_street_arc
          click obj_int_button_map_button
          click spr_map_city_black_isle
          click spr_map_screen_1_townentrance
          click grm_townentrance_street
          expect room rm_street
          expect done see_street_scary)");
}

// The arrows' effect has to outlast the restart, both in where the figure stands and in arrow 3
// refusing a click. After the skip, the win comes late: at 1.2 seconds it is not yet recorded, and
// then the room changes by itself. From then on the street leads straight into the shack and the
// search's own gate no longer exists.
TEST_F(TownTest, TheSearchResumesAndItsSkipOpensThePassageForGood) {
  StartAt("win_shacksearch", "mg_shacksearch");
  Play("click obj_shacksearch_arrows_3 \n click obj_shacksearch_arrows_2 \n wait 2");
  Restart();
  EXPECT_EQ(Object("obj_shacksearch_ziva").Position(), (host::Vec2{375, 201}));
  EXPECT_FALSE(Try("now click obj_shacksearch_arrows_3"));

  Skip();
  Play("wait 1.2 \n now expect not done win_shacksearch \n expect room rm_shack \n click obj_int_dialog_task");
  Restart();
  Play("click grm_shack_street \n click grm_street_shack \n expect room rm_shack");
  EXPECT_FALSE(Object("gmg_street_shacksearch").Exists());
}

TEST_F(TownTest, TheMonogramsOpenThePictureInTheOtherOrderToo) {
  StartAt("use_monograma", "rm_shack");
  Play("click gzz_shack_familyphoto \n use monogramt obj_familyphoto_use_monogramt \n expect done use_monogramt");
  // One monogram is not enough: the way to the stash must stay hidden until the second is in,
  // whichever comes first.
  EXPECT_FALSE(Object("gho_shack_villainstash").Visible());
  Play("use monograma obj_familyphoto_use_monograma \n expect done use_monograma");
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_move_monogram")));
  Restart();
  EXPECT_FALSE(Object("gzz_shack_familyphoto").Exists());
  Play("click gho_shack_villainstash \n expect room ho_villainstash");
}

// The skull is clicked before its turn and must not count, while the bottle, asked for first,
// does. After the restart the bottle is still gone and the hint names the skull as the next thing
// to find.
TEST_F(TownTest, TheShelvesAskInOrderAndResume) {
  StartAt("win_shelves", "rm_shack");
  Play("click gzz_shack_shelves \n click spr_shelves_ho_skull_1 \n click spr_shelves_ho_bottle_1 \n wait 1");
  Restart();
  Play("click gzz_shack_shelves \n wait 1");
  EXPECT_FALSE(Object("spr_shelves_ho_bottle_1").Visible());
  EXPECT_EQ(cmn().hints.Find("get_cryptex1")->get_obj, "spr_shelves_ho_skull_1");
}

// The win and the taking of the reward are separate steps. Leaving and restarting between them
// must keep the cryptex's gate open; it goes only when the part is taken, which also leads back to
// the shack.
TEST_F(TownTest, TheCryptexKeepsItsRewardUntilItIsTaken) {
  StartAt("win_cryptex", "mg_cryptex");
  Skip();
  Play("expect done win_cryptex \n click grm_cryptex_shack \n expect room rm_shack");
  Restart();
  Play(
      "click gmg_shack_cryptex \n click spr_cryptex_diarylockpart \n expect room rm_shack \n expect has diarylockpart");
  EXPECT_FALSE(Object("gmg_shack_cryptex").Exists());
}

TEST_F(TownTest, AnOutroThatWasCutShortPlaysAgainAndHandsOver) {
  StartAt("see_shack_outro", "rm_shack");
  Wait(2);
  // Two seconds into the outro the event is not done, so it starts over. When it ends, the stored
  // save must hold both the new chapter and the finished event, or the next start could play the
  // outro again.
  Restart();
  Play("now expect not done see_shack_outro \n expect state progress.std.common.chapter level2");
  const ProgressStore story = Stored().progress[ProgressType::Std];
  EXPECT_EQ(story.common.chapter, "level2");
  EXPECT_TRUE(story.events.at("see_shack_outro").done);
}

}  // namespace
}  // namespace casebook
