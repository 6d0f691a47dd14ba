#include "game/rules/hints.h"

#include "game/fixture/game_test.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/agents.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintsTest : public GameTest {
 protected:
  void SetUp() override {
    AddAsset("assets/strings/hints_test.xml", R"(<strings><s id="pop_garden">Garden</s></strings>)");
  }

  // A step ahead of the fixture's own.
  void AddStep(const std::string& event, const HintEntry& entry) {
    AddEvents({event});
    OnInit([=](Hub& cmn) { cmn.hints.Set(event, entry); });
  }

  // Presses the button once it is charged, and tells whether that used the charge up.
  bool PressHint() {
    Wait(cmn().interface.ButtonHintGetTime() > 0 ? 30 : 1);
    Take(Kind::Sound);
    Play("click obj_int_button_hint_button");
    return cmn().interface.ButtonHintGetTime() > 0;
  }

  bool Glows(const std::string& target) {
    const host::Object effect = Object("obj_hint_" + target);
    if (!effect.Exists()) return false;
    EXPECT_NEAR(effect.StagePosition().x, Object(target).StagePosition().x, 1) << target;
    EXPECT_NEAR(effect.StagePosition().y, Object(target).StagePosition().y, 1) << target;
    return true;
  }
};

TEST_F(HintsTest, FollowTheStoryFromStepToStep) {
  Start();
  EXPECT_EQ(cmn().hints.Next()->event, "get_key");
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("spr_hall_key"));
  Wait(2.7);
  EXPECT_TRUE(Glows("spr_hall_key"));
  Wait(0.3);
  EXPECT_FALSE(Glows("spr_hall_key"));

  Play("click spr_hall_key");
  EXPECT_FALSE(PressHint()) << "showing the way is free";
  EXPECT_TRUE(Glows("gzz_hall_desk"));
  Play("click gzz_hall_desk");
  EXPECT_FALSE(Glows("gzz_hall_desk"));
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("spr_desk_box"));
  EXPECT_EQ(cmn().hints.ShownTarget("zz_desk"), "spr_desk_box");

  Play("click spr_desk_box");
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("obj_int_frame_subroom_button_zz_desk"));
  Play("click obj_int_frame_subroom_button_zz_desk");
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("inv_key"));
  EXPECT_TRUE(Glows("obj_hall_door"));
  EXPECT_THAT(Take(Kind::Sound), ElementsAre("assets/audio/aud_clk_hint"));

  Play("use inv_key obj_hall_door");
  EXPECT_FALSE(cmn().hints.Next());
  EXPECT_FALSE(PressHint());
}

// A player who carries an item and presses the hint button is asking for a hint: the item goes back to the bar without
// a word about a wrong use, and the hint shows the next step. Carried on the pointer or dragged there, it is the same.
TEST_F(HintsTest, TakeAPressOnTheButtonWhileAnItemIsCarried) {
  Start();
  Play("click spr_hall_key \n expect has inv_key \n wait 1");
  for (const char* carry :
       {"click inv_key \n click obj_int_button_hint_button", "use inv_key obj_int_button_hint_button"}) {
    Take(Kind::Narration);
    Play(std::string(carry) + "\n wait 1.5");
    EXPECT_TRUE(engine().pointer.Dragged().empty()) << carry;
    EXPECT_THAT(Take(Kind::Narration), IsEmpty()) << carry;
    EXPECT_TRUE(Glows("gzz_hall_desk")) << carry;
    Wait(3);
  }
  Play("use inv_key obj_hall_door \n expect done use_key");  // Back in the bar, and of use where it belongs.
}

// A press is answered by a tap, press and release in one frame, as by a click: with the step, or with why not.
TEST_F(HintsTest, AnswerATapOnTheButton) {
  Start();
  Play("wait 1 \n tap obj_int_button_hint_button");
  EXPECT_TRUE(Glows("spr_hall_key"));
  EXPECT_GT(cmn().interface.ButtonHintGetTime(), 0);
  Play("tap obj_int_button_hint_button");
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "hnt_not_ready");
}

// A step of which nothing can be lit from where the player stands is told, and costs no charge: a press never passes
// in silence, nor spends the charge on nothing. The line on the bar, a refusal say, goes as the hint comes.
TEST_F(HintsTest, AnswerAPressThatHasNothingToShow) {
  Start();
  cmn().narration.WrongApply();
  Object("spr_hall_key").Delete();  // As if a fault had taken the step's thing away.
  Play("wait 1 \n tap obj_int_button_hint_button \n expect int_blackbartext_impl.alpha 0");
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "hnt_nothing_here");
  EXPECT_EQ(cmn().interface.ButtonHintGetTime(), 0);
  EXPECT_EQ(cmn().hints.UnshownSteps(), 1);
}

TEST_F(HintsTest, AreNotSpentOnARoomThatIsBeingLeft) {
  Start();
  Play("click grm_hall_garden \n now click obj_int_button_hint_button");
  EXPECT_EQ(cmn().interface.ButtonHintGetTime(), 0);
}

TEST_F(HintsTest, LeadThroughAnInnerCloseUp) {
  AddStep("clk_tin", {.type = HintType::Click,
                      .use_place = "gzz_drawer_tin",
                      .room = "rm_hall",
                      .zz = "zz_desk",
                      .zz_gate = "gzz_hall_desk",
                      .subzz = "zz_drawer",
                      .subzz_gate = "gzz_desk_drawer"});
  Start();
  Play("click gzz_hall_desk");
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("gzz_desk_drawer"));
  EXPECT_FALSE(PressHint());
  EXPECT_THAT(Take(Kind::Sound), ElementsAre("assets/levels/common/audio/aud_hint_sfx")) << "it glows already";

  Play("click gzz_desk_drawer \n wait 1 \n click gzz_drawer_tin");
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("obj_int_frame_subroom_button_zz_tin"));
  Play("click obj_int_frame_subroom_button_zz_tin");
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("gzz_drawer_tin"));
}

TEST_F(HintsTest, LeadIntoAnItem) {
  AddEvents({"get_box"});
  AddStep("clk_lid", {.type = HintType::Click,
                      .use_place = "spr_deploy_inv_box_lid",
                      .room = ITEM_VIEW_ROOM,
                      .zz = "deploy_inv_box",
                      .zz_gate = "inv_box"});
  Start();
  Play("click gzz_hall_desk \n click spr_desk_box \n wait 2");
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("inv_box"));
  EXPECT_THAT(cmn().interface.InventoryItems(), ElementsAre("inv_box"));

  Play("click inv_box");
  EXPECT_FALSE(Glows("inv_box"));
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("spr_deploy_inv_box_lid"));
}

TEST_F(HintsTest, OfferTheWayToAnotherRoomOnce) {
  AddStep("clk_path", {.type = HintType::Click, .use_place = "grm_garden_hall", .room = "rm_garden"});
  Start();
  Play("click gzz_hall_desk");
  EXPECT_FALSE(PressHint());
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(PressHint());
  EXPECT_THAT(Take(Kind::Sound), IsEmpty());

  Play("click obj_int_dialog_hint_teleport \n expect room rm_garden");
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("grm_garden_hall"));
}

// The offer does not hold the player: one who walks there by the room's own way, or anywhere else, finds it gone, and
// the next press shows the step in the room reached.
TEST_F(HintsTest, TheWayToAnotherRoomIsOfferedNoMoreOnceThePlayerWalksThere) {
  AddStep("clk_path", {.type = HintType::Click, .use_place = "grm_garden_hall", .room = "rm_garden"});
  Start();
  EXPECT_FALSE(PressHint());
  ASSERT_TRUE(cmn().hints.IsTeleportOffered());
  Goto("rm_garden");
  Wait(1);
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());
  EXPECT_FALSE(Object("obj_int_dialog_hint_root").Visible() && Object("obj_int_dialog_hint_root").Alpha() > 0);
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("grm_garden_hall"));
}

// The offer closes the close-ups, but the room stays open to presses: a close-up opened meanwhile closes as the player
// travels, or it would stand over the other room, and what it shows be left open in this one.
TEST_F(HintsTest, TheWayToAnotherRoomClosesACloseUpOpenedMeanwhile) {
  AddStep("clk_path", {.type = HintType::Click, .use_place = "grm_garden_hall", .room = "rm_garden"});
  Start();
  EXPECT_FALSE(PressHint());
  Play("click gzz_hall_desk \n wait 1 \n click obj_int_dialog_hint_teleport \n expect room rm_garden \n wait 1");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(Object("zz_desk").Visible() && Object("zz_desk").Alpha() > 0);
}

// While a room is being left the button takes no press: a hint for that room would offer the way to another room,
// and that second switch would cut off the opening of the room being entered, with its lock held for good.
TEST_F(HintsTest, TakeNoPressWhileARoomIsBeingLeft) {
  AddStep("clk_path", {.type = HintType::Click, .use_place = "grm_garden_hall", .room = "rm_garden"});
  Start();
  Wait(30);
  Play("click gmg_hall_safe \n now click obj_int_button_hint_button");
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());
  EXPECT_EQ(cmn().interface.ButtonHintGetTime(), 0);

  Play("expect room mg_safe \n click grm_safe_hall \n expect room rm_hall");
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());
  EXPECT_FALSE(PressHint());  // Once in a room, the press is taken.
  EXPECT_TRUE(cmn().hints.IsTeleportOffered());
}

TEST_F(HintsTest, LeadToADetectiveThroughThePortraitButton) {
  AddStep("see_switch", {.type = HintType::Click,
                         .use_place = "obj_portrait_james",
                         .room = "rm_hall",
                         .zz = "int_portrait",
                         .zz_gate = "obj_int_button_portrait"});
  Start();
  cmn().agents.SetPortrait(2);
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("obj_int_button_portrait"));

  cmn().interface.PortraitShow();
  Wait(2);
  cmn().hints.ButtonHint_Click(true);
  EXPECT_TRUE(Glows("obj_portrait_james"));
  EXPECT_EQ(cmn().interface.ButtonHintGetTime(), 0);
}

TEST_F(HintsTest, ShowAStepOfAMinigameInThatMinigame) {
  AddRoom("mg_trap", R"(<area name="obj_trap_lever" at="400 300" size="80 80"/>)");
  AddStep("clk_lever", {.type = HintType::Click,
                        .use_place = "obj_trap_lever",
                        .room = "rm_hall",
                        .zz = "mg_trap",
                        .zz_gate = "gmg_hall_safe"});
  Start();
  EXPECT_FALSE(PressHint());
  EXPECT_TRUE(Glows("gmg_hall_safe"));
  Goto("mg_trap");
  EXPECT_FALSE(Glows("gmg_hall_safe"));
  EXPECT_TRUE(PressHint());
  EXPECT_EQ(Object("obj_hint_obj_trap_lever").Parent(), "mg_trap");
}

TEST_F(HintsTest, ShowThePlaceOfAPuzzleThatIsStillToWin) {
  AddStep("win_door", {.type = HintType::Win, .use_place = "obj_hall_door", .room = "rm_hall"});
  Start();
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("obj_hall_door"));
}

TEST_F(HintsTest, AskTheTaskPanelInAHiddenObjectScene) {
  Start();
  Play("click gho_hall_attic \n expect room ho_attic");
  EXPECT_TRUE(PressHint());
  EXPECT_FALSE(cmn().hints.IsTeleportOffered());
  EXPECT_TRUE(cmn().progress.Record("win_attic").hint_clk);

  Play("click obj_int_button_hint_button");
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "hnt_not_ready");
}

TEST_F(HintsTest, CostTheSecretHuntItsBadge) {
  AddStep("get_mask_secret", {.type = HintType::GetSecret, .get_obj = "spr_hall_key", .room = "rm_hall"});
  Start("secretroom");
  EXPECT_TRUE(PressHint());
  EXPECT_TRUE(Glows("spr_hall_key"));
  EXPECT_FALSE(ox_global().secret.achiev_temp.no_hint);
}

}  // namespace
}  // namespace casebook
