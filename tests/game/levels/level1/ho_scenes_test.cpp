// The searches of chapter 1 that list their tasks or show them in a strip.
#include "game/levels/level1/level1_test.h"
#include "game/levels/scene_test.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::ElementsAre;

// Plays single stretches of the chapter's searches through short scripts, then looks at the
// objects and at the record of progress. StartScene sets the key before it starts the game, and an
// @ in a name stands for that key. Do runs steps that have to succeed, Try a step that may be
// refused, and Restart shows what the save alone brings back. The tests of the file that lies in
// the inventory build on the same helpers but open it from a room.
class SearchTest : public SceneTestOn<Level1Test> {
 protected:
  void StartScene(const std::string& scene_key) {
    key = scene_key;
    StartAt("opn_" + key, "ho_" + key);
  }
};

// Two finds 0.15 s apart must leave the six things still listed in slots 120 apart: -245, -125, -5
// and on to 355. The second pass makes the same checks after a restart, so the strip rebuilt from
// the save has to match the one left by play.
TEST_F(SearchTest, QuickFindsLeaveTheStripInItsSlots) {
  StartScene("royalstash");
  Do("click spr_@_bird \n wait 0.15 \n click spr_@_crown \n wait 2");
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_THAT(Slots({"cup", "heart", "mirror", "moon", "music_key", "pearl"}),
                ElementsAre(-245, -125, -5, 115, 235, 355));
    EXPECT_TRUE(It("spr_@_music_key").Input());
    // The sun is still to be found but takes no press yet, while the music key, which has its
    // slot, does.
    EXPECT_FALSE(It("spr_@_sun").Input());
    EXPECT_FALSE(It("spr_@_bird").Exists());
    Restart();
  }
}

// Three ways of closing the amulet are tried: the hint button, leaving the room, and finding the
// stone in it. The press on the moon after the first and on the crown after the second fail if the
// scene beneath is still shut off.
TEST_F(SearchTest, AContainerGivesTheSceneBackHoweverItCloses) {
  StartScene("royalstash");
  // The moon comes into its slot while the amulet is open.
  Do("click spr_@_bird \n click spr_@_amulet \n wait 1.5");
  EXPECT_FALSE(It("spr_@_crown").Input());
  EXPECT_FALSE(It("spr_@_moon").Input());

  Do("click obj_int_button_hint \n expect spr_@_back_big.alpha 0 \n click spr_@_moon");

  Do("click spr_@_amulet \n wait 0.5");
  Goto("rm_chambers");
  EXPECT_TRUE(Object("obj_int_taskpanel").Visible());
  Goto("ho_royalstash");
  EXPECT_EQ(It("spr_@_back_big").Alpha(), 0);
  Do("click spr_@_crown");

  // What it holds is found out of turn, and it stays shut.
  Do("click spr_@_amulet \n click spr_@_stone \n wait 2");
  EXPECT_FALSE(It("spr_@_amulet").Input());
  Goto("rm_chambers");
  Goto("ho_royalstash");
  EXPECT_FALSE(It("spr_@_amulet").Input());
}

TEST_F(SearchTest, ALastFindInAContainerKeepsThePlayerForTheReward) {
  StartScene("royalstash");
  // The amulet comes before the stone, since the stone lies in it.
  for (const std::string thing : {"bird", "crown", "cup", "braslet", "heart", "mirror", "moon", "music_key", "chain",
                                  "pearl", "amulet", "stone", "sun", "vase", "animal", "sword"}) {
    Do("click spr_@_" + thing);
  }
  Wait(0.5);
  // Half a second after the last find the way out must be refused, or the player could leave
  // before the reward.
  EXPECT_FALSE(Try(Named("now click grm_@_chambers")));

  // Quitting at that moment loses nothing: the load leads to the chambers with the photo in hand
  // and the way to the search gone.
  Restart();
  Do("expect room rm_chambers \n expect has crumpledphoto \n expect gho_chambers_@.exists 0");
}

TEST_F(SearchTest, TheKittyMarksItsButterflyAgainWhenItShuts) {
  StartScene("blackislandmysteries");
  // The first pass shuts the kitty with the hint button, the second by a restart while it is open.
  for (const bool by_restart : {false, true}) {
    Do("click spr_@_kitty \n wait 0.5");
    EXPECT_TRUE(Record().unmark.at("butterfly").done);
    EXPECT_FALSE(It("spr_@_pippete").Input());
    by_restart ? Restart() : Do("click obj_int_button_hint \n wait 0.5");
    EXPECT_FALSE(Record().unmark.at("butterfly").done);
    EXPECT_TRUE(It("spr_@_pippete").Input());
  }
}

TEST_F(SearchTest, AToolWorksOnlyOnItsOwnPlace) {
  StartScene("blackislandmysteries");
  Do("click obj_@_use_tweezers \n drag spr_@_pippete obj_@_use_tweezers \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre(Named("bbt_@_use_tweezers"), testing::StartsWith("bbt_wrongapply")));
  // A refused tool goes back to its layer, and the keypad stays shut.
  EXPECT_EQ(It("spr_@_pippete").Parent(), Named("obj_@_layers"));
  EXPECT_FALSE(It("obj_@_clk_x").Input());

  Do("drag spr_@_pippete obj_@_use_pippete \n wait 1");
  // The line about the wrong place goes as the tool finds its own.
  const host::Object bar = Object("int_blackbartext_impl");
  EXPECT_FALSE(bar.Alpha() > 0 && Object("txt_int_blackbartext").TextId().starts_with("bbt_wrongapply"));
  Restart();
  EXPECT_FALSE(It("spr_@_pippete").Exists());
  Do("click spr_@_password \n click obj_@_clk_x");
}

TEST_F(SearchTest, TheLampNeedsKeypadAndCounterEvenAcrossRestarts) {
  StartScene("blackislandmysteries");
  Do("drag spr_@_pippete obj_@_use_pippete \n click obj_@_clk_x \n click obj_@_clk_d \n click obj_@_clk_x");
  // The third key was wrong, so the count is back at 0 and the code has to be entered from its
  // first key.
  Do("expect state progress.std.win_@.count_pass 0");
  Do("click obj_@_clk_x \n click obj_@_clk_d \n click obj_@_clk_c");
  // After three right keys the hint hangs on the fourth.
  EXPECT_EQ(It("obj_@_hint_pass").Parent(), Named("obj_@_clk_a"));

  // Each time before the last press has had its effect.
  Do("click obj_@_clk_a");
  Restart();
  Do("click spr_@_candle1 \n click obj_@_clk_minus \n click obj_@_clk_plus");
  // One press on plus after the minus is not enough for the lamp; the second one, below, is.
  EXPECT_EQ(It("anm_@_orange_button").Alpha(), 1);
  EXPECT_FALSE(It("spr_@_green_light").Input());
  Do("click obj_@_clk_plus");
  Restart();
  EXPECT_FALSE(It("anm_@_red_button").Exists());
  EXPECT_FALSE(It("spr_@_fire2").Exists());
  Do("click spr_@_number_3 \n click spr_@_green_light \n click spr_@_candle2");
}

// This search opens from an inventory item and not as a scene of its own, so OpenFile sets the key
// itself and starts in the chambers.
class JamesFileTest : public SearchTest {
 protected:
  void OpenFile() {
    key = "jamesinfo";
    StartAt("clk_jamesinfo_1", "rm_chambers");
    Do("click inv_@ \n wait 1");
  }
};

TEST_F(JamesFileTest, NothingIsFoundInTheShutFolder) {
  OpenFile();
  // Input is forced on so that the press reaches the thing in the shut folder; even then it must
  // neither count as a find nor start the search.
  It("spr_@_butterly").SetInput(true);
  Do("click spr_@_butterly");
  EXPECT_TRUE(Record().found.empty());
  EXPECT_FALSE(Record().start);
  Do("click obj_deploy_inv_@_clk_@_1 \n click spr_@_butterly");
  EXPECT_EQ(Record().found.size(), 1u);
}

TEST_F(JamesFileTest, QuickFindsTurnThePageAndARestartKeepsIt) {
  OpenFile();
  Do("click obj_deploy_inv_@_clk_@_1 \n drag spr_@_elephant obj_deploy_inv_@_use_elephant");
  Do("click spr_@_mark \n click spr_@_bird \n click spr_@_butterly \n wait 2");
  // Three things are left on this page, and their slots lie 200 apart: -245, -45, 155.
  EXPECT_THAT(Slots({"symbol", "xy", "feather"}), ElementsAre(-245, -45, 155));

  Do("click spr_@_xy \n click spr_@_feather");
  Restart();
  Do("click inv_@ \n wait 1.5");
  EXPECT_THAT(Slots({"symbol"}), ElementsAre(-245));
  EXPECT_EQ(It("spr_@_taskpanel_sign").Alpha(), 0);
  EXPECT_FALSE(It("spr_@_sign").Input());
  EXPECT_FALSE(It("spr_@_pencil").Input());
  // The newspaper on the left side shows that the page is still turned after the load.
  EXPECT_EQ(It("anm_deploy_inv_@_newspaper").Parent(), Named("obj_deploy_inv_@_left"));

  // Closing it gives the panel its lines back, and the search goes on where it was.
  Do("click spr_@_symbol \n click spr_int_deploy_inv_close \n expect obj_int_taskpanel.visible 1");
  Do("click inv_@ \n drag spr_@_pencil obj_deploy_inv_@_use_pencil \n click spr_@_crossesnules");
}

}  // namespace
}  // namespace casebook
