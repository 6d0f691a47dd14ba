// The inventory bar, its lock button and the item close-up, played by pointer.
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/mod_room.h"
#include "game/hud/mod_interface.h"
#include "game/rules/cursors.h"
#include "game/rules/minigames.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double UP = 708;
constexpr double DOWN = 781;
constexpr double FLIGHT = 2;  // Longer than any.
constexpr double LIFT = 19;   // How far above the pointer an item rides in hand, about.

class InventoryTest : public GameTest {
 protected:
  static constexpr int COINS = 9;
  static std::string Coin(int number) { return "inv_coin" + std::to_string(number); }

  InventoryTest() {
    std::string coins, names;
    for (int number = 1; number <= COINS; ++number) {
      coins += R"(<picture name=")" + Coin(number) + R"(" emoji="🪙" size="80 80" drag="carried" drop="UseItem"/>)";
      if (number > 1) names += R"(<s id="pop_)" + Coin(number) + R"(">Coin</s>)";  // The first is a chapter's.
    }
    AddAsset("assets/strings/inventory_test.xml", "<strings>" + names + "</strings>");
    AddRoom("rm_vault", R"(<picture name="spr_vault_half1" at="300 300" emoji="🪙" size="60 60"/>
                           <picture name="spr_vault_half2" at="700 300" emoji="🪙" size="60 60"/>)",
            "<group>" + coins + "</group>");
  }

  Interface& ui() { return cmn().interface; }
  double BarY() { return Object("int_inventory_impl").Position().y; }

  void GiveCoins() {
    for (int number = 1; number <= COINS; ++number) ui().InventoryItemAdd(Coin(number));
    Wait(0.5);
  }

  // The numbers of the coins that can be seen, by slot.
  std::string Window() {
    Wait(0.5);
    std::string window(7, '.');
    for (const std::string& item : ui().InventoryItems()) {
      const host::Object hub = Object("hub_int_inventory_" + item.substr(4));
      if (hub.Alpha() == 1 && hub.Scale().x == 1) window.at(static_cast<int>(hub.Position().x / 85)) = item.back();
    }
    return window;
  }

  void TakeBox() { Play("click gzz_hall_desk \n click spr_desk_box \n wait 2"); }
};

TEST_F(InventoryTest, APickUpFliesIntoAnEmptySlotButNotAgainAfterALoad) {
  Start();
  Play("click spr_hall_key \n wait 0.1");
  EXPECT_EQ(Object("spr_hall_key").Parent(), "fly_int_inventory_key_1");
  EXPECT_EQ(Object("spr_hall_key_morph").Res(), Object("inv_key").Res());
  EXPECT_EQ(Object("sub_int_inventory_key").Scale().x, 0);

  Wait(FLIGHT);
  EXPECT_FALSE(Object("spr_hall_key").Exists());
  EXPECT_FALSE(Object("fly_int_inventory_key_1").Exists());
  EXPECT_EQ(Object("sub_int_inventory_key").Scale().x, 1);

  bool flew = false;
  AfterLoad([&](Hub& hub) { flew = hub.scene["fly_int_inventory_key_1"].Exists(); });
  Restart();
  EXPECT_FALSE(flew);
  EXPECT_FALSE(Object("spr_hall_key").Exists());
  EXPECT_THAT(ui().InventoryItems(), ElementsAre("inv_key"));
}

TEST_F(InventoryTest, CopiesStackInOneSlotAndLeaveTogether) {
  plan.start_room = "rm_vault";
  Start();
  std::string landings;
  Object("spr_vault_half1").OnPress([&] {
    ui().InventoryItemAdd("inv_coin1", "spr_vault_half1", {}, [&] { landings += "first "; });
  });
  Object("spr_vault_half2").OnPress([&] {
    ui().InventoryItemAdd("inv_coin1", "spr_vault_half2", Object("inv_key").Res(), [&] { landings += "latest "; });
  });
  Play("click spr_vault_half1 \n now click spr_vault_half2");
  EXPECT_EQ(Object("spr_vault_half2_morph").Res(), Object("inv_key").Res());
  Wait(FLIGHT);
  EXPECT_EQ(landings, "latest latest ");
  EXPECT_EQ(Window(), "1......");

  ui().InventoryItemRemove("inv_coin1");
  EXPECT_THAT(ui().InventoryItems(), IsEmpty());
  ui().InventoryItemAdd("inv_coin2");
  ui().InventoryItemAdd("inv_coin1");
  EXPECT_EQ(Window(), "21.....");
}

TEST_F(InventoryTest, TheWindowFollowsArrowsAddsAndRemovals) {
  Start();
  GiveCoins();
  EXPECT_EQ(Window(), "3456789");
  EXPECT_FALSE(Try("now click obj_int_inventory_btn_right"));
  EXPECT_EQ(ui().InventoryArrowTowards("inv_coin1"), "obj_int_inventory_btn_left");

  Play("click obj_int_inventory_btn_left \n now click obj_int_inventory_btn_left");  // The second meets a scroll.
  EXPECT_EQ(Window(), "2345678");
  Play("click obj_int_inventory_btn_left");
  EXPECT_EQ(Window(), "1234567");
  EXPECT_TRUE(Object("spr_int_inventory_btn_left_na").Visible());

  ui().InventoryShowObject("inv_coin8");
  EXPECT_EQ(Window(), "2345678");
  ui().InventoryItemAdd("inv_coin9");
  EXPECT_EQ(Window(), "3456789");
  ui().InventoryItemRemove("inv_coin5");
  EXPECT_EQ(Window(), "2346789");
  ui().InventoryItemAdd("inv_coin1");
  ui().InventoryItemRemove("inv_coin2");
  EXPECT_EQ(Window(), "1346789");
}

// A load gives and takes in one moment what play did over time; the bar it leaves is laid out as play left it.
TEST_F(InventoryTest, TheItemsOfALoadAreLaidOutAsPlayLaidThemOut) {
  AfterLoad([](Hub& hub) {
    for (int number = 1; number <= COINS; ++number) hub.interface.InventoryItemAdd(Coin(number));
    hub.interface.InventoryItemRemove("inv_coin5");
    hub.interface.InventoryShowObject("inv_coin2");
  });
  Start();
  EXPECT_EQ(Window(), "2346789");
  EXPECT_FALSE(Object("spr_int_inventory_btn_left_na").Visible());
  EXPECT_TRUE(Object("spr_int_inventory_btn_right_na").Visible());
  EXPECT_EQ(Object("hub_int_inventory_coin1").Position().x, -85);
  EXPECT_EQ(Object("hub_int_inventory_coin1").Alpha(), 0);

  Play("click obj_int_inventory_btn_left");
  EXPECT_EQ(Window(), "1234678");
  ui().InventoryItemAdd("inv_coin5");  // Taken during the load, before its slot was built.
  EXPECT_EQ(Window(), "3467895");
  EXPECT_EQ(Object("inv_coin5").Parent(), "itm_int_inventory_coin5");
}

// The bar has seven wells, and a number far beyond them is clamped before it becomes a count of slots.
TEST_F(InventoryTest, TheConfiguredWindowKeepsWithinTheBar) {
  for (const auto& [slots, window] :
       std::vector<std::pair<std::string, std::string>>{{"1e12", "3456789"}, {"3", "789...."}, {"-1e12", "9......"}}) {
    SCOPED_TRACE(slots);
    options.config["inventory.slots"] = slots;
    Start();
    GiveCoins();
    EXPECT_EQ(Window(), window);
  }
}

TEST_F(InventoryTest, AnItemInTheBarShowsThatItCanBeTakenUp) {
  Start();
  Play("click spr_hall_key \n wait 2 \n move inv_key \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_GET);
  Play("move 500,300 \n wait 0.2");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
}

TEST_F(InventoryTest, ARefusedItemFliesBackAndAUsedOneLeaves) {
  Start();
  Play("click spr_hall_key \n wait 2");
  const host::Vec2 slot = Object("inv_key").StagePosition();
  Play("move inv_key \n press \n move 400,600 \n move 500,500 \n wait 0.5");
  EXPECT_EQ(Object("inv_key").StagePosition().x, 500);
  EXPECT_NEAR(Object("inv_key").StagePosition().y, 500 - LIFT, LIFT / 2) << "it rides a little above the pointer";
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_NULL);
  EXPECT_THAT(Take(Kind::Sound), Contains(testing::HasSubstr("aud_take_inventory")));

  Play("release \n wait 2");
  EXPECT_EQ(Object("inv_key").StagePosition(), slot);
  EXPECT_EQ(Object("itm_int_inventory_key").Scale().x, 0.79);
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);

  Play("click inv_key \n move 600,500 \n wait 0.5 \n move 720,420 \n press \n release \n expect done use_key");
  EXPECT_THAT(ui().InventoryItems(), IsEmpty());
  EXPECT_EQ(Object("inv_key").Parent(), "int_inventory_items_hub");
  EXPECT_FALSE(Object("itm_int_inventory_key").Exists());
  EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_NULL);
}

// An item taken up by a click, or a tap whose press and release come in one frame, is seen to leave its slot at once,
// though the pointer rests where it lay; put down, it comes back into it.
TEST_F(InventoryTest, AnItemTakenUpByAClickIsSeenToLeaveItsSlot) {
  Start();
  Play("click spr_hall_key \n wait 2");
  const host::Vec2 slot = Object("inv_key").StagePosition();
  for (const char* press : {"click", "tap"}) {
    SCOPED_TRACE(press);
    Play(std::string(press) + " inv_key \n wait 0.5");
    EXPECT_EQ(engine().pointer.Dragged(), "inv_key");
    EXPECT_NEAR(Object("inv_key").StagePosition().y, slot.y - LIFT, LIFT / 2) << "it lies where it lay";
    Play(std::string(press) + " " + std::to_string(slot.x) + "," + std::to_string(slot.y) + " \n wait 2");
    EXPECT_EQ(engine().pointer.Dragged(), "");
    EXPECT_EQ(Object("inv_key").StagePosition(), slot);
  }
}

// An item clicked up and then dragged on with the button held, as a mouse does it, is used where the button comes up.
TEST_F(InventoryTest, AnItemClickedUpAndThenDraggedIsUsedWhereTheButtonComesUp) {
  Start();
  Play(R"(click spr_hall_key
          wait 2
          click inv_key
          wait 0.5
          press
          move 600,500
          move 720,420
          release
          expect done use_key)");
  EXPECT_THAT(ui().InventoryItems(), IsEmpty());
}

// An item put down on the bar, on its own slot, another or the tray between them, or on bare wall, is put back without
// a word: dragged there, or taken up by a click (which names it) and put down by the next, also when press and release
// come in one frame. Put down on something in the room that does not take it, it is a wrong use.
TEST_F(InventoryTest, AnItemPutBackOnTheBarOrOnBareWallSaysNothing) {
  Start();
  Play("click spr_hall_key \n wait 2");
  const host::Vec2 slot = Object("inv_key").StagePosition();
  const auto at = [](host::Vec2 point) { return std::to_string(point.x) + "," + std::to_string(point.y); };
  const std::string next_slot = at(slot + host::Vec2{85, 0});
  const std::string tray = at(slot + host::Vec2{42, 38});
  for (const std::string& put_back :
       {"drag inv_key " + next_slot, "click inv_key \n wait 0.5 \n click " + at(slot),
        "tap inv_key \n wait 0.5 \n tap " + at(slot), "click inv_key \n move 500,400 \n click " + next_slot,
        "tap inv_key \n move 500,400 \n tap " + tray, std::string("click inv_key \n move 500,300 \n click 500,300"),
        std::string("tap inv_key \n wait 0.5 \n tap 500,300"), std::string("drag inv_key 500,300")}) {
    SCOPED_TRACE(put_back);
    Take(Kind::Narration);
    Play(put_back + " \n wait 2");
    EXPECT_THAT(Take(Kind::Narration), IsEmpty());
    EXPECT_THAT(Take(Kind::Sound), testing::Not(Contains(testing::HasSubstr("aud_clk_wrong"))));
    EXPECT_EQ(Object("inv_key").StagePosition(), slot);
  }
  for (const char* wrong :
       {"click inv_key \n move grm_hall_garden \n click grm_hall_garden", "drag inv_key gmg_hall_safe"}) {
    SCOPED_TRACE(wrong);
    Play(std::string(wrong) + " \n wait 2");
    EXPECT_THAT(Take(Kind::Narration), Contains(testing::StartsWith("bbt_wrongapply_")));
    EXPECT_EQ(Object("inv_key").StagePosition(), slot);
    EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_hall");
  }
}

// Holding one item, a press on another in the bar takes that one up and puts the first back, by click or tap alike,
// and says nothing against it. Dragged onto it with the button held, the first was tried on it: it goes back, and the
// try is answered.
TEST_F(InventoryTest, APressOnAnotherItemTakesItInPlaceOfTheOneHeld) {
  Start();
  GiveCoins();
  const std::string held = Coin(COINS - 1), other = Coin(COINS);
  const host::Vec2 first = Object(held).StagePosition();
  for (const char* press : {"click", "tap"}) {
    SCOPED_TRACE(press);
    Take(Kind::Narration);
    Play(std::string(press) + " " + held + " \n wait 0.5 \n " + press + " " + other + " \n wait 0.5");
    EXPECT_EQ(engine().pointer.Dragged(), other);
    EXPECT_THAT(Take(Kind::Narration), IsEmpty());
    Play("move 500,300 \n wait 0.5");
    EXPECT_NEAR(Object(other).StagePosition().x, 500, 1) << "it follows the pointer";
    EXPECT_EQ(Object(held).StagePosition(), first);
    Play("click 500,300 \n wait 2");
    EXPECT_EQ(engine().pointer.Dragged(), "");
  }
  Take(Kind::Narration);
  Play("drag " + held + " " + other + " \n wait 2");
  EXPECT_EQ(engine().pointer.Dragged(), "");
  EXPECT_EQ(Object(held).StagePosition(), first);
  EXPECT_THAT(Take(Kind::Narration), Contains(testing::StartsWith("bbt_wrongapply_")));
}

// The name that a click on an item brings up at the bar goes once the item is carried off, by a click or a drag.
TEST_F(InventoryTest, AnItemsNameGoesAsItIsCarriedOff) {
  Start();
  Play("click spr_hall_key \n wait 2");
  for (const char* carry : {"click inv_key \n wait 0.5", "move inv_key \n press \n wait 0.5"}) {
    SCOPED_TRACE(carry);
    Play(carry);
    EXPECT_TRUE(Object("obj_int_popup_impl").Visible());
    Play("move 500,300 \n wait 0.3");
    EXPECT_FALSE(Object("obj_int_popup_impl").Visible());
    Play(std::string(carry).starts_with("click") ? "click 500,300 \n wait 2" : "release \n wait 2");
  }
}

TEST_F(InventoryTest, TheLockButtonUnpinsTheBarAndIsRemembered) {
  Start();
  EXPECT_EQ(BarY(), UP);
  Play("click obj_int_button_lock \n wait 0.6");
  EXPECT_EQ(BarY(), DOWN);

  Restart();
  EXPECT_EQ(BarY(), DOWN);
  EXPECT_TRUE(Object("spr_int_button_unlock").Visible());
  Play("click obj_int_button_lock \n wait 12");
  EXPECT_EQ(BarY(), UP);
  EXPECT_TRUE(Object("spr_int_button_lock").Visible());
}

// A level entered with no profile to load, as a cheat jump from a first launch's menu does, pins the bar as a fresh
// profile would, and the lock's picture says so.
TEST_F(InventoryTest, ALevelWithoutAProfileHasTheBarWhereItsLockSays) {
  Launch();
  Enter("level1");
  Wait(1);
  EXPECT_EQ(BarY(), UP);
  EXPECT_TRUE(Object("spr_int_button_lock").Visible());
  EXPECT_FALSE(Object("spr_int_button_unlock").Visible());
  Play("click obj_int_button_lock \n wait 0.6");
  EXPECT_EQ(BarY(), DOWN);
  EXPECT_TRUE(Object("spr_int_button_unlock").Visible());
  Play("click spr_int_inventory \n wait 0.6");
  EXPECT_EQ(BarY(), UP) << "a press on a closed bar opens it";
}

TEST_F(InventoryTest, ABarThatHidesIsKeptUpByFlightsPressesAndDrags) {
  profile.inventory_autohide = true;
  Start();
  Play("click spr_hall_key \n wait 0.5");
  EXPECT_EQ(BarY(), UP);
  Wait(FLIGHT);
  EXPECT_EQ(BarY(), DOWN);

  Play("click spr_int_inventory \n wait 9");
  EXPECT_EQ(BarY(), UP);
  Wait(2.5);
  EXPECT_EQ(BarY(), DOWN);

  Play("click spr_int_inventory \n wait 1 \n move inv_key \n press \n move 500,500 \n wait 15");
  EXPECT_EQ(BarY(), UP);
  Play("release \n wait 2");
  EXPECT_EQ(BarY(), DOWN);
}

TEST_F(InventoryTest, AnItemTakenAwayOnTheMoveLeavesNothingHanging) {
  profile.inventory_autohide = true;
  plan.start_room = "rm_vault";
  Start();
  const auto expect_at_rest = [&](const char* moment) {
    ui().InventoryItemRemove("inv_coin1");
    Play("release \n wait 3");
    EXPECT_EQ(BarY(), DOWN) << moment;
    EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_NULL) << moment;
    EXPECT_THAT(Object(host::TRANSPORTER_LAYER).Children(), IsEmpty()) << moment;
  };
  const auto pick_from_bar = [&] {
    ui().InventoryItemAdd("inv_coin1");
    Play("click spr_int_inventory \n wait 1 \n move inv_coin1 \n press \n move 500,500 \n wait 0.5");
  };

  ui().InventoryItemAdd("inv_coin1", "spr_vault_half1");
  Wait(0.4);
  expect_at_rest("flying in");
  pick_from_bar();
  expect_at_rest("dragged");
  pick_from_bar();
  Play("release");
  expect_at_rest("flying back");
}

TEST_F(InventoryTest, AFastForwardAddsWithoutAFlight) {
  Start();
  ui().InventorySkipFlights(true);
  Play("click spr_hall_key");
  EXPECT_FALSE(Object("spr_hall_key").Exists());
  Play("now move inv_key");
}

TEST_F(InventoryTest, AHintHasABarThatHidesUpToShowItsItem) {
  profile.inventory_autohide = true;
  Start();
  TakeBox();
  Play("click obj_int_frame_subroom_button_zz_desk \n click spr_hall_key \n wait 3");
  ASSERT_EQ(BarY(), DOWN);
  Play("click obj_int_button_hint_button \n wait 1");
  EXPECT_EQ(BarY(), UP);
  Play("wait 60 \n click spr_int_inventory \n wait 1 \n click obj_int_button_hint_button \n wait 1");
  EXPECT_EQ(BarY(), UP) << "when it was up already";
  Play("drag inv_key obj_hall_door \n expect done use_key \n wait 12");
  EXPECT_EQ(BarY(), DOWN);
}

TEST_F(InventoryTest, TheSecretRoomsShowNoLockButton) {
  Start("secretroom");
  EXPECT_FALSE(Try("now click obj_int_button_lock"));
  EXPECT_TRUE(ui().InventoryAutoHideGet());
}

TEST_F(InventoryTest, AnItemOpensIntoItsCloseUpAndEveryWayOutClosesIt) {
  Start();
  TakeBox();
  for (const std::string way_out : {"spr_int_deploy_inv_close", "int_deploy_inv_exit", "960,200", "inv_box"}) {
    SCOPED_TRACE(way_out);
    Play("click inv_box \n wait 1");
    EXPECT_EQ(engine().pointer.Dragged(), "");
    Play("click spr_deploy_inv_box_lid \n click 200,340 \n wait 1");  // Neither the view nor its mount closes it.
    EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_box");
    EXPECT_FALSE(Try("now click grm_hall_garden"));

    TakeCalls();
    Play("click " + way_out + "\n wait 0.3");
    EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_box");
    EXPECT_TRUE(ui().IsLocked());
    Wait(0.3);
    EXPECT_THAT(TakeCalls(), ElementsAre("box.PreClose", "box.Close"));
    EXPECT_EQ(ui().GetCurrentInv(), "");
    EXPECT_EQ(Object("deploy_inv_box").Parent(), "level1_inv_deploy");
    EXPECT_FALSE(ui().IsLocked());
  }
}

// A click of any length on an item with a close-up opens it; a press carried off the item drags it, and the close-up
// stays shut.
TEST_F(InventoryTest, AnItemWithACloseUpOpensOnAClickAndIsCarriedByADrag) {
  Start();
  TakeBox();
  const host::Vec2 slot = Object("inv_box").StagePosition();
  for (const char* click : {"click", "tap"}) {
    SCOPED_TRACE(click);
    Play(std::string(click) + " inv_box \n wait 1");
    EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_box");
    EXPECT_EQ(engine().pointer.Dragged(), "");
    Play("click spr_int_deploy_inv_close \n wait 1");
    EXPECT_EQ(Object("inv_box").StagePosition(), slot);
  }

  Play("move inv_box \n press \n wait 0.1 \n move 500,600 \n move 450,450 \n move 400,300 \n wait 0.5");
  EXPECT_EQ(ui().GetCurrentInv(), "");
  EXPECT_EQ(engine().pointer.Dragged(), "inv_box");
  EXPECT_NEAR(Object("inv_box").StagePosition().x, 400, 1) << "it follows the pointer";
  Play("release \n wait 2");
  EXPECT_EQ(ui().GetCurrentInv(), "");
  EXPECT_EQ(engine().pointer.Dragged(), "");
  EXPECT_EQ(Object("inv_box").StagePosition(), slot);
}

TEST_F(InventoryTest, APuzzleInAnItemKeepsItsButtonsUntilItCloses) {
  AddEvents({"win_box"});
  Start();
  TakeBox();
  Play("click inv_box \n wait 1");
  cmn().minigames.MiniGameShow("box");
  Play("wait 1 \n click int_button_reset");
  EXPECT_THAT(TakeCalls(), Contains("box.Reset"));

  ui().DeployInvHide();
  Wait(2);
  EXPECT_FALSE(Try("now click int_button_reset"));
  EXPECT_TRUE(Try("now move int_button_hint"));
}

TEST_F(InventoryTest, OpeningAnItemInAMinigameLeavesForTheFirstRoomNamed) {
  Start();
  ui().DeployPreviousLoc("mg_safe", "rm_garden");
  ui().DeployPreviousLoc("mg_safe", "rm_hall");
  ui().InventoryItemAdd("inv_box");
  Goto("mg_safe");
  Play("click inv_box \n wait 2");
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_garden");
  EXPECT_EQ(ui().GetCurrentInv(), "deploy_inv_box");
}

}  // namespace
}  // namespace casebook
