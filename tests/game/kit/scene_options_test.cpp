// The options of the kit's minigames and hidden-object scenes, played by pointer.
//
//   rm_yard   the parent room, with the gates gmg_yard_lock and gho_yard_den, and a dial that is won at one press.
//   mg_lock   a button that wins it at one press, and two rewards: a coin and a pin.
//   mg_vault  the same under the stem "safebox", with one reward, the gold.
//   ho_den    one cup to find, whose reward is a map that opens, and a newspaper under another scene's name to read.
//   mg_gate   the button again, played only once its lamp is lit; its win goes back to the yard and opens nothing.
//   mg_slow   a button whose press holds the lock for two seconds before it wins.
#include <memory>
#include <string>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/kit/ho_room.h"
#include "game/kit/ho_scene.h"
#include "game/kit/level_inventory.h"
#include "game/kit/minigame.h"
#include "game/kit/room.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/pointer.h"
#include "host/settings.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The smallest puzzle that can be won. Its one flag lives in State, and the press, Restart, Solve
// and IsSolved all work on that same flag, so a win by hand and a solve look alike.
class OnePress final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  struct Pressed {
    bool pressed = false;
    // A template, so that one list of fields serves whatever visitor is passed in. A field left
    // out here would go unseen by it.
    template <class A>
    void Fields(A& a) {
      a("pressed", pressed);
    }
  };

  void Bind() override {
    BindPiece(Obj("button"), [this] {
      // The flag is set before CheckWin, because IsSolved reads that flag.
      State<Pressed>().pressed = true;
      CheckWin();
    });
  }
  void Update() override {}
  void Restart() override { State<Pressed>().pressed = false; }
  // Sets the flag and nothing more; unlike the press, it does not call CheckWin itself.
  void Solve() override { State<Pressed>().pressed = true; }
  bool IsSolved() override { return State<Pressed>().pressed; }
  Steps Finale() override { return {Wait(0.5)}; }
};

// The press wins once its lock is over.
class SlowPress final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // The flag is set after the 2 s under the lock, not at the press. If the run is dropped in
    // between, the puzzle is still unsolved and the button can be pressed again.
    BindPiece(Obj("button"), [this] {
      Run({HoldingLock({Wait(2)}), [this] {
             pressed_ = true;
             CheckWin();
           }});
    });
  }
  void Update() override {}
  void Restart() override { pressed_ = false; }
  void Solve() override { pressed_ = true; }
  bool IsSolved() override { return pressed_; }
  Steps Finale() override { return {}; }

 private:
  // An ordinary member, where OnePress keeps its flag in State.
  bool pressed_ = false;
};

class Slow final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Host([](PuzzleFrame& frame) { return std::make_unique<SlowPress>(frame); }, {.parent = "yard"});
  }
};

class Lock final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  // Two rewards follow one win, so the minigame may not be left until both are taken. The hint for
  // the win is moved to spr_lock_back, where it would otherwise be the puzzle's own business.
  void Script() override {
    Ambient({"anm_lock_glow"});
    Host([](PuzzleFrame& frame) { return std::make_unique<OnePress>(frame); },
         {.parent = "yard", .win_hint = "spr_lock_back"});
    Reward("coin");
    Reward("pin");
  }
};

// Its dial is a puzzle that is none of the minigames' business.
class Yard final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    // Embed gives back a step and does not start the puzzle by itself. The step is run as the room
    // opens, unless win_dial is done already, and its end deletes the button.
    const Step dial = Embed("dial", here, [](PuzzleFrame& frame) { return std::make_unique<OnePress>(frame); },
                            {.style = {.buttons = false}, .end = {Delete("obj_dial_button")}});
    here.OnOpen({Unless("win_dial", dial)});
  }
};

// Its objects are named by another stem than its key.
class Vault final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    // The stem changes the names of the objects, such as obj_safebox_button, and not those of the
    // events or the gate, which stay win_vault and gmg_yard_vault.
    Host([](PuzzleFrame& frame) { return std::make_unique<OnePress>(frame); },
         {.stem = "safebox", .parent = "yard", .hinted = false});
    Reward("gold");
  }
};

class Gate final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    // The step that Host returns has to be kept, since the lamp's click plays it as its then. The
    // guard in ready holds the puzzle back on opening, and without the click's step the puzzle
    // would not start in the same visit.
    const Step play = Host([](PuzzleFrame& frame) { return std::make_unique<OnePress>(frame); },
                           {.parent = "yard", .leads_to = "rm_yard", .ready = Done("clk_lamp")});
    Click("lamp", here, {.then = {play}});
  }
};

class Den final : public HoScene {
 public:
  using HoScene::HoScene;

 private:
  void Script() override {
    Task("cup");
    // Both pictures are named outright because they carry the stem other, which the scene's own
    // key, den, would not lead to.
    Note("newspaper", {.picture = "spr_other_newspaper", .big = "spr_other_page"});
  }
};

class SceneOptionsTest : public GameTest {
 protected:
  SceneOptionsTest() {
    AddRoom("rm_yard", R"x(<backdrop color="#3a5a3a"/>
        <plate name="gmg_yard_lock" at="300 300" caption="Lock" press="GotoMg(mg_lock)"/>
        <plate name="gho_yard_den" at="600 300" caption="Den" press="GotoHo(ho_den)"/>
        <plate name="gmg_yard_vault" at="800 300" caption="Vault" press="GotoMg(mg_vault)"/>
        <plate name="gmg_yard_gate" at="800 450" caption="Gate" press="GotoMg(mg_gate)"/>
        <plate name="gmg_yard_slow" at="300 450" caption="Slow" press="GotoMg(mg_slow)"/>
        <picture name="obj_dial_button" at="512 550" emoji="🔘" size="60 60"/>)x");
    // Each make goes to the room added last, so it has to follow its own AddRoom before the next
    // one is called.
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Yard>(hub, name); };
    AddRoom("mg_lock", R"(<backdrop color="#5a3a3a"/><picture name="spr_lock_back" at="512 384" size="10 10"/>
        <picture name="obj_lock_button" at="512 300" emoji="🔘" size="80 80"/>
        <picture name="spr_lock_coin" at="300 500" emoji="🪙" size="60 60" input="0"/>
        <picture name="spr_lock_pin" at="700 500" emoji="📌" size="60 60" input="0"/>
        <picture name="gfx_lock_coin" at="300 500" size="60 60" input="0" active="0"/>
        <picture name="gfx_lock_pin" at="700 500" size="60 60" input="0" active="0"/>
        <anim name="anm_lock_glow" sequences="glow:1"/>)");
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Lock>(hub, name); };
    AddRoom("mg_vault",
            R"(<backdrop color="#3a3a5a"/><picture name="obj_safebox_button" at="512 300" emoji="🔘" size="80 80"/>
        <picture name="spr_safebox_gold" at="300 500" emoji="🪙" size="60 60" input="0"/>
        <picture name="gfx_safebox_gold" at="300 500" size="60 60" input="0" active="0"/>)");
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Vault>(hub, name); };
    AddRoom("mg_gate",
            R"(<backdrop color="#3a4a5a"/><picture name="obj_gate_button" at="512 300" emoji="🔘" size="80 80"/>
        <picture name="obj_gate_clk_lamp" at="300 300" emoji="💡" size="80 80"/>)");
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Gate>(hub, name); };
    AddRoom("mg_slow",
            R"(<backdrop color="#4a3a5a"/><picture name="obj_slow_button" at="512 300" emoji="🔘" size="80 80"/>)");
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Slow>(hub, name); };
    AddRoom("ho_den", R"(<backdrop color="#4a4a3a"/><picture name="spr_den_cup" at="300 200" emoji="☕" size="70 70"/>
        <picture name="spr_other_newspaper" at="600 200" emoji="📰" size="70 70"/>
        <picture name="spr_other_page" at="512 384" emoji="📰" size="300 300" alpha="0" input="0"/>
        <anim name="anm_den_light" sequences="flicker:1"/>)",
            R"(<picture name="spr_den_win" emoji="🗺️" size="140 140"/>)");
    // From the options come the map as the reward, the scene's sound and its moving light. The
    // gate stays after the win, and with_reward makes the map open on a click once it is given.
    plan.rooms.back().make = HoRoom("ho_den", [](HoFrame& frame) { return std::make_unique<Den>(frame); },
                                    {.parent = "yard",
                                     .reward = "inv_map",
                                     .ambience = "level1/env/aud_den_env",
                                     .ambient = {"anm_den_light"},
                                     .keeps_gate = true,
                                     .with_reward = {OpensOnClick("inv_map")}})
                                 .make;

    // The items' pictures are drawn on the pointer by the carried drag. They are put in rm_shelf,
    // a room with an empty first text that no test here goes to.
    std::string items;
    for (const char* item : {"inv_coin", "inv_pin", "inv_map", "inv_gold"}) {
      items += std::string(R"(<picture name=")") + item + R"(" emoji="📦" size="80 80" drag="carried"/>)";
    }
    AddRoom("rm_shelf", "", "<group>" + items + "</group>");
    plan.start_room = "rm_yard";
    plan.inventory = [](Hub& hub, const std::string& name) {
      return std::make_unique<LevelInventory>(hub, name, ItemTable{});
    };
    AddEvents({"opn_yard", "win_dial", "win_lock", "get_coin", "get_pin", "win_vault", "get_gold", "opn_den", "win_den",
               "win_gate", "clk_lamp", "win_slow"});
    AddAsset("assets/strings/den.xml",
             R"(<strings><s id="tsk_den_cup">Cup</s><s id="ifo_lock">Press.</s><s id="ifo_vault">Press.</s>
            <s id="ifo_gate">Press.</s><s id="ifo_slow">Press.</s></strings>)");
  }
};

TEST_F(SceneOptionsTest, APuzzleWithoutTheMinigameButtonsIsWonWithoutThem) {
  Start();
  // Without the buttons, the dial must show no trace of a minigame's start: no opening sound and
  // no tmr_achiev_dial, neither before the win nor after it.
  EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_opn_m"))));
  EXPECT_FALSE(Object("tmr_achiev_dial").Exists());
  Play("click obj_dial_button \n expect done win_dial \n expect obj_dial_button.exists false");
  EXPECT_FALSE(Object("tmr_achiev_dial").Exists());
}

TEST_F(SceneOptionsTest, AMinigameWithTwoRewardsIsLeftWithTheLastOfThem) {
  Start();
  Play("click gmg_yard_lock \n expect room mg_lock \n click obj_lock_button \n expect done win_lock");
  const HintEntry* hint = cmn().hints.Find("get_coin");
  ASSERT_NE(hint, nullptr);
  // The hint for the win points at the place from win_hint, as a click, and not at the button.
  EXPECT_EQ(cmn().hints.Find("win_lock")->use_place, "spr_lock_back");
  EXPECT_EQ(cmn().hints.Find("win_lock")->type, HintType::Click);

  // The second reward is taken first. With the coin still lying there the room must stay, even
  // after 2 s.
  Play("click spr_lock_pin \n wait 2 \n expect room mg_lock");
  // The load comes between the two rewards, so that the one already taken must be known from what
  // was saved. Taking the coin then leaves for the yard and removes the gate.
  Restart();
  Play("expect room mg_lock \n click spr_lock_coin \n expect room rm_yard \n expect gmg_yard_lock.exists false");
}

TEST_F(SceneOptionsTest, AMinigameMayNameItsObjectsByAnotherStemAndGoUnhinted) {
  Start();
  // An entry that is not hinted is missing altogether, so Find gives null.
  EXPECT_EQ(cmn().hints.Find("win_vault"), nullptr);
  // The whole way is played, from gate to gold: the win, the reward and the way back have to work
  // with objects named safebox and a key named vault.
  Play(R"(click gmg_yard_vault
          click obj_safebox_button
          expect done win_vault
          click spr_safebox_gold
          expect room rm_yard
          expect has inv_gold
          expect gmg_yard_vault.exists false)");
}

TEST_F(SceneOptionsTest, AMinigameStillsItsMoodInTheReducedPerformanceMode) {
  Start();
  // Setting the mode changes a value and no more; the event, which ends in the key of the
  // minigame, makes it take effect. Both happen before the gate is clicked, so the glow must
  // already be off on arrival.
  cmn().engine.settings.performance_mode = 1;
  cmn().events.CallEventHandler("update_performance_mode_lock");
  Play("click gmg_yard_lock \n expect room mg_lock");
  EXPECT_FALSE(Object("anm_lock_glow").Active());
}

TEST_F(SceneOptionsTest, ASceneWithAGateThatStaysGivesAnItemThatOpens) {
  Start();
  cmn().engine.settings.performance_mode = 1;
  cmn().events.CallEventHandler("update_performance_mode_den");
  Play("click gho_yard_den \n expect room ho_den");
  // The reduced mode stills the moving light and leaves the sound alone.
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), Contains("level1/env/aud_den_env"));
  EXPECT_FALSE(Object("anm_den_light").Active());

  // Finding the one cup wins the scene, and the button hands over the map and goes back to the
  // yard. The gate is checked 2 s later, when a late removal would have shown.
  Play("click spr_den_cup \n click obj_int_dialog_ho_button \n expect room rm_yard \n expect has inv_map \n wait 2");
  EXPECT_TRUE(Object("gho_yard_den").Exists());
  // A press takes it up, and a release that has not carried it off puts it back, as the click that opens it.
  const auto clicks_to_open = [this] {
    Play("move inv_map \n press \n wait 0.1");
    EXPECT_EQ(engine().pointer.Dragged(), "inv_map");
    Play("release \n wait 1");
    EXPECT_EQ(engine().pointer.Dragged(), "");
  };
  // Run before and after a load, because opening on a click was tied to the item as it was given
  // and must hold for the restored one too.
  clicks_to_open();
  Restart();
  clicks_to_open();
}

TEST_F(SceneOptionsTest, AMinigameThatWaitsIsOnlyShownUntilItsStepStartsIt) {
  Start();
  Play("click gmg_yard_gate \n expect room mg_gate \n wait 1");
  // The missing timer and the unset start flag show that the puzzle has not begun, although its
  // room is open and its button can be seen.
  EXPECT_FALSE(Object("tmr_achiev_gate").Exists());
  EXPECT_FALSE(ox_global().progress[ProgressType::Std].events["win_gate"].start);
  Restart();  // Nor after a load.
  Play("expect room mg_gate");
  EXPECT_FALSE(Object("tmr_achiev_gate").Exists());

  // The lamp's click plays the step kept in the script, and from then on the timer exists.
  Play("click obj_gate_clk_lamp \n wait 2");
  EXPECT_TRUE(Object("tmr_achiev_gate").Exists());
  Play("click obj_gate_button \n expect done win_gate \n expect room rm_yard");
  EXPECT_TRUE(Object("gmg_yard_gate").Exists());  // Nor does the win open a way or close the gate of its own accord.
}

// The map stays open to a player while a minigame holds the lock. Whoever leaves so takes no lock along, and what the
// lock led to is dropped with it: the way back plays the move again.
TEST_F(SceneOptionsTest, AMinigameLeftUnderItsLockGivesItUpAndDropsWhatWasToFollow) {
  Start();
  // One second into a hold of two: the lock is on and the win is still to come.
  Play("click gmg_yard_slow \n expect room mg_slow \n click obj_slow_button \n wait 1");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  // The lock must be off as soon as the room is left, not when the 2 s run out.
  Goto("rm_yard");
  EXPECT_FALSE(Object("obj_int_lock").Input());
  // Well past the second that was left of the hold. If the dropped steps had lived on, win_slow
  // would be done by now.
  Wait(3);
  EXPECT_FALSE(cmn().progress.IsEventDone("win_slow"));
  EXPECT_FALSE(Object("obj_int_lock").Input());

  // The same press works again from the beginning, and this time the hold runs out: the win is
  // counted and the lock is let go.
  Play("click gmg_yard_slow \n expect room mg_slow \n click obj_slow_button \n wait 1");
  EXPECT_TRUE(Object("obj_int_lock").Input());
  Play("expect done win_slow");
  EXPECT_FALSE(Object("obj_int_lock").Input());
}

TEST_F(SceneOptionsTest, ASceneReadsANoteOfAnotherNameAndShutsItAsItIsLeft) {
  Start();
  Play("click gho_yard_den \n expect room ho_den \n click spr_other_newspaper \n wait 1");
  EXPECT_EQ(Object("spr_other_page").Alpha(), 1);
  Play("click spr_other_page \n wait 1");
  EXPECT_EQ(Object("spr_other_page").Alpha(), 0);
  // The page is left open on purpose, so that it is the leaving that has to shut it.
  Play("click spr_other_newspaper \n wait 1");
  Goto("rm_yard");
  EXPECT_EQ(Object("spr_other_page").Alpha(), 0);
}

}  // namespace
}  // namespace casebook
