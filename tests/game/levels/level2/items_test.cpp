// Chapter 2's items that open: what they take in which order, what they glow for in the bar, and what a load shows.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "game/hud/mod_interface.h"
#include "game/levels/insets.h"
#include "game/levels/level2/level2_test.h"
#include "game/rules/cursors.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/hints.h"
#include "game/rules/narration.h"
#include "host/assets.h"
#include "host/draw_list.h"
#include "host/pointer.h"

namespace casebook {
namespace {

class ItemsTest : public Level2Test {
 protected:
  bool Glows(const std::string& bar_item) { return Object("anm_" + bar_item + "_plus_light").Active(); }
  void Open(const std::string& bar_item) { Play("click inv_" + bar_item + " \n wait 1"); }
  void Close() { Play("click spr_int_deploy_inv_close \n wait 1"); }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Std].events[event].done; }
};

TEST_F(ItemsTest, TheListTakesItsThingsInAnyOrderAndGlowsWhileOneWaits) {
  StartAt("use_runestones", "rm_study2");
  EXPECT_TRUE(Glows("list"));  // Three things are in the bar, none is laid.
  Open("list");
  Play("use inv_ancientcandles obj_deploy_inv_list_use_ancientcandles \n expect done use_ancientcandles");
  EXPECT_TRUE(Glows("list"));
  EXPECT_FALSE(Object("obj_deploy_inv_list_listandritualstuff").Input());
  EXPECT_EQ(Object("txt_deploy_inv_list_complete").Alpha(), 0);

  Restart();
  Open("list");
  EXPECT_EQ(Object("spr_deploy_inv_list_candles").Alpha(), 1);
  EXPECT_EQ(Object("spr_list_candles").Alpha(), 1);
  EXPECT_FALSE(Object("obj_deploy_inv_list_use_ancientcandles").Exists());
  EXPECT_TRUE(Object("obj_deploy_inv_list_use_runestones").Exists());
  Play(R"(use inv_runestones obj_deploy_inv_list_use_runestones
          use inv_losttimeclock obj_deploy_inv_list_use_losttimeclock
          expect done use_losttimeclock)");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/audio/level2/sfx/aud_see_runes"));
  EXPECT_TRUE(Glows("list"));  // The whole waits to be taken.
  EXPECT_EQ(Object("txt_deploy_inv_list_complete").Alpha(), 1) << "the list says that it is to be taken";
  Restart();
  Open("list");
  EXPECT_EQ(Object("txt_deploy_inv_list_complete").Alpha(), 1) << "and says so again after a load";
  Play(
      "click obj_deploy_inv_list_listandritualstuff \n expect has inv_listandritualstuff \n expect not has inv_list \n "
      "wait 1");
  EXPECT_TRUE(cmn().interface.GetCurrentInv().empty());
}

// A tick says that the list may be pressed again: the close button right after the last one closes it. The finished
// list shows that it is to be taken up, and the hint, asked in the room, leads to it.
TEST_F(ItemsTest, TheFinishedListAnswersAtItsLastTickAndShowsThatItIsToBeTaken) {
  StartAt("use_runestones", "rm_study2");
  Open("list");
  Play(R"(use inv_runestones obj_deploy_inv_list_use_runestones
          use inv_ancientcandles obj_deploy_inv_list_use_ancientcandles
          use inv_losttimeclock obj_deploy_inv_list_use_losttimeclock
          expect spr_deploy_inv_list_tick_losttimeclock.alpha 1
          now move obj_deploy_inv_list_listandritualstuff
          wait 0.1)");
  EXPECT_THAT(engine().pointer.CursorNumber(), testing::AnyOf(CURSOR_GET, CURSOR_GET_W));
  EXPECT_TRUE(Object("gfx_deploy_inv_list_listandritualstuff").Active());
  Play("now click spr_int_deploy_inv_close \n wait 1");
  EXPECT_TRUE(cmn().interface.GetCurrentInv().empty());

  Take(Kind::Narration);
  Play("click obj_int_button_hint \n wait 0.5");
  EXPECT_TRUE(Object("obj_hint_inv_list").Exists()) << "the hint leads to the list in the bar";
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_hint_get_listandritualstuff")) << "and says what then";
  Play("click inv_list \n wait 1 \n click obj_int_button_hint \n wait 0.5");
  EXPECT_EQ(cmn().hints.ShownTarget(ITEM_VIEW_ROOM), "obj_deploy_inv_list_listandritualstuff");
}

// The finished list's line keeps within its page, and the page and its line keep above the item's name, which comes up
// in the panel's margin as the list is opened from the bar. No name of a thing runs into its tick.
TEST_F(ItemsTest, TheListsLinesKeepToItsPageAndClearOfItsName) {
  StartAt("get_listandritualstuff", "rm_study2");
  Play("move inv_list \n wait 2.5 \n click inv_list \n wait 1");
  ASSERT_EQ(Object("txt_deploy_inv_list_complete").Alpha(), 1);
  struct Box {
    double left, top, right, bottom;
  };
  const auto box = [this](const std::string& name) {
    const host::Object object = Object(name);
    const host::Vec2 middle = object.PositionIn("deploy_inv_list");
    const host::Vec2 half{object.DrawnSize().x * object.Scale().x / 2, object.DrawnSize().y * object.Scale().y / 2};
    return Box{middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
  };
  const Box page = box("spr_deploy_inv_list_page");
  const Box line = box("txt_deploy_inv_list_complete");
  constexpr double MARGIN = 20;  // The page's edge and the rule drawn inside it.
  EXPECT_GE(line.left, page.left + MARGIN);
  EXPECT_LE(line.right, page.right - MARGIN);
  EXPECT_LE(line.bottom, page.bottom - MARGIN);
  for (const char* thing : {"runestones", "ancientcandles", "losttimeclock"}) {
    const Box name = box(std::string("txt_deploy_inv_list_") + thing);
    const Box tick = box(std::string("spr_deploy_inv_list_tick_") + thing);
    EXPECT_LE(name.right, tick.left) << thing;
    EXPECT_LE(tick.right, page.right - MARGIN) << thing;
  }

  const host::Object label = Object("obj_int_popup_impl");
  ASSERT_GT(label.Alpha(), 0) << "the name is up";
  const double label_top = label.PositionIn("deploy_inv_list").y - label.DrawnSize().y / 2;
  EXPECT_LE(page.bottom, label_top);
}

// A thing for the list, put down on the list in the bar, opens the list, where it is then laid.
TEST_F(ItemsTest, AThingPutDownOnAnItemThatOpensOpensIt) {
  StartAt("use_runestones", "rm_study2");
  Play("drag inv_runestones inv_list \n wait 1");
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_list");
  EXPECT_FALSE(Done("use_runestones"));
  Play("drag inv_ancientcandles inv_list \n wait 1");
  EXPECT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_list") << "and an open list stays open";
  Play("use inv_runestones obj_deploy_inv_list_use_runestones \n expect done use_runestones");
}

TEST_F(ItemsTest, APlaceOfTheListAnswersAPressUntilItsThingLiesThere) {
  StartAt("use_runestones", "rm_study2");
  Open("list");
  Take(Kind::Narration);
  Play("click obj_deploy_inv_list_use_runestones");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_deploy_inv_list_use_runestones"));
  EXPECT_FALSE(Done("use_runestones"));
  Close();
  // Nothing is laid on a list that is not open, even where its place was.
  Play("use inv_runestones 512,250");
  EXPECT_FALSE(Done("use_runestones"));
}

// What an item's view says goes as it closes, and a line from before it as it opens: neither stands over what comes
// next, as another item's view or the Options.
TEST_F(ItemsTest, ALineOfAnItemsViewGoesWithIt) {
  StartAt("use_businesscard", "rm_study2");
  const auto said = [this] { return Object("int_blackbartext_impl").Alpha() > 0; };
  Open("device_lvl2");
  Play("click obj_deploy_inv_device_lvl2_stuck \n wait 1");
  ASSERT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_deploy_inv_device_lvl2_stuck");
  ASSERT_TRUE(said());
  Close();
  EXPECT_FALSE(said());

  cmn().narration.ShowBbt("bbt_study2_after_dlg_rizuzad_3");
  Wait(1);
  ASSERT_TRUE(said());
  Open("device_lvl2");
  EXPECT_FALSE(said());
}

TEST_F(ItemsTest, TheDeviceTakesTheCardAndKeepsItsDiscsAndTargetsThroughALoad) {
  StartAt("use_businesscard", "rm_study2");
  Hand("inv_businesscard");
  Open("device_lvl2");
  EXPECT_FALSE(Object("obj_deploy_inv_device_lvl2_areas").Input());
  Play("use inv_businesscard obj_deploy_inv_device_lvl2_use_businesscard \n expect done use_businesscard");
  Play("expect obj_int_button_skip_impl.shown true \n expect obj_int_button_info.shown true");
  EXPECT_EQ(Object("obj_deploy_inv_device_lvl2_cardzoom").Position(), host::Vec2{});
  EXPECT_EQ(Object("obj_deploy_inv_device_lvl2_tip").Alpha(), 1);

  // 2, 2, 1, 3 turned to 1, 1, 1, 1: the first target.
  for (const int disc : {1, 1, 2, 2, 4}) Play("click obj_deploy_inv_device_lvl2_area_" + std::to_string(disc));
  Play("expect spr_deploy_inv_device_lvl2_light_1.alpha 0");
  EXPECT_EQ(Object("anm_deploy_inv_device_lvl2_win_figure_1").Alpha(), 1);
  // Disc 2 from its third position back to its first turns on, not back.
  Play("click obj_deploy_inv_device_lvl2_area_2 \n click obj_deploy_inv_device_lvl2_area_2 \n wait 1");
  Play("click obj_deploy_inv_device_lvl2_area_2 \n wait 0.2");
  EXPECT_LT(Object("spr_deploy_inv_device_lvl2_fidget_2").Angle(), 3.71);
  EXPECT_GT(Object("spr_deploy_inv_device_lvl2_fidget_2").Angle(), 3.71 - 6.3);
  Play("wait 1");
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_2").Angle(), -0.48);

  Restart();
  Open("device_lvl2");
  Play("expect obj_int_button_info.shown true");
  EXPECT_TRUE(Object("obj_deploy_inv_device_lvl2_areas").Input());
  EXPECT_EQ(Object("spr_deploy_inv_device_lvl2_light_1").Alpha(), 0);
  EXPECT_EQ(Object("anm_deploy_inv_device_lvl2_win_figure_1").Frame(), 23);  // The last of its 24.
  EXPECT_EQ(Object("spr_deploy_inv_device_lvl2_light_2").Alpha(), 1);
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_1").Angle(), 0);

  // The reset puts the discs back and the first target out again.
  Play("click obj_int_button_reset \n wait 0.5");
  EXPECT_EQ(Object("spr_deploy_inv_device_lvl2_light_1").Alpha(), 1);
  EXPECT_EQ(Object("anm_deploy_inv_device_lvl2_win_figure_1").Alpha(), 0);
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_1").Angle(), 2.07);

  Close();
  Play("expect obj_int_button_hint_button.shown true");
}

// The view says what the device is, its dials answer a press before the card with a line and without turning, and
// once the card is in, the view says what to do, after a load too. What it says lies clear of the label that names
// the device as it is pressed in the bar.
TEST_F(ItemsTest, TheDeviceSaysWhatItIsAndWhatItsDialsWaitFor) {
  StartAt("use_businesscard", "rm_study2");
  Hand("inv_businesscard");

  Open("device_lvl2");
  const std::string caption = "txt_deploy_inv_device_lvl2_stuck";
  Play("now expect " + caption + ".shown true");
  EXPECT_EQ(Object(caption).Alpha(), 1);
  EXPECT_EQ(Object("txt_deploy_inv_device_lvl2_dials").Alpha(), 0);
  cmn().interface.PopupShow("pop_inv_device_lvl2");
  Wait(0.6);
  for (const char* text : {"txt_deploy_inv_device_lvl2_stuck", "txt_deploy_inv_device_lvl2_dials"}) {
    for (const char* label : {"grd_int_popup", "txt_int_popup"}) EXPECT_FALSE(Object(text).Intersects(label)) << text;
  }
  cmn().interface.PopupHide();
  Take(Kind::Narration);
  const host::Vec2 disc = Object("spr_deploy_inv_device_lvl2_fidget_1").StagePosition();
  Play("click " + std::to_string(disc.x) + "," + std::to_string(disc.y) + " \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_deploy_inv_device_lvl2_stuck"));
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_1").Angle(), 2.07);

  Play("use inv_businesscard obj_deploy_inv_device_lvl2_use_businesscard \n expect done use_businesscard");
  for (const bool relaunched : {false, true}) {
    if (relaunched) {
      Restart();
      Open("device_lvl2");
    }
    EXPECT_FALSE(Object(caption).Exists()) << relaunched;
    EXPECT_EQ(Object("txt_deploy_inv_device_lvl2_dials").Alpha(), 1) << relaunched;
  }
  Take(Kind::Narration);
  Play("click obj_deploy_inv_device_lvl2_area_1 \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_1").Angle(), 4.15);
}

// Alone, the device stands in the middle of its view; the card that comes in lies beside it, on the left.
TEST_F(ItemsTest, TheDeviceStandsInTheMiddleUntilTheCardComesBesideIt) {
  StartAt("use_businesscard", "rm_study2");
  Hand("inv_businesscard");
  Open("device_lvl2");
  const auto middle = [this] {
    return (Object("spr_deploy_inv_device_lvl2_fidget_1").StagePosition().x +
            Object("spr_deploy_inv_device_lvl2_fidget_2").StagePosition().x) /
           2;
  };
  EXPECT_NEAR(middle(), Object("deploy_inv_device_lvl2").StagePosition().x, 5);
  Play("use inv_businesscard obj_deploy_inv_device_lvl2_use_businesscard \n expect done use_businesscard");
  const StageBox card(Object("obj_deploy_inv_device_lvl2_tip"));
  const StageBox disc(Object("spr_deploy_inv_device_lvl2_fidget_1"));
  EXPECT_LE(card.right, disc.left);
  EXPECT_GT(middle(), Object("deploy_inv_device_lvl2").StagePosition().x + 50);
  Restart();
  Open("device_lvl2");
  EXPECT_GT(middle(), Object("deploy_inv_device_lvl2").StagePosition().x + 50) << "beside the card after a load too";
}

// The skip wins with the discs where they stand. (Where the win then leads is the hotel's to show.)
TEST_F(ItemsTest, TheDeviceSkippedShowsEveryTargetAndTakesNoMoreTurns) {
  options.config = {{"skip.casual", "2"}};
  StartAt("use_businesscard", "rm_study2");
  Hand("inv_businesscard");
  Open("device_lvl2");
  Play("use inv_businesscard obj_deploy_inv_device_lvl2_use_businesscard \n expect done use_businesscard \n wait 3");
  Play("click obj_int_button_skip_impl \n wait 1");
  EXPECT_FALSE(Object("obj_deploy_inv_device_lvl2_areas").Input());
  EXPECT_TRUE(cmn().interface.IsLocked());
  for (int target = 1; target <= 3; ++target) {
    EXPECT_EQ(Object("spr_deploy_inv_device_lvl2_light_" + std::to_string(target)).Alpha(), 0) << target;
    EXPECT_EQ(Object("anm_deploy_inv_device_lvl2_win_figure_" + std::to_string(target)).Alpha(), 1) << target;
  }
  EXPECT_DOUBLE_EQ(Object("spr_deploy_inv_device_lvl2_fidget_1").Angle(), 2.07);
  EXPECT_FALSE(Done("win_device2"));
}

TEST_F(ItemsTest, TheMouldTakesTheTinThenTheWaterAndAShutMouldWaitsForTheWaterAfterALoad) {
  StartAt("clk_mould_cap", "rm_study2");
  for (const char* item : {"inv_mould", "inv_fierytin", "inv_coldwater"}) Hand(item);
  cmn().deploy.SetInvPlusRGB("mould", true);
  Open("mould");
  Play("use inv_fierytin 512,424");  // Over the closed cap.
  EXPECT_FALSE(Done("use_fierytin"));
  Play("click obj_deploy_inv_mould_clk_cap \n expect done clk_mould_cap");
  EXPECT_TRUE(Glows("mould"));  // The tin is held.
  Play("use inv_coldwater obj_deploy_inv_mould_use_fierytin");
  EXPECT_FALSE(Done("use_coldwater"));
  Play("use inv_fierytin obj_deploy_inv_mould_use_fierytin \n expect done use_fierytin");

  Restart();
  Hand("inv_mould");
  Hand("inv_coldwater");
  EXPECT_EQ(Object("inv_mould").Res(), "assets/levels/level2/inv_deploy/inv_mould/inv/inv_mould3");
  Open("mould");
  EXPECT_TRUE(Object("obj_deploy_inv_mould_use_coldwater").Input());
  EXPECT_EQ(Object("vid_deploy_inv_mould_water").Alpha(), 1);
  EXPECT_TRUE(Object("spr_deploy_inv_mould_keycopy").Visible());
  EXPECT_FALSE(Object("spr_deploy_inv_mould_keycopy").Input());
  Play(R"(use inv_coldwater obj_deploy_inv_mould_use_coldwater
          click spr_deploy_inv_mould_keycopy
          expect has inv_keycopy
          expect not has inv_mould)");
}

// The molten tin poured into the lifted cap's pour hole is poured into the mould, as into its hollow; the cap, lifted
// again once the tin has set, leaves the key's bit in view.
TEST_F(ItemsTest, TheMouldTakesTheTinAtTheCapsPourHoleAndShowsTheWholeKey) {
  StartAt("clk_mould_cap", "rm_study2");
  for (const char* item : {"inv_mould", "inv_fierytin", "inv_coldwater"}) Hand(item);
  Open("mould");
  Play(R"(click obj_deploy_inv_mould_clk_cap
          expect done clk_mould_cap
          wait 1)");
  EXPECT_TRUE(Object("obj_deploy_inv_mould_use_fierytin_hole").Intersects("anm_deploy_inv_mould_mould_close"));
  Play(R"(use inv_fierytin obj_deploy_inv_mould_use_fierytin_hole
          expect done use_fierytin
          use inv_coldwater obj_deploy_inv_mould_use_coldwater
          expect done use_coldwater
          wait 2)");
  // The key lies aslant in the mould, its bit close under the mould's rim: the cap stands clear of the rim.
  const host::Rect cap = Object("anm_deploy_inv_mould_mould_open_2").StageBounds();
  const host::Rect mould = Object("spr_deploy_inv_mould_box").StageBounds();
  EXPECT_GT(mould.y - (cap.y + cap.height), 0) << "the lifted cap hides the key's bit";
}

TEST_F(ItemsTest, TheStickOpensUnderItsOwnNameAndGlowsOnceItsDynamiteWaits) {
  StartAt("clk_dynamite_cup", "rm_study2", {"get_gunpowder"});
  Hand("inv_dynamitestick");
  cmn().deploy.SetInvPlusRGB("dynamitestick", true);
  EXPECT_EQ(cmn().hints.Find("use_gunpowder")->zz_gate, "inv_dynamitestick");
  EXPECT_EQ(cmn().hints.Find("use_gunpowder")->zz, "deploy_inv_stick_lvl2");
  Play("click inv_dynamitestick \n wait 1 \n click obj_deploy_inv_stick_lvl2_clk_cup \n expect done clk_dynamite_cup");
  EXPECT_FALSE(Glows("dynamitestick"));  // No gunpowder yet.
  EXPECT_EQ(Object("inv_dynamitestick").Res(), "assets/levels/level2/inv_deploy/inv_stick_lvl2/inv/inv_stick_lvl_2_2");

  Hand("inv_gunpowder");
  Hand("inv_fuse");
  Play("use inv_fuse obj_deploy_inv_stick_lvl2_use_gunpowder");
  EXPECT_FALSE(Done("use_fuse"));
  Play(R"(use inv_gunpowder obj_deploy_inv_stick_lvl2_use_gunpowder
          use inv_fuse obj_deploy_inv_stick_lvl2_use_fuse
          expect done use_fuse)");
  EXPECT_TRUE(Glows("dynamitestick"));
  Play("click spr_deploy_inv_stick_lvl2_dynamite \n expect has inv_dynamite \n expect not has inv_dynamitestick");
}

TEST_F(ItemsTest, TheCoilLosesItsOldHookBeforeItTakesTheNewOne) {
  StartAt("clk_old_hook", "rm_study2", {"get_hook"});
  Hand("inv_coil");
  Hand("inv_hook");
  cmn().deploy.SetInvPlusRGB("coil", true);
  Open("coil");
  Play("use inv_hook obj_deploy_inv_coil_clk_old_hook");
  EXPECT_FALSE(Done("use_hook"));
  Play("click obj_deploy_inv_coil_clk_old_hook \n expect done clk_old_hook");
  EXPECT_FALSE(Glows("coil"));  // The hook counts as not found yet.
  Play(
      "use inv_hook obj_deploy_inv_coil_use_hook \n click spr_deploy_inv_coil_ropewithhook \n expect has "
      "inv_ropewithhook");
  Play("expect not has inv_coil");
}

// A wooden pattern with one of its two pieces cannot be dragged, and a press on it says that the other piece is still
// to be found; once both are in, the same press takes it up and says nothing.
TEST_F(ItemsTest, AnItemInPiecesSaysItIsNotWholeUntilItsLastPieceIsIn) {
  StartAt("get_woodenpattern2", "rm_distortedhall");
  Take(Kind::Narration);
  Play("click inv_woodenpattern \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_item_unfinished_woodenpattern2"));
  EXPECT_THAT(Take(Kind::Sound), testing::Contains("assets/audio/aud_clk_wrong"));
  EXPECT_FALSE(Done("use_woodenpattern"));

  Play("click gzz_distortedhall_fountain \n click spr_fountain_woodenpattern2 \n expect done get_woodenpattern2");
  Play("click obj_int_frame_subroom_button_zz_fountain \n wait 1");
  Take(Kind::Narration);
  Play("move inv_woodenpattern \n press \n wait 0.5 \n release");
  EXPECT_THAT(Take(Kind::Narration), testing::IsEmpty());
  EXPECT_TRUE(Object("inv_woodenpattern").Draggable());
}

}  // namespace
}  // namespace casebook
