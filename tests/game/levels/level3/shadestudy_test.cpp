/*
 * Plays the shade's study of chapter 3 from chosen points of the story and checks what the player
 * can take, open and read there. A test loads its save with StartAt, hands over what the start
 * does not bring, and runs clicks, item uses and expectations through Play; the rest is read from
 * the objects afterwards. No test leans on another, since each has a StartAt of its own. Much of
 * the checking is about the ways into the close-ups: one must stay while something is left to take
 * inside, and go once nothing is.
 */
#include <gmock/gmock.h>

#include "game/framework/mod_subroom.h"
#include "game/levels/level3/level3_test.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One short name serves for a whole close-up: stashinwall follows gzz_shadestudy_ in the gate that
// leads in and zz_ in the frame button that leads out.
class ShadeStudyTest : public Level3Test {
 protected:
  void Open(const std::string& close_up) { Play("click gzz_shadestudy_" + close_up + " \n wait 1"); }
  // The second of waiting lets the close-up go, so that a caller may read the closed state
  // straight after.
  void Close(const std::string& close_up) { Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1"); }
  auto CloseUps() { return cmn().subroom.list_zz(); }
};

// The pointer over the shade tells his name; his talk gives half a badge and the map, and is not had again.
TEST_F(ShadeStudyTest, TheShadeGivesHalfABadgeAndTheMapAndIsNotAskedAgain) {
  StartAt("dlg_shadestudy_shade", "rm_shadestudy");
  Play(R"(move obj_shadestudy_clk_shade
          expect obj_int_popup_impl.visible true
          expect txt_int_popup.text_id pop_shade
          click obj_shadestudy_clk_shade_focus
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect anm_shadestudy_hand_static.alpha 1
          click obj_int_dialog_character_continue
          expect done get_badgepart1
          expect done get_map
          expect has inv_map
          expect has inv_badgepart1)");
  // The pointer meets one object and the click goes to the other, so both have to be gone for the
  // talk to be over.
  EXPECT_FALSE(Object("obj_shadestudy_clk_shade").Exists());
  EXPECT_FALSE(Object("obj_shadestudy_clk_shade_focus").Exists());
  EXPECT_FALSE(Object("inv_badgepart1").Draggable()) << "one part of three";
}

TEST_F(ShadeStudyTest, TheCabinetsBoxesWaitForThePassKey) {
  StartAt("use_passkey", "rm_shadestudy");
  Hand("inv_passkey");
  Hand("inv_shademonogram");
  Play("use inv_shademonogram gzz_shadestudy_fillingcabinet \n wait 1");
  EXPECT_THAT(CloseUps(), IsEmpty()) << "the monogram does not open the locked cabinet";

  // The gate takes the key as a way in but does not spend it: the same key is used again on the
  // lock inside before use_passkey is done.
  Play("use inv_passkey gzz_shadestudy_fillingcabinet \n wait 1");
  EXPECT_EQ(Object("spr_fillingcabinet_lamp_closed").Alpha(), 1) << "its lamp is as red as the room shows it";
  // Until then each box, pressed or given what opens it, says that the cabinet's lock holds them all.
  const host::Vec2 cabinet = Object("zz_fillingcabinet").StagePosition();
  // The boxes are pressed by stage coordinates. With the cabinet at x 500 the presses would fall
  // at 300, 500 and 700, all 40 below its position.
  for (const double box : {-200.0, 0.0, 200.0}) {
    SCOPED_TRACE(box);
    // Emptying the narration first makes the comparison exact: one press must give one line, and
    // lines from the entry or from the box before do not count.
    Take(Kind::Narration);
    Play("click " + std::to_string(cabinet.x + box) + "," + std::to_string(cabinet.y + 40) + " \n wait 0.5");
    EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{"bbt_fillingcabinet_clk_locked"});
  }
  Play(R"(use inv_shademonogram obj_fillingcabinet_use_shademonogram
          expect txt_int_blackbartext.text_id bbt_fillingcabinet_clk_locked
          expect has inv_shademonogram)");
  // The third part of the badge is looked for as inv_badgepart1, not under a name of its own.
  Play(R"(use inv_passkey obj_fillingcabinet_use_passkey
          expect done use_passkey
          expect spr_fillingcabinet_lamp_open.alpha 1
          expect spr_fillingcabinet_lamp_closed.exists false
          click obj_fillingcabinet_clk_shadeshelves
          click spr_fillingcabinet_badgepart3
          expect has inv_badgepart1
          click spr_fillingcabinet_narrative
          expect spr_fillingcabinet_narrative_big.alpha 1)");
  // The enlarged note is still up here, so closing the cabinet has to deal with it too.
  Close("fillingcabinet");
  EXPECT_EQ(Object("spr_fillingcabinet_narrative_big").Alpha(), 0) << "closing the cabinet puts the note away";
  EXPECT_TRUE(Object("gzz_shadestudy_fillingcabinet").Exists()) << "two boxes are still shut";
}

// The window and the table's shut drawer answer a look; the drawer no longer once the handle has opened it.
TEST_F(ShadeStudyTest, TheWindowAndTheShutDrawerAnswerALook) {
  // No Hand follows, so the start itself has to bring the knob into the bar.
  StartAt("use_turningknob", "rm_shadestudy");
  Play(R"(click obj_shadestudy_clk_window
          expect txt_int_blackbartext.text_id bbt_shadestudy_clk_window
          click gzz_shadestudy_table_lvl3
          wait 1
          click obj_table_lvl3_clk_drawer
          expect txt_int_blackbartext.text_id bbt_table_lvl3_clk_drawer
          use inv_turningknob obj_table_lvl3_use_turningknob
          expect done use_turningknob
          expect obj_table_lvl3_clk_drawer.exists false
          click spr_table_lvl3_foodamulet
          expect has inv_foodamulet)");
}

TEST_F(ShadeStudyTest, TheWholeBadgeOpensTheSafeWhosePaperSlidesOffThePickLock) {
  StartAt("use_badgepart1", "rm_shadestudy");
  // The whole badge goes by inv_badgepart1, the id that the shade's first part already had.
  Play(R"(use inv_badgepart1 gzz_shadestudy_stashinwall
          wait 1
          use inv_badgepart1 obj_stashinwall_use_badgepart1
          expect done use_badgepart1
          click obj_stashinwall_clk_paper
          expect done clk_paper
          expect spr_stashinwall_paperopen_big.alpha 1)");
  // The closed paper must come to rest at x -200, since the pick lock it lay on is clicked next.
  EXPECT_EQ(Object("spr_stashinwall_paperclosed").Position().x, -200);
  // A click on the big paper puts it away and a click on the small one brings it back, so it is up
  // again when Close is called.
  Play(R"(click spr_stashinwall_paperopen_big
          expect spr_stashinwall_paperopen_big.alpha 0
          click spr_stashinwall_picklock_lvl3
          expect has inv_picklock_lvl3
          click spr_stashinwall_paperclosed
          expect spr_stashinwall_paperopen_big.alpha 1)");
  Close("stashinwall");
  EXPECT_EQ(Object("spr_stashinwall_paperopen_big").Alpha(), 0);
}

// The figurine and the knob are both to be had once the light-path device is solved, in either order. The table's
// way in stays until the food amulet is out too, or a figurine set first would leave the amulet out of reach.
TEST_F(ShadeStudyTest, AFigurineSetBeforeTheKnobLeavesTheTableOpenForIt) {
  StartAt("use_turningknob", "rm_shadestudy");
  Hand("inv_detectivefigurine");
  Play(R"(use inv_detectivefigurine gzz_shadestudy_table_lvl3
          wait 1
          use inv_detectivefigurine obj_table_lvl3_use_detectivefigurine
          expect done use_detectivefigurine
          wait 1
          expect gho_shadestudy_shadedesk.visible true)");
  // An ASSERT, because the knob is carried in through this gate and the steps below could not be
  // played without it.
  ASSERT_TRUE(Object("gzz_shadestudy_table_lvl3").Exists());

  Play(R"(now expect not done get_foodamulet
          use inv_turningknob gzz_shadestudy_table_lvl3
          wait 1
          use inv_turningknob obj_table_lvl3_use_turningknob
          click spr_table_lvl3_foodamulet
          expect has inv_foodamulet
          wait 1)");
  // With the figurine set and the amulet taken the gate goes, and the close-up shuts without a
  // press on its button.
  EXPECT_FALSE(Object("gzz_shadestudy_table_lvl3").Exists());
  EXPECT_THAT(CloseUps(), IsEmpty());

  // The same outcome has to come back from the save, not just from the steps played above.
  Restart();
  EXPECT_FALSE(Object("gzz_shadestudy_table_lvl3").Exists());
  EXPECT_TRUE(Object("gho_shadestudy_shadedesk").Visible());
}

// The stash is finished once the knob is out: its close-up shuts with no call to Close, and both
// the gate and the handle shown in the room go with it.
TEST_F(ShadeStudyTest, TheWeightOnTheHookFreesTheKnobAndEmptiesTheStash) {
  StartAt("use_weight", "rm_shadestudy");
  Hand("inv_weight");
  Play(R"(use inv_weight gzz_shadestudy_stashinwall
          wait 1
          use inv_weight obj_stashinwall_use_weight
          click spr_stashinwall_turningknob
          expect has inv_turningknob
          wait 1)");
  EXPECT_THAT(CloseUps(), IsEmpty());
  EXPECT_FALSE(Object("gzz_shadestudy_stashinwall").Exists());
  EXPECT_FALSE(Object("spr_shadestudy_zz_stashinwall_heandle").Exists());
}

}  // namespace
}  // namespace casebook
