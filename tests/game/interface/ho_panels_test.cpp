// The panels of the hidden-object scenes, their sparkles and their win dialog, played by pointer.
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/messages.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/hud/panel_messages.h"
#include "game/interface/int_button_mini_ho.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Names = std::vector<std::string>;

constexpr host::Color NORMAL{1, 1, 1};
// The colour of a task whose third field is true: it is still sought, but waits for a step
// elsewhere in the scene.
constexpr host::Color MARKED{0.7804, 0.60392, 0.42352};
constexpr host::Color COMPLETE{0.02745, 0.09019, 0.10588};

// "ho_shed" lists two nails, a saw that waits for a step, and a row for hints alone.
class TaskPanelTest : public GameTest {
 protected:
  // The text of a task is found by scene and task name, so "nail" in "ho_shed" reads
  // tsk_shed_nail.
  TaskPanelTest() {
    AddEvents({"win_shed"});
    AddAsset("assets/strings/shed.xml", R"(<strings><s id="tsk_shed_nail">Nail</s><s id="tsk_shed_saw_1">Saw</s>
                                                    <s id="tsk_shed_saw_2">Blade</s></strings>)");
    AddRoom("ho_shed", R"(<backdrop color="#4a4a3a"/>
                          <picture name="spr_shed_nail1" at="300 200" emoji="📌" size="70 70"/>
                          <picture name="spr_shed_nail2" at="500 200" emoji="📌" size="70 70"/>
                          <picture name="spr_shed_saw" at="700 200" emoji="🪚" size="70 70"/>
                          <picture name="spr_shed_lid" at="700 400" emoji="🧰" size="70 70"/>)",
            R"(<picture name="spr_shed_win" emoji="🗝️" size="140 140"/>)");
    OnInit([this](Hub& hub) {
      // The room that the scene leads to after its win, which the tests expect in currentroom as
      // soon as the last thing is found.
      hub.game.relations["ho_shed"].exitroom = "rm_garden";
      for (const auto& [object, task] : {std::pair{"spr_shed_nail1", "nail"}, std::pair{"spr_shed_nail2", "nail"},
                                         std::pair{"spr_shed_saw", "saw_1"}}) {
        // The handler outlives this turn of the loop, so it takes its own copies of the two
        // pointers. They point at string literals and stay valid.
        hub.scene[object].OnPress([&hub, object = object, task = task] { hub.ho.HoTaskFind(object, task); });
      }
      hub.events.AddSubscriber("win_shed", [&hub] {
        if (hub.progress.IsEventDone("win_shed")) hub.interface.InventoryItemAdd("inv_key", "spr_shed_win");
      });
      CloseUpTable& hooks = hub.modules.FindAs<FixtureRoom>("ho_shed")->hooks;
      // The list is read when the scene opens, not here. That is why a test can shorten or replace
      // tasks after the constructor, as long as it does so before EnterShed().
      hooks.pre_open = [this, &hub] { hub.interface.TaskPanelShow(tasks); };
      hooks.pre_close = [&hub] { hub.interface.TaskPanelHide(); };
    });
  }

  Interface& ui() { return cmn().interface; }
  // Lines are numbered from 1, so tasks[0] is on Line(1).
  host::Object Line(int number) { return Object("txt_int_taskpanel_task_" + std::to_string(number)); }

  void EnterShed() {
    Start();
    Goto("ho_shed");
    Wait(1);
  }

  // Returns what one request for a hint sends out. The subscriptions live only as long as this
  // call, so just the messages sent during it are caught. An empty result means that no message
  // came at all, which differs from the "no objects" answer.
  Names Hint() {
    Names targets;
    const auto listening =
        engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const Command_Effect_ShowHoHint& hint) {
          for (const auto& target : hint.hint) targets.push_back(target.obj_name);
        });
    const auto none = engine().bus.Subscribe<Event_HoHint_NoObjects>([&] { targets.emplace_back("no objects"); });
    ui().TaskPanelHoHintShow();
    return targets;
  }

  // A task has its name, how many are sought, whether it waits for a step, and the alternatives
  // for a hint in order of preference. "saw_2" seeks 0 and so counts as found from the start.
  // "spr_shed_long_gone" does not exist, and a hint has to leave it out.
  HoTasks tasks{{"nail", 2, false, {{"spr_shed_nail1"}, {"spr_shed_nail2"}}},
                {"saw_1", 1, true, {{"spr_shed_lid", "spr_shed_long_gone"}, {"spr_shed_saw"}}},
                {"saw_2", 0, false, {}}};
};

TEST_F(TaskPanelTest, CountsDownToTheWinDialogWhoseRewardFliesIntoTheBar) {
  EnterShed();
  EXPECT_FALSE(Object("int_inventory").Visible());
  // The number is shown only while more than one is sought: "Nail (2)" becomes plain "Nail" after
  // the first find.
  EXPECT_EQ(Line(1).Text(), "Nail (2)");
  EXPECT_EQ(Line(2).GetColor(), MARKED);
  EXPECT_EQ(Line(3).GetColor(), COMPLETE);

  // The text follows the find with a delay: unchanged after half a second, changed after 1.1.
  Play("click spr_shed_nail1 \n wait 0.5");
  EXPECT_EQ(Line(1).Text(), "Nail (2)");
  Wait(0.6);
  EXPECT_EQ(Line(1).Text(), "Nail");
  EXPECT_EQ(Line(1).GetColor(), NORMAL);

  // Both nails are found, but the saw still counts although it is marked, so the scene must not be
  // complete yet.
  Play("click spr_shed_nail2");
  EXPECT_THAT(TakeCalls(), Not(Contains("ho_shed.HoComplete")));
  Play("now click spr_shed_saw");
  EXPECT_THAT(TakeCalls(), Contains("ho_shed.HoComplete"));
  // The event and the next room are set at the last find, before the button of the dialog is
  // pressed. The input stays locked meanwhile.
  EXPECT_TRUE(cmn().progress.IsEventDone("win_shed"));
  EXPECT_EQ(ox_global().Common().currentroom, "rm_garden");
  EXPECT_TRUE(ui().IsLocked());

  Play("click obj_int_dialog_ho_button \n expect room rm_garden \n wait 2");
  // Exactly one win sound, even though the win passes through both the panel and the dialog.
  EXPECT_THAT(Take(Kind::Sound), Contains(testing::HasSubstr("aud_win_ho")).Times(1));
  EXPECT_FALSE(Object("obj_int_taskpanel_impl_root").Visible());
  EXPECT_FALSE(Object("obj_int_dialog_ho_impl_root").Visible());
  Play("move inv_key");
}

// A found thing's name is written in the dark ink of a found one, on a pale plate that keeps it legible on the slate;
// a name still sought, or marked, has none.
TEST_F(TaskPanelTest, AFoundNameLiesOnAPlateOfItsOwn) {
  // Draws four lines as a string, '+' for a plate and '.' for none. The fourth line has no task
  // and must stay a dot.
  const auto plates = [this] {
    std::string shown;
    for (int line = 1; line <= 4; ++line) {
      shown += Object("spr_int_taskpanel_task_" + std::to_string(line) + "_found").Visible() ? '+' : '.';
    }
    return shown;
  };
  EnterShed();
  EXPECT_EQ(plates(), "..+.");
  EXPECT_TRUE(Object("spr_int_taskpanel_task_3_struck").Visible());
  Play("click spr_shed_nail1 \n click spr_shed_nail2 \n wait 1.5");
  EXPECT_EQ(Line(1).GetColor(), COMPLETE);
  EXPECT_EQ(plates(), "+.+.");
}

// Only the way out around the card shows the way back, and only the picture the hand.
TEST_F(TaskPanelTest, TheWinCardShowsThePlainCursorWhereItTakesNoPress) {
  EnterShed();
  // The dialog is ready for the cursor check only after the lock has let go of the input, so the
  // steps wait for that.
  Play("click spr_shed_nail1 \n click spr_shed_nail2 \n click spr_shed_saw \n expect obj_int_lock.input false");
  ExpectThePlainCursorWhereNothingIsPressed("spr_int_dialog_ho_card");
}

TEST_F(TaskPanelTest, TheWinComesEvenIfTheSceneDeletesItsLastFind) {
  // Leaves only the nails, so the second one wins the scene.
  tasks.resize(1);
  EnterShed();
  Play("click spr_shed_nail1 \n click spr_shed_nail2");
  // Deleted straight after the press, before the delayed count has caught up, so neither the count
  // nor the dialog may rely on the object still being there.
  Object("spr_shed_nail2").Delete();
  Play("click obj_int_dialog_ho_exit \n expect room rm_garden");
}

TEST_F(TaskPanelTest, AReturnListsWhatIsLeftAndNothingOfAnotherScene) {
  EnterShed();
  Play("click spr_shed_nail1");
  cmn().ho.UnmarkTask("shed", "saw_1");
  EXPECT_EQ(Line(2).GetColor(), NORMAL);

  Goto("ho_attic");
  EXPECT_EQ(Line(1).Text(), "Hat");
  // The other scene has fewer lines, so the third must be emptied and not keep the "Blade" of the
  // shed.
  EXPECT_EQ(Line(3).Text(), "");

  cmn().progress.Record("win_shed").found.push_back({"saw_2", "spr_shed_lid"});  // A find too many counts for nothing.
  Goto("ho_shed");
  EXPECT_EQ(Line(1).Text(), "Nail");
  EXPECT_EQ(Line(2).GetColor(), NORMAL);
  Play("click spr_shed_nail2 \n click spr_shed_saw \n click obj_int_dialog_ho_focus \n expect room rm_garden");
}

TEST_F(TaskPanelTest, ATaskBeyondTheTwelfthLineStillCounts) {
  // Twelve tasks that seek nothing fill the lines, and the thirteenth has none to show itself on.
  // As the only open one, it alone decides the win, and unmarking it must work without a line.
  tasks.assign(12, {"saw_2", 0, false, {}});
  tasks.push_back({"saw_1", 1, true, {}});
  EnterShed();
  ui().TaskPanelTaskUnmark("shed", "saw_1");
  Play("click spr_shed_saw \n move obj_int_dialog_ho_button");
}

TEST_F(TaskPanelTest, TheHintTakesTheFirstLiveAlternativeOfAnOpenTask) {
  EnterShed();
  // With this choice set, the hint keeps to the saw. It is drawn eight times, since a pick that
  // ignored the choice could land on the saw by chance once. The lid comes first although the task
  // is marked.
  cmn().progress.Record("win_shed").choose = "saw";
  for (int draw = 0; draw < 8; ++draw) EXPECT_THAT(Hint(), ElementsAre("spr_shed_lid"));
  cmn().progress.Record("win_shed").choose.clear();

  Play("click spr_shed_nail1 \n click spr_shed_nail2");
  // Without input the lid is no longer a live target, so the hint moves on to the next
  // alternative, the saw itself.
  Object("spr_shed_lid").SetInput(false);
  EXPECT_THAT(Hint(), ElementsAre("spr_shed_saw"));
  Object("spr_shed_saw").SetInput(false);
  EXPECT_THAT(Hint(), ElementsAre("no objects"));
  // With the panel hidden, a request sends neither a target nor the message that there is none.
  ui().TaskPanelHide();
  EXPECT_THAT(Hint(), IsEmpty());
}

TEST_F(TaskPanelTest, ASparkleLastsThreeSecondsFromTheLatestHint) {
  tasks.resize(1);
  EnterShed();
  const host::Object sparkle = Object("anm_int_effects_ho_hint_spr_shed_nail1");
  Play("click int_button_hint \n wait 2");
  EXPECT_EQ(sparkle.StagePosition(), (host::Vec2{300, 200}));
  // The second hint comes 2 seconds into the first and starts the time anew: the sparkle is still
  // there 4.9 seconds after the first hint and gone 3.1 seconds after the second.
  Hint();
  Wait(2.9);
  EXPECT_TRUE(sparkle.Exists());
  Wait(0.2);
  EXPECT_FALSE(sparkle.Exists());
}

TEST_F(TaskPanelTest, TheCheatKeyWinsOnlyAHiddenObjectScene) {
  options.cheats = true;
  Start();
  // The same key in an ordinary room must open no win dialog.
  Play("key 32 \n wait 1");
  EXPECT_FALSE(Object("obj_int_dialog_ho_impl_root").Visible());
  Goto("ho_shed");
  Play("key 32 \n click obj_int_dialog_ho_button \n expect room rm_garden");
}

TEST_F(TaskPanelTest, AListInACloseUpIsCompletedByThatCloseUp) {
  AddEvents({"win_desk"});
  AddRoom("rm_props", R"(<picture name="spr_desk_win"/>)");
  Start();
  int completions = 0;
  cmn().modules.DefineCloseUp("zz_desk").ho_complete = [&] { ++completions; };
  // The second argument names the owner of the list. Completion then goes to the hook of that
  // close-up, and the player stays in the hall instead of being sent on to another room.
  ui().TaskPanelShow({{"pin"}}, "zz_desk");
  ui().TaskPanelTaskComplete("zz_desk", "pin", {});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ox_global().Common().currentroom, "rm_hall");
}

TEST_F(TaskPanelTest, WithAHeaderTheBarAndThePanelTakeTurnsInFront) {
  plan.before_scenes.emplace_back([](Hub& hub) {
    using enum InterfaceWidget;
    // The widgets are taken out first and put back with depths of their own, so the bar starts at
    // 9, behind the panel at 10.
    for (const auto id : {BtnLock, ButtonTask, ButtonSkull, Inventory, TaskPanel}) hub.interface.WidgetRemove(id);
    hub.interface.WidgetAdd(TaskHeader, 11);
    hub.interface.WidgetAdd(Inventory, 9);
    hub.interface.WidgetAdd(TaskPanel, 10);
  });
  EnterShed();
  ui().InventoryItemAdd("inv_box");
  Wait(0.5);
  EXPECT_EQ(Object("int_inventory_impl").Position().y, 713);
  EXPECT_EQ(Object("int_taskpanel_impl").Position().y, 661);
  EXPECT_FALSE(Try("now move inv_box"));

  // Two presses still leave the bar in front, so the button brings it forward and does not switch
  // it back.
  Play("click obj_int_taskheader_inventory \n click obj_int_taskheader_inventory \n now move inv_box");
  // The two have exchanged their depths of 9 and 10, and with them the pointer's reach.
  EXPECT_EQ(Object("int_inventory").Depth(), 10);
  EXPECT_EQ(Object("int_taskpanel").Depth(), 9);

  // A find brings the panel forward again by itself, so that its changing count can be seen.
  Play("click spr_shed_nail1");
  EXPECT_FALSE(Try("now move inv_box"));
  Wait(2);
  EXPECT_EQ(Line(1).Text(), "Nail");

  Play("click spr_shed_nail2 \n click spr_shed_saw \n click obj_int_dialog_ho_button \n expect room rm_garden");
  // The pointer goes away first and then to the bar, where the reward must be within reach.
  Play("wait 3 \n move 512,300 \n move int_inventory \n wait 1 \n now move inv_key");
  EXPECT_FALSE(Object("int_taskheader").Visible());

  ui().TaskPanelHide();  // As a scene does that is left long after its win.
  Wait(2);
  EXPECT_TRUE(Object("int_inventory").Input());
}

// "ho_rack" has nine tools, each with its hook.
class ItemPanelTest : public GameTest {
 protected:
  // One digit is the limit: the hint test reads a tool's number from the last character of a name.
  static constexpr int TOOLS = 9;

  ItemPanelTest() {
    std::string hooks;
    std::string tools;
    // Hook and tool share their number, and the number also gives the place: hook 3 stands at 300
    // 300.
    for (int number = 1; number <= TOOLS; ++number) {
      const std::string key = std::to_string(number);
      hooks += R"(<area name="obj_rack_)" + key + R"(" at=")" + key + R"(00 300" size="20 20"/>)";
      tools += R"(<picture name="itm_rack_)" + key + R"(" emoji="🔧" size="80 80" drag="carried"/>)";
    }
    AddEvents({"win_rack"});
    AddRoom("ho_rack", hooks + R"(<group name="obj_rack_items">)" + tools + "</group>");
    plan.start_room = "ho_rack";
  }

  void SetUp() override {
    Start();
    for (int number = 1; number <= TOOLS; ++number) {
      const std::string key = std::to_string(number);
      // A drop anywhere but on its own hook does nothing here and leaves the tool to the panel. On
      // the right hook the find is recorded first and the tool removed second, so what the removal
      // sets off already finds it in the record.
      Object("itm_rack_" + key).On(host::Event::Drop, [this, key] {
        if (!Object("itm_rack_" + key).DroppedOn("obj_rack_" + key)) return;
        cmn().progress.Record("win_rack").found.push_back({{}, "obj_rack_" + key, "itm_rack_" + key});
        cmn().interface.ItemPanelItemRemove("itm_rack_" + key);
      });
    }
    Show();
  }

  void Show() {
    HoItems items;
    // All nine are offered each time. Leaving out the tools already hung is the interface's part,
    // which the second test below relies on.
    for (int number = 1; number <= TOOLS; ++number) cmn().interface.ItemPanelItemAdd(items, std::to_string(number));
    cmn().interface.ItemPanelShow(items);
    Wait(1);
  }

  void Hang(int number) { Play("drag itm_rack_" + std::to_string(number) + " obj_rack_" + std::to_string(number)); }
};

TEST_F(ItemPanelTest, ScrollsTakesBackARefusedItemAndIsWonByTheLast) {
  EXPECT_FALSE(Try("now move itm_rack_8"));
  // Hook 2 is the wrong one for tool 8. The tool must return to its slot in the panel, and the
  // list must stay scrolled, which is why tool 1 is out of reach afterwards.
  Play("click obj_int_itempanel_btn_right \n wait 0.5 \n drag itm_rack_8 obj_rack_2 \n wait 2");
  EXPECT_EQ(Object("itm_int_itempanel_rack_8").Parent(), "sub_int_itempanel_rack_8");
  EXPECT_FALSE(Try("now move itm_rack_1"));

  // Tool 8 goes first because it is in view after the scrolling; 9 is kept back for the check
  // below.
  for (const int number : {8, 1, 2, 3, 4, 5, 6, 7}) {
    Hang(number);
    Wait(0.5);
  }
  // With one tool left, asking for completion has to change nothing.
  cmn().interface.ItemPanelTryToComplete();
  EXPECT_FALSE(Object("obj_int_dialog_ho_impl_root").Visible());
  EXPECT_FALSE(cmn().progress.IsEventDone("win_rack"));
  Hang(9);
  EXPECT_TRUE(cmn().progress.IsEventDone("win_rack"));
  EXPECT_THAT(TakeCalls(), Contains("ho_rack.HoComplete"));
  // The picture is made only now, under the name of the scene, before the call that opens the
  // dialog.
  cmn().scene.Create(host::Kind::Picture, "spr_rack_win");
  cmn().interface.ItemPanelTryToComplete();
  Play("move obj_int_dialog_ho_button");
}

TEST_F(ItemPanelTest, GivesItsItemsBackAndShowsOnlyThoseLeftNextTime) {
  Hang(1);
  cmn().interface.ItemPanelHide();
  Wait(1);
  // The eight that were not used return to the group they came from; the one that was hung does
  // not.
  EXPECT_EQ(Object("obj_rack_items").Children().size(), 8);

  Show();
  cmn().interface.ItemPanelHide();
  // Showing again before the panel has left must neither double its items nor lose them: eight
  // slots, not sixteen.
  Show();  // During the slide-out.
  EXPECT_EQ(Object("obj_int_itempanel").Children().size(), 8);
  Hang(2);
  EXPECT_FALSE(Object("itm_rack_2").Exists());
}

TEST_F(ItemPanelTest, AHintScrollsToItsItemAndSparklesItWithItsPlace) {
  // The draw may fall on a tool in view or on one out of view, so twelve rounds give both a
  // chance.
  for (int draw = 0; draw < 12; ++draw) {
    cmn().interface.ItemPanelHoHintShow();
    Wait(0.5);
    const Names sparkles = Object("int_effects_impl").Children();
    ASSERT_EQ(sparkles.size(), 1);
    const std::string item = std::string("itm_rack_") + sparkles[0].back();
    EXPECT_EQ(Object("anm_int_effects_ho_hint_" + item).Parent(), item);
    // The tool can be reached without a wait, so the panel has already scrolled to it. The 3
    // seconds then outlast the sparkles, and the next round again finds just one.
    Play("now move " + item + "\n wait 3");
  }
}

// Two pins are sought in the close-up of the hall's desk.
class MiniHoTest : public GameTest {
 protected:
  void SetUp() override {
    AddEvents({"get_pins"});
    AddRoom("rm_props", R"(<picture name="spr_pin_1" at="0 -120" emoji="📌" size="60 60"/>
                           <picture name="spr_pin_2" at="100 120" emoji="📌" size="60 60"/>
                           <picture name="spr_hall_pin_1"/><picture name="spr_hall_pin_2"/>
                           <picture name="spr_desk_win" emoji="🗝️" size="140 140"/>)");
    Start();
    cmn().hints.Set("get_pins", {.type = HintType::Get});
    // Puts "raised" among the recorded calls, so that the order of the event and the room's own
    // action can be compared.
    cmn().events.AddSubscriber("get_pins", [this] { plan.calls.emplace_back("raised"); });
    for (const std::string& pin : search.objects) {
      // The pins are made in another room and moved into the close-up, where pressing one reports
      // it to the panel by name.
      Object(pin).AttachTo("zz_desk").OnPress([this, pin] { panel().MiniHoTaskFind(pin); });
    }
    Play("click gzz_hall_desk \n wait 1");
    // Throws away the calls made by starting and by opening the close-up.
    TakeCalls();
  }

  ButtonMiniHo& panel() { return *cmn().interface.Find<ButtonMiniHo>(); }

  MiniHoSearch search{"get_pins", "desk", 2, "spr_hall_key", {"spr_pin_1", "spr_pin_2"}};
};

TEST_F(MiniHoTest, CountsLeadsTheHintAndEndsInTheWinDialog) {
  panel().Show(search);
  Play("click spr_pin_1");
  EXPECT_EQ(Object("txt_int_button_mini_ho_count").Text(), "1/2");
  // The hint for the event moves on to the pin that is left.
  EXPECT_EQ(cmn().hints.Find("get_pins")->get_obj, "spr_pin_2");
  // The name is a beginning to which the number of a pin is added: the copy of the found pin 1 is
  // deleted, that of pin 2 stays.
  panel().UpdateLocation("get_pins", "spr_hall_pin");
  EXPECT_FALSE(Object("spr_hall_pin_1").Exists());
  EXPECT_TRUE(Object("spr_hall_pin_2").Exists());

  Play("click spr_pin_2 \n expect done get_pins \n click obj_int_dialog_ho_button \n wait 1");
  // With the dialog, the event is raised first and the room acts on it afterwards; without the
  // dialog, the next test expects the reverse.
  EXPECT_THAT(TakeCalls(), ElementsAre("raised", "rm_hall.Perform get_pins"));
  EXPECT_EQ(Object("int_button_mini_ho").Parent(), "");
  EXPECT_FALSE(Object("pfx_pin_1_mini_ho").Exists());
}

TEST_F(MiniHoTest, CanEndWithoutTheDialog) {
  search.no_dialog = true;
  panel().Show(search);
  // The pins are taken in the opposite order this time, as any order has to do.
  Play("click spr_pin_2 \n click spr_pin_1 \n expect done get_pins");
  EXPECT_THAT(TakeCalls(), ElementsAre("rm_hall.Perform get_pins", "raised"));
  EXPECT_FALSE(cmn().interface.IsLocked());
  EXPECT_FALSE(Object("obj_int_dialog_ho_impl_root").Visible());
}

}  // namespace
}  // namespace casebook
