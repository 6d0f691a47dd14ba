// The back street, stretch by stretch as the walkthrough plays it, with what the drugstore would give handed over, and
// the end of the story.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level3/level3_test.h"
#include "game/rules/hints.h"

namespace casebook {
namespace {

constexpr auto BACKSTREET = "rm_backstreet";
constexpr auto SQUARE = "rm_raincliffsquare";

class BackStreetTest : public Level3Test {
 protected:
  // The room and its close-ups; the morphing object blinks.
  static Scenery BackStreet() {
    return {.roots = {BACKSTREET, "zz_villains", "zz_kiosk", "zz_entrancehall", "zz_entrancehall_2"},
            .blinking = {"obj_backstreet_morph"}};
  }
  auto CloseUps() { return cmn().subroom.list_zz(); }
};

// Each stretch, played from the save that the chapter's order leads to, with what the drugstore gives in the bar; a
// relaunch then shows the street and its close-ups as play left them. The arrest's stretch ends in the real menu, and
// is played with the whole chapter.
TEST_F(BackStreetTest, EachStretchPlaysAndTheStreetComesBackAsItWasLeft) {
  struct Case {
    std::string stretch, first;
  };
  for (const Case& each : std::vector<Case>{
           {"arrival", "opn_backstreet"},
           {"oldkey", "use_oldkey"},
           {"rose", "use_rosefigurine"},
       }) {
    SCOPED_TRACE(each.stretch);
    StartAt(each.first, SQUARE);
    PlayStretch("backstreet_" + each.stretch);
    ExpectTheSameAfterARelaunch(BackStreet(), [this] {
      Play("wait 1");
      if (cmn().room.GetCurrentRoom() == SQUARE) Play("click grm_raincliffsquare_backstreet");
      Play("expect room rm_backstreet \n wait 2");
    });
    Play("click grm_backstreet_raincliffsquare \n expect room rm_raincliffsquare");
  }
}

// The hint leads to the round cap's rose and letter through both gates: the hall's in the room, the cap's in the hall.
TEST_F(BackStreetTest, TheHintReachesTheRoundCapThroughTheHall) {
  StartAt("use_rosefigurine", BACKSTREET);
  for (const char* event : {"use_rosefigurine", "get_lettera"}) {
    SCOPED_TRACE(event);
    const HintEntry* hint = cmn().hints.Find(event);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->room, BACKSTREET);
    EXPECT_EQ(hint->zz, "zz_entrancehall");
    EXPECT_EQ(hint->zz_gate, "gzz_backstreet_entrancehall");
    EXPECT_EQ(hint->subzz, "zz_entrancehall_2");
    EXPECT_EQ(hint->subzz_gate, "gzz_entrancehall_entrancehall_2");
  }
  EXPECT_EQ(cmn().hints.Find("get_lettera")->get_obj, "spr_entrancehall_lettera");
  EXPECT_EQ(cmn().hints.Find("use_rosefigurine")->use_place, "obj_entrancehall_use_rosefigurine");
}

// The doodle is read in the villains' close-up; leaving the close-up with it open puts it away at once, so that it
// refuses no drop in the street.
TEST_F(BackStreetTest, TheDoodleShutsWithTheVillainsCloseUp) {
  StartAt("get_caduceus1", BACKSTREET);
  Play("click gzz_backstreet_villains \n wait 1 \n click spr_villains_doodle \n wait 1");
  EXPECT_GT(Object("spr_villains_doodle_big").Alpha(), 0);
  Play("click obj_int_frame_subroom_button_zz_villains \n wait 1");
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
  EXPECT_EQ(Object("spr_villains_doodle_big").Alpha(), 0);
  EXPECT_FALSE(Object("spr_villains_doodle_big").Input());
}

// The cuffs make the arrest, the close-up closes, the outro plays once it has closed, and the credits find the story
// told: the story is won, and the game is back in the main menu.
TEST_F(BackStreetTest, TheArrestEndsTheStoryInTheCredits) {
  StartAt("use_policebadge", BACKSTREET);
  Play(R"(use inv_policebadge gzz_backstreet_kiosk
          wait 1
          click obj_kiosk_clk_papers
          expect txt_int_blackbartext.text_id bbt_kiosk_clk_papers
          use inv_policebadge obj_kiosk_use_policebadge
          click spr_kiosk_handmadecuffs
          use inv_handmadecuffs gzz_backstreet_villains
          wait 1
          use inv_handmadecuffs obj_villains_use_handmadecuffs
          expect done use_handmadecuffs)");
  // The film waits for the close-up to have closed.
  EXPECT_TRUE(cmn().subroom.IsAnim());
  EXPECT_FALSE(Object("vid_backstreet_outro").Playing());
  Play("wait 0.6");
  EXPECT_FALSE(cmn().subroom.IsAnim());
  EXPECT_THAT(CloseUps(), testing::IsEmpty());
  EXPECT_TRUE(Object("vid_backstreet_outro").Playing());
  Play(R"(expect done see_backstreet_outro
          expect room rm_credits
          expect state progress.std.common.gamewin true
          expect state progress.std.common.gamestart false
          click obj_credits_btn_quit
          expect room rm_menu)");
}

// A game closed between the arrest and the end of the film comes back to the street after the arrest, and the film
// plays again as the street opens; once it has been seen, the next launch rolls the credits, and not the film.
TEST_F(BackStreetTest, AnOutroCutShortPlaysAgainAndOnlyThen) {
  StartAt("see_backstreet_outro", BACKSTREET);
  Play("wait 1");
  EXPECT_TRUE(Object("vid_backstreet_outro").Playing());
  for (const char* gone : {"gzz_backstreet_villains", "gzz_backstreet_kiosk", "gzz_backstreet_entrancehall",
                           "anm_backstreet_forehand_gun", "anm_backstreet_backhand_gun"}) {
    EXPECT_FALSE(Object(gone).Exists()) << gone;
  }
  EXPECT_EQ(Object("anm_backstreet_forehand_cuff").Alpha(), 1);
  EXPECT_EQ(Object("anm_backstreet_backhand_cuff").Alpha(), 1);
  Play("click obj_int_dialog_video_skip \n expect room rm_credits");

  StartAt("get_collect_morph_item_16", BACKSTREET);
  Play("wait 10");
  EXPECT_FALSE(Object("vid_backstreet_outro").Playing());
  Play("expect room rm_credits");
}

// The film leads to the credits, which win the story: a game closed as the street fades into them rolls them at the
// next launch, where it would have gone on in a story with nothing left to do.
TEST_F(BackStreetTest, AGameClosedOnTheWayToTheCreditsRollsThemAtTheNextLaunch) {
  StartAt("see_backstreet_outro", BACKSTREET);
  Play("wait 1 \n click obj_int_dialog_video_skip \n expect done see_backstreet_outro \n wait 0.1");
  ASSERT_NE(cmn().room.GetCurrentRoom(), "rm_credits");
  Restart();
  Play(R"(expect room rm_credits
          expect state progress.std.common.gamewin true
          expect state progress.std.common.gamestart false
          click obj_credits_btn_quit
          expect room rm_menu)");
}

}  // namespace
}  // namespace casebook
