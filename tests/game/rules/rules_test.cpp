/*
 * Drives the game's rules through a started game and checks what a player would see and hear:
 * sound channels, item uses, notes, gates, puzzles, tutorials and game modes. A test first lays
 * down its assets, rooms, profile and init handlers, then calls Start, and from there acts through
 * scripted pointer steps or direct calls on the hub. Sounds, narration lines and script errors
 * gather in a record that Take empties, so a bare Take before a step limits the next check to what
 * that step caused. Timed behaviour is reached by letting game time run with Wait, which makes the
 * lengths of the waits part of what is tested.
 */
#include <algorithm>
#include <cmath>

#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hud_rules.h"
#include "game/rules/items.h"
#include "game/rules/minigames.h"
#include "game/rules/name_parts.h"
#include "game/rules/narration.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "game/rules/tutorial_control.h"
#include "host/display.h"
#include "host/pointer.h"
#include "host/sound.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Adds to the base fixture a shed room with one object for each thing that the tests need: a
// letter that opens as a note, a hook to drop items on, a gate and a lamp.
class RulesTest : public GameTest {
 protected:
  // Runs before the test body, so what it registers is in place by the time the body calls Start.
  void SetUp() override {
    AddAsset("assets/strings/rules_test.xml", R"(<strings>
      <s id="bbt_idle_1">One.</s> <s id="bbt_idle_2">Two.</s> <s id="bbt_idle_3">Three.</s>
      <s id="bbt_shed_letter">A letter.</s> <s id="ifo_safe">Turn the dial.</s>  <!-- The fight's are the game's own. -->
      <s id="pop_hall">Hall</s> <s id="pop_hall_ce">Old hall</s>
    </strings>)");
    // The names carry the links between objects: the letter's shadow, its large copy and the
    // gate's glow are the base name with _shadow, _big and _focus added. The glow and the large
    // copy start at alpha 0, and the copy also refuses input, so neither shows nor takes a press
    // until a rule brings it in.
    AddRoom("rm_shed", R"xml(
      <picture name="spr_shed_letter" at="200 300" emoji="✉️" size="60 60"/>
      <decor name="spr_shed_letter_shadow" at="200 330" shape="ellipse" size="60 10"/>
      <area name="obj_shed_hook" at="700 200" size="80 80"/>
      <area name="grm_shed_hall" at="800 400" size="90 90" press="GotoRm(rm_hall)"
            enter="GateMouseEnter(CURSOR_RIGHT, hall)" leave="GateMouseLeave"/>
      <decor name="grm_shed_hall_focus" at="800 400" shape="glow" size="90 90" alpha="0"/>
      <area name="obj_shed_lamp" at="400 120" size="60 60" enter="SetCursor(CURSOR_HAND)">
        <particles name="gfx_shed_lamp" res="on"/>
      </area>
      <picture name="spr_shed_letter_big" at="512 360" emoji="📜" size="400 400" alpha="0" input="0"/>)xml");
    // The small letter and its large copy make the same NoteScale call, so one call both opens the
    // note and closes it, depending on its state. The callback counts closings.
    OnInit([this](Hub& cmn) {
      for (const char* picture : {"spr_shed_letter", "spr_shed_letter_big"}) {
        cmn.scene[picture].OnPress(
            [this, &cmn] { cmn.notes.NoteScale("spr_shed_letter", {}, [this] { ++closings; }); });
      }
    });
  }

  // Asks the sound engine itself, whereas GetAudio reads the channel's own list; the channel tests
  // use both.
  bool Sounds(const std::string& path) { return engine().sound.IsPlaying("assets/audio/" + path); }

  int closings = 0;
};

// Trace of the ambience: a and c play, then the list becomes b and a. Loop a simply goes on, c
// stops, and b is the one new sound; asking for a once more adds nothing.
TEST_F(RulesTest, ChannelsKeepOneCopyOfALoop) {
  Start();
  Audio& audio = cmn().audio;
  audio.EnvPlay({"a", "c"});
  Take(Kind::Sound);
  audio.EnvPlay({"b", "a"});
  audio.PlayAudio(Channel::Env, "a", true);
  EXPECT_THAT(Take(Kind::Sound), ElementsAre("assets/audio/b"));
  EXPECT_THAT(audio.GetAudio(Channel::Env), ElementsAre("a", "b"));
  EXPECT_FALSE(Sounds("c"));

  // Music and ambient music are separate channels: the second track replaces the first, while calm
  // plays on.
  audio.PlayAudio(Channel::MusEnv, "calm", true);
  audio.PlayAudio(Channel::Mus, "first", true);
  audio.PlayAudio(Channel::Mus, "second", true);
  EXPECT_FALSE(Sounds("first"));
  EXPECT_TRUE(Sounds("second") && Sounds("calm"));

  // Voices queue up, and the same one may stand in the queue twice. Stopping p removes both copies
  // and keeps the order of the rest.
  for (const char* voice : {"x", "p", "y", "p"}) audio.PlayAudio(Channel::Voc, voice);
  audio.StopAudio(Channel::Voc, "p");
  EXPECT_THAT(audio.GetAudio(Channel::Voc), ElementsAre("x", "y"));

  // Four effect calls give three sounds: tick, the first hum, and the hum after the pause. The
  // second hum falls in the same moment as the first and is dropped.
  Take(Kind::Sound);
  // An effect starts again even while it plays, though not twice at one moment.
  for (const char* effect : {"tick", "hum", "hum"}) audio.PlayAudio(Channel::Sfx, effect, true);
  Wait(0.1);
  audio.PlayAudio(Channel::Sfx, "hum", true);
  EXPECT_EQ(Take(Kind::Sound).size(), 3U);
  EXPECT_THAT(audio.GetAudio(Channel::Sfx), ElementsAre("hum"));
}

TEST_F(RulesTest, AmbientMusicRotatesUntilItIsStopped) {
  Start();
  Audio& audio = cmn().audio;
  Take(Kind::Sound);
  audio.PlayMusEnv("theme", true, 2);
  // The track starts after its delay of 2 seconds, and the 63 seconds that follow are long enough
  // for it to come round exactly once more.
  Wait(2 + 63);
  EXPECT_THAT(Take(Kind::Sound), ElementsAre("assets/audio/theme", "assets/audio/theme"));

  audio.PlayMusEnv("fight", false, 1);
  Wait(1.1);
  EXPECT_THAT(audio.GetAudio(Channel::MusEnv), ElementsAre(StartsWith("mus_env/aud_track")));
  // Forty turns give a chance repeat ample room to show. The assertion stops at the first track
  // that follows itself.
  for (int turn = 0; turn < 40; ++turn) {
    const auto before = audio.GetAudio(Channel::MusEnv);
    audio.PlayMusEnv();
    ASSERT_NE(audio.GetAudio(Channel::MusEnv), before);
  }

  // The stop comes while the one-second delay is still running, so it has to cancel the start to
  // come as well as the track now playing. Waiting 2 seconds goes past the moment when a forgotten
  // start would sound.
  audio.PlayMusEnv("fight", false, 1);
  audio.StopMusEnv();
  Wait(2);
  EXPECT_THAT(audio.GetAudio(Channel::MusEnv), IsEmpty());
}

// In a close-up, all that it shows is there to try things on: an item put down on its bare ground is a wrong use, as
// in the room it would only go back.
TEST_F(RulesTest, AnItemPutDownInACloseUpIsAnswered) {
  Start("levelext");
  Play("click spr_hall_key \n click gzz_hall_desk \n wait 1");
  const host::Vec2 desk = Object("zz_desk").StagePosition();
  Take(Kind::Narration);
  // The point lies 150 units below the close-up's middle, on its ground and not on a named target.
  Play("use inv_key " + std::to_string(desk.x) + "," + std::to_string(desk.y + 150) + " \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre(testing::MatchesRegex("bbt_wrongapply_[123]_ce")));
  // The wrong use costs nothing: the key is still held.
  Play("expect has inv_key");
}

TEST_F(RulesTest, ADropThatNoUseTakesIsAnsweredAndNeverTwiceAlike) {
  Start("levelext");
  Play("click spr_hall_key");
  std::string last;
  // Six drops over three variants force lines to come round again, so the rule can be only that
  // neighbours differ.
  for (int drop = 0; drop < 6; ++drop) {
    Play("use inv_key grm_hall_garden \n wait 1");
    const auto lines = Take(Kind::Narration);
    // An assertion and not an expectation, because the next line reads lines[0] and needs exactly
    // one entry. Lines end in _ce in the level started here.
    ASSERT_THAT(lines, ElementsAre(testing::MatchesRegex("bbt_wrongapply_[123]_ce")));
    // The exchange stores the new line and hands back the one before it, so each drop is compared
    // with its predecessor. On the first pass there is none and the check passes.
    EXPECT_NE(std::exchange(last, lines[0]), lines[0]);
  }
  Play("use inv_key obj_hall_door \n expect done use_key");
  EXPECT_THAT(Take(Kind::Narration), IsEmpty());
}

TEST_F(RulesTest, AnUnknownUseIsAScriptErrorAndTheItemComesBack) {
  // The item's drop lists two uses, and the first is one that no room has registered. The picture
  // stands on the second line of the asset, which is where the expected inventory.xml:2 comes
  // from.
  AddAsset("assets/fixture/inventory.xml", R"xml(<scene><group name="chapter_inv_hub">
    <picture name="inv_key" emoji="🗝️" size="80 80" drag="carried" drop="UseItem(rm_hall.use_nail, rm_hall.use_key)"/>
    </group></scene>)xml");
  Start();
  Play("click spr_hall_key");
  player().Use("inv_key", host::Vec2{500, 420});
  EXPECT_THAT(Take(Kind::ScriptError), ElementsAre(AllOf(HasSubstr("inventory.xml:2"), HasSubstr("rm_hall.use_nail"))));
  // This second drop works only if the failed one put the key back. It also shows that the unknown
  // name at the head of the list does not keep use_key from being tried.
  player().Use("inv_key", "obj_hall_door");
  Take(Kind::ScriptError);
  EXPECT_TRUE(cmn().progress.IsEventDone("use_key"));
}

TEST_F(RulesTest, NarrationVariantsTakeTurnsAcrossARestart) {
  Start();
  cmn().narration.ShowBbt("bbt_idle", {.count = 3});
  cmn().narration.ShowBbt("bbt_idle", {.count = 3});
  Restart();
  cmn().narration.ShowBbt("bbt_idle", {.count = 3});
  cmn().narration.ShowBbt("bbt_idle", {.count = 3});
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_idle_1", "bbt_idle_2", "bbt_idle_3", "bbt_idle_1"));

  // Clearing the record forgets whose turn it was. With two variants and no line twice running,
  // the first random pick settles the others: 2, then 1, then 2.
  ox_global().bbt.clear();
  for (int line = 0; line < 3; ++line) cmn().narration.ShowBbt("bbt_idle", {.count = 2, .random = true});
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_idle_2", "bbt_idle_1", "bbt_idle_2"));
}

TEST_F(RulesTest, AnOpenNoteTakesEveryPressAndRefusesDrops) {
  // Makes the hook a right place for the key, so that a refusal while the note is open can come
  // from the note alone.
  OnInit([](Hub& cmn) {
    cmn.items.AddUse("rm_hall", "use_key", [&cmn] { return cmn.items.ApplyObj("inv_key", "obj_shed_hook"); });
  });
  Start();
  Play("click spr_hall_key");
  Goto("rm_shed");
  Play("click spr_shed_letter \n wait 0.4");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_shed_letter"));
  EXPECT_EQ(Object("spr_shed_letter_shadow").Alpha(), 0);
  // The large copy opens at the place the room gave it, not over the small letter.
  EXPECT_EQ(Object("spr_shed_letter_big").Position(), (host::Vec2{512, 360}));
  Play("use inv_key obj_shed_hook");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre(StartsWith("bbt_wrongapply")));

  // The click lands on the middle of the gate, whose press would lead to the hall. The open note
  // takes it instead and closes, so the room stays the same.
  Play("wait 1 \n click 800,400 \n wait 1 \n now expect room rm_shed");
  EXPECT_FALSE(cmn().notes.IsOpen());
  EXPECT_EQ(Object("spr_shed_letter").Alpha(), 1);
  EXPECT_EQ(Object("spr_shed_letter_big").Position(), (host::Vec2{512, 360}));
  // The same drop as before is now taken without a word, as the note no longer stands in its way.
  Play("use inv_key obj_shed_hook");
  EXPECT_THAT(Take(Kind::Narration), IsEmpty());
}

// Three ways of closing are counted: a press on the large copy, a direct call, and a press on the
// hint button. The direct call is made twice, and the second finds nothing open and must not
// report again.
TEST_F(RulesTest, ANoteReportsEveryKindOfClosingOnce) {
  plan.start_room = "rm_shed";
  Start();
  Play("click spr_shed_letter \n wait 0.4 \n click spr_shed_letter_big");
  EXPECT_EQ(closings, 1);

  Play("click spr_shed_letter \n wait 0.4");
  cmn().notes.NoteScaleClose({"spr_shed_letter"});
  cmn().notes.NoteScaleClose({"spr_shed_letter"});
  EXPECT_EQ(closings, 2);
  EXPECT_FALSE(cmn().notes.IsOpen());

  Play("click spr_shed_letter \n wait 0.4 \n click obj_int_button_hint_button");
  EXPECT_EQ(closings, 3);
  // The room is switched off just after the closing press, while the letter may still be
  // shrinking. The note must end and release the interface even though its room no longer runs.
  Object("rm_shed").SetActive(false);
  Wait(1);
  EXPECT_FALSE(cmn().notes.IsOpen());
  EXPECT_FALSE(cmn().interface.IsLocked()) << "a frozen note must not hold the lock";
}

// The other tests give the note 0.4 seconds to open; here it is closed after 0.1. The full second
// after that lets any step left over from the opening run out, which would bring the note back.
// The last click shows that it can still be opened normally.
TEST_F(RulesTest, ANoteThatIsClosedAtOnceWhileItOpensStaysClosed) {
  plan.start_room = "rm_shed";
  Start();
  Play("click spr_shed_letter \n wait 0.1");
  cmn().notes.NoteScaleClose({"spr_shed_letter"});
  Wait(1);
  EXPECT_FALSE(cmn().notes.IsOpen());
  EXPECT_EQ(Object("spr_shed_letter").Alpha(), 1);
  Play("now click spr_shed_letter \n wait 0.4");
  EXPECT_EQ(Object("spr_shed_letter_big").Position(), (host::Vec2{512, 360}));
}

TEST_F(RulesTest, AGateLightsUpAndNamesItsRoomInEveryMode) {
  // The mode without helps, in which the lamp's hand cursor is withheld. A gate's cursor, glow and
  // name must stay, since the player finds the way by them.
  profile.gamemode = GameMode::Hardcore;
  plan.start_room = "rm_shed";
  Start("levelext");
  Play("move grm_shed_hall \n wait 0.6");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_RIGHT);
  EXPECT_EQ(Object("grm_shed_hall_focus").Alpha(), 1);
  // The shed's strings hold both Hall and Old hall for this gate; the level started here picks the
  // one whose id ends in _ce.
  EXPECT_EQ(Object("txt_int_popup").Text(), "Old hall");
  Play("move 500,500 \n wait 0.4");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
  EXPECT_EQ(Object("grm_shed_hall_focus").Alpha(), 0);
  EXPECT_FALSE(Object("obj_int_popup_impl").Visible());
}

// Its leave went with it: a close-up that then closes by itself would leave the hand over a bare wall.
TEST_F(RulesTest, WhatAPressTakesAwayLeavesThePlainCursorUnderTheLock) {
  OnInit([](Hub& cmn) {
    cmn.scene["obj_shed_lamp"].OnPress([&cmn] {
      // The lock comes before the deletion, so the cursor has to be put back while input is
      // already locked and no later move of the pointer can do it.
      cmn.items.Lock(true);
      cmn.scene["obj_shed_lamp"].Delete();
    });
  });
  plan.start_room = "rm_shed";
  Start();
  Play("move obj_shed_lamp");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
  Play("click obj_shed_lamp");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
}

TEST_F(RulesTest, ACloseUpOpensAsItsRoomDescribedIt) {
  // The description is given at init, before the close-up is first opened; its target point
  // overrides the usual place and NotFrame leaves the frame hidden.
  OnInit([](Hub& cmn) { cmn.gates.DescribeCloseUp("zz_desk", {.frame = FrameKind::NotFrame, .to = {{600, 300}}}); });
  Start();
  Play("click gzz_hall_desk \n wait 1");
  EXPECT_EQ(Object("zz_desk").Position(), (host::Vec2{600, 300}));
  EXPECT_FALSE(Object("grd_int_frame_subroom_zz_desk").Visible());
}

TEST_F(RulesTest, AHiddenObjectSceneResumesAndLeadsOutWhenWon) {
  bool rewarded = false;
  OnInit([&](Hub& cmn) {
    cmn.events.AddSubscriber(
        "win_attic", [&] { rewarded = true; }, "rm_hall");
  });
  AddRoom("rm_props", "", R"(<picture name="spr_attic_win" emoji="🏆" size="90 90"/>)");
  Start();
  Play("click gho_hall_attic \n click spr_attic_hat \n wait 2");
  // Marking and then unmarking leaves a trace of its own, which must outlive the restart just as
  // the found hat does.
  cmn().ho.SetMarkedTask("attic", "cup");
  EXPECT_FALSE(cmn().ho.IsUnmarkedTask("attic", "cup"));
  cmn().ho.UnmarkTask("attic", "cup");
  Restart();
  EXPECT_TRUE(cmn().ho.IsUnmarkedTask("attic", "cup"));
  EXPECT_FALSE(Object("spr_attic_hat").Exists());

  // Cleared so that the last check can be met only by the win that follows.
  rewarded = false;
  Play("click spr_attic_cup \n expect done win_attic \n wait 3");
  // Before the player leaves, the saved room is already the hall, so a game ended at this point
  // would resume there and not in the finished scene.
  EXPECT_EQ(ox_global().Common().currentroom, "rm_hall");
  Play("click obj_int_dialog_ho_button \n expect room rm_hall");
  EXPECT_TRUE(rewarded);
}

TEST_F(RulesTest, AReplayedSceneLeadsBackToTheExtras) {
  AddRoom("rm_props", "", R"(<picture name="spr_attic_win" emoji="🏆" size="90 90"/>)");
  plan.start_room = "ho_attic";
  // Starting this level in the scene makes it a replay: the win leads to rm_extra, and the hall is
  // never prepared for opening.
  Start("levelscr");
  Play("click spr_attic_hat \n click spr_attic_cup \n click obj_int_dialog_ho_button \n expect room rm_extra");
  EXPECT_THAT(TakeCalls(), testing::Not(Contains("rm_hall.PreOpen")));
}

TEST_F(RulesTest, AMinigameKeepsItsSkipRechargeBetweenVisits) {
  Start();
  Play("click gmg_hall_safe \n expect room mg_safe \n click obj_int_button_skip_button");
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "hnt_not_ready");
  Play("click obj_dialog_transpanent \n click obj_int_button_info");
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "ifo_safe");
  Play("wait 1 \n click 900,100 \n click obj_int_button_reset");
  EXPECT_THAT(TakeCalls(), Contains("mg_safe.Reset"));

  Play("wait 10 \n click grm_safe_hall \n expect room rm_hall \n wait 30");
  // The value runs down towards zero, at which the skip is ready. The wide range proves that it is
  // partly charged; the exact value is then compared with what the button shows on return.
  const double left = cmn().progress.Record("win_safe").skiptimer;
  EXPECT_THAT(left, AllOf(testing::Gt(0.3), testing::Lt(0.7)));
  Play("click gmg_hall_safe \n expect room mg_safe");
  EXPECT_NEAR(cmn().interface.ButtonSkipGetTime(), left, 0.05);

  Play("wait 30 \n click obj_int_button_skip_button \n expect done win_safe \n move obj_int_button_hint_button");
  EXPECT_TRUE(cmn().progress.Record("win_safe").skip_clk);
}

// The item covers the puzzle, whose skip is still on screen: a press there would spend the charge on nothing.
TEST_F(RulesTest, AnItemOverAPuzzleKeepsItsSkip) {
  OnInit([](Hub& cmn) { cmn.modules.DefineCloseUp("box"); });  // The box is only looked at.
  Start();
  Play("click gzz_hall_desk \n click spr_desk_box \n click obj_int_frame_subroom_button_zz_desk");
  // Seventy seconds are enough to charge the skip fully, so when the press does nothing it is the
  // item that holds it back, not a missing charge.
  Play("click gmg_hall_safe \n expect room mg_safe \n wait 70 \n click inv_box \n wait 1");
  ASSERT_EQ(cmn().deploy.OpenItemKey(), "box");
  Take(Kind::Sound);
  Play("click obj_int_button_skip_button \n wait 1");
  EXPECT_THAT(Take(Kind::Sound), testing::Not(Contains("assets/audio/aud_skip")));
  EXPECT_FALSE(cmn().progress.IsEventDone("win_safe"));
  EXPECT_FALSE(cmn().progress.Record("win_safe").skip_clk);
  // Zero or less means that the charge is still whole. Once the item is closed, the same button
  // spends it and wins.
  EXPECT_LE(cmn().interface.ButtonSkipGetTime(), 0);

  Play("click spr_int_deploy_inv_close \n wait 1 \n click obj_int_button_skip_button \n expect done win_safe");
  EXPECT_TRUE(cmn().progress.Record("win_safe").skip_clk);
}

TEST_F(RulesTest, TheButtonsServeThePuzzleInFront) {
  AddEvents({"win_bossfight", "win_box"});
  Start();
  Play("click gzz_hall_desk \n click spr_desk_box");
  cmn().minigames.MiniGameShow("bossfight");
  // The info text follows the puzzle's stage: stage 3 shows the text numbered 2.
  cmn().progress.Record("win_bossfight").stage = 3;
  Play("click obj_int_button_reset \n click obj_int_button_info");
  // Reset and info need not have the same target. With the fight shown over the desk, reset goes
  // to the desk's close-up while the info text is the fight's.
  EXPECT_THAT(TakeCalls(), Contains("zz_desk.Reset"));
  EXPECT_EQ(Object("txt_int_dialog").TextId(), "ifo_bossfight_2");
  cmn().minigames.MiniGameHide("bossfight");

  Play("wait 2 \n click inv_box \n wait 1");
  cmn().minigames.MiniGameShow("box");
  Play("click obj_int_button_reset");
  EXPECT_THAT(TakeCalls(), Contains("box.Reset"));
  Play("click spr_int_deploy_inv_close \n move obj_int_button_hint_button");
}

TEST_F(RulesTest, OpeningAnItemRunsItsHandlersAndLeavesTheMinigame) {
  OnInit([this](Hub& cmn) {
    cmn.events.AddSubscriber(
        "get_box", [this] { plan.calls.push_back("handler"); }, "inv_box");
    // Tells the item where to take the player when it is opened in the safe puzzle: back to the
    // hall. That is why opening the box leaves the puzzle.
    cmn.interface.DeployPreviousLoc("mg_safe", "rm_hall");
  });
  Start();
  Play("click gzz_hall_desk \n click spr_desk_box \n click obj_int_frame_subroom_button_zz_desk");
  Play("click gmg_hall_safe \n expect room mg_safe \n wait 1");
  TakeCalls();
  Play("click inv_box");
  // The order is the rule: first the item's own handlers, then the puzzle's closing, then the
  // item's opening.
  EXPECT_THAT(TakeCalls(), ElementsAre("handler", "mg_safe.PreClose", "box.PreOpen"));
  Play("expect room rm_hall \n wait 1");
  EXPECT_EQ(cmn().deploy.OpenItemKey(), "box");
  Play("click inv_box \n wait 1");
  EXPECT_EQ(cmn().deploy.OpenItemKey(), "");
}

// A drop target may take drops without taking presses, and so while the room that holds it is being left.
TEST_F(RulesTest, AnItemIsUsedNowhereBetweenTwoRooms) {
  int uses = 0;
  // The use accepts any drop, since the count is above zero from the first call on. The count
  // alone therefore tells whether a drop got through.
  OnInit([&uses](Hub& cmn) { cmn.items.AddUse("rm_hall", "use_key", [&uses] { return ++uses > 0; }); });
  Start();
  // No wait stands between the press on the gate and the drop, so the drop falls in the change of
  // rooms. The same drop after arrival is counted once.
  Play("click spr_hall_key \n wait 1 \n click grm_hall_garden \n use inv_key 720,420");
  EXPECT_EQ(uses, 0);
  EXPECT_FALSE(cmn().interface.IsLocked());
  Play("expect room rm_garden \n wait 1 \n use inv_key 720,420");
  EXPECT_EQ(uses, 1);
}

// A puzzle in the room locks the bar, and gives it its input back as the player leaves.
TEST_F(RulesTest, TheBarTakesNoPressOnTheWayIntoABonusRoom) {
  OnInit([](Hub& cmn) {
    cmn.modules.FindAs<FixtureRoom>("rm_hall")->hooks.pre_close = [&cmn] {
      cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
    };
  });
  Start();
  cmn().hud.EnterRmWithoutInterface("rm_achievements");
  // Checked without any wait, after the hook has given the bar its input back; the way into the
  // bonus room must have the last word.
  EXPECT_FALSE(Object("int_inventory").Input());
}

TEST_F(RulesTest, ABonusRoomHidesTheDisplayAndIsNotRecorded) {
  Start();
  cmn().hud.EnterRmWithoutInterface("rm_achievements");
  Wait(2);
  // Two notions of the current room part here: the room on screen is the bonus room, while the
  // saved one stays the hall, where a resumed game belongs.
  EXPECT_EQ(cmn().room.GetCurrentRoom(), "rm_achievements");
  EXPECT_EQ(ox_global().Common().currentroom, "rm_hall");
  EXPECT_FALSE(Try("now move obj_int_button_hint_button"));
  cmn().hud.ExitRmWithoutInterface();
  Play("move obj_int_button_hint_button");
}

TEST_F(RulesTest, SceneEffectsEndWhereTheyShould) {
  plan.start_room = "rm_shed";
  Start();
  SceneEffects& effects = cmn().effects;
  const host::Object letter = Object("spr_shed_letter");
  bool landed = false;
  effects.ItemFly(letter.Name(), [&] { landed = true; }, {.angle = 0});
  // The flight begins at once 150 units above the letter's place and at 1.25 times its size, and
  // ends at the place itself after about a second.
  EXPECT_EQ(letter.Position(), (host::Vec2{200, 150}));
  EXPECT_EQ(letter.Scale().x, 1.25);
  Wait(1.1);
  EXPECT_TRUE(landed);
  EXPECT_EQ(letter.Position(), (host::Vec2{200, 300}));

  bool there_at_the_end = false;
  // The callback runs while the letter still exists, and the letter is deleted only afterwards, so
  // a handler may still read it.
  effects.PlayEffectHO(letter.Name(), [&] { there_at_the_end = letter.Exists(); });
  EXPECT_EQ(letter.StagePosition(), (host::Vec2{200, 300}));
  Wait(0.5);
  EXPECT_TRUE(there_at_the_end);
  EXPECT_FALSE(letter.Exists() || Object("pfx_effect_ho_spr_shed_letter").Exists());

  // The particles hang under the lamp, which hangs under the room, so the change has to reach
  // deeper than direct children.
  effects.TurnChildGfx({"rm_shed"}, "rm_shed", "");
  EXPECT_EQ(Object("gfx_shed_lamp").Res(), "");
  effects.TurnChildGfx({}, "rm_shed", SPARKLE_RES);
  EXPECT_EQ(Object("gfx_shed_lamp").Res(), SPARKLE_RES);
}

TEST_F(RulesTest, ParallaxLayersLagBehindTheCursor) {
  plan.start_room = "rm_shed";
  Start();
  const std::vector<ParallaxLayer> layers{{"spr_shed_letter", {200, 300}, 32, /*narrow_shift=*/50}};
  Play("move 1195,384");  // Half of the wide stage from its centre.
  // The pointer is half a stage from the centre, which at strength 32 would end as a shift of 16.
  // One call from rest moves the layer by only 3, and this is the lag.
  host::Vec2 lean = cmn().effects.AnimForCur(layers, {});
  EXPECT_EQ(Object("spr_shed_letter").Position(), (host::Vec2{203, 300}));

  engine().display.SetWidescreen(false);
  Play("move 512,576");
  // Each call is given the lean returned by the last, so the layer creeps to its goal. Across, the
  // pointer is centred and only the narrow shift of 50 remains: 200 becomes 250. Down, 192 of 768
  // is a quarter, and a quarter of 32 is 8: 300 becomes 308.
  for (int step = 0; step < 300; ++step) lean = cmn().effects.AnimForCur(layers, lean);
  EXPECT_NEAR(Object("spr_shed_letter").Position().x, 250, 0.01);
  EXPECT_NEAR(Object("spr_shed_letter").Position().y, 308, 0.01);
}

TEST_F(RulesTest, LightsFlickerWithoutEndAndOnlyOneKindFlashes) {
  plan.start_room = "rm_shed";
  Start();
  // Measures the fastest change of alpha per second over 3000 frames, and checks on the way that
  // the light never drops below 0.2. That it is still animating at the end shows that the flicker
  // has no last step.
  const auto steepest_change = [this](const host::Object& light) {
    double steepest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      const double before = light.Alpha();
      Wait(playtest::FRAME_TIME);
      EXPECT_GE(light.Alpha(), 0.2);
      steepest = std::max(steepest, std::abs(light.Alpha() - before) / playtest::FRAME_TIME);
    }
    EXPECT_TRUE(light.IsAnimating(host::Property::Alpha));
    return steepest;
  };
  cmn().effects.AnimateAmbientLight("spr_shed_letter");
  EXPECT_THAT(steepest_change(Object("spr_shed_letter")), AllOf(testing::Gt(0.3), testing::Lt(2.5)));
  cmn().effects.AnimateFlashLight("spr_shed_letter_shadow");
  // The bounds do not overlap: the ambient light stays under 2.5 a second, while the flash must
  // pass 2.9 at least once.
  EXPECT_GT(steepest_change(Object("spr_shed_letter_shadow")), 2.9);
}

TEST(NamePartsTest, KeepEmptyParts) {
  // Two underscores in a row enclose an empty part and a trailing one leaves an empty part at the
  // end. Keeping them lets Expose rebuild the exact name.
  EXPECT_THAT(Parser("obj__big_2_"), ElementsAre("obj", "", "big", "2", ""));
  for (const char* name : {"", "pier", "_a__b_"}) EXPECT_EQ(Expose(Parser(name)), name);
}

// One row of the mode table: the settings to start with and what the player should then get.
struct ModeCase {
  const char* name;
  GameMode mode;
  bool switches;  // Of the custom mode.
  bool helps;
  bool tutorial;
};

class GameModeTest : public RulesTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(GameModeTest, SwitchesTheHelps) {
  const auto [name, mode, switches, helps, tutorial] = GetParam();
  profile.gamemode = mode;
  CustomMode& custom = profile.gamemode_custom;
  // The switches are set in all modes, so that the table can prove they count in Custom alone:
  // Hardcore has them on and gives no helps, Casual has them off and gives them all.
  custom.hint = custom.skip = custom.tasks = custom.tutorial = custom.text = custom.cursor = custom.plus_inv = switches;
  custom.skip_value = 15;
  profile.MakeTutorial(ProgressType::Std, {{"tutorial_page_3", {.position = {512, 300}}}});
  // Using the key depends on having it. Once the key is picked up, use_key is the open task that
  // the map names further down.
  plan.events = {{"get_key", "rm_hall", std::vector<std::string>{}}, {"use_key", "rm_hall", {{"get_key"}}}};
  Start();
  EXPECT_EQ(Object("spr_box_plus").Visible(), helps);

  Play("click obj_int_button_hint_button");
  EXPECT_EQ(Object("obj_hint_spr_hall_key").Exists(), helps);
  if (!helps) Play("expect txt_int_dialog.text_id hnt_hardcore \n click obj_dialog_transpanent");

  Play("click spr_hall_key \n use inv_key grm_hall_garden");
  EXPECT_EQ(Take(Kind::Narration).size(), helps ? 1U : 0U);
  // The sound of a wrong use comes in all modes; only the spoken line is a help.
  EXPECT_THAT(Take(Kind::Sound), Contains("assets/audio/aud_clk_wrong"));

  Play("wait 1 \n click gmg_hall_safe \n wait 62 \n click obj_int_button_skip_button");
  EXPECT_EQ(cmn().progress.IsEventDone("win_safe"), helps);
  if (!helps) Play("expect txt_int_dialog.text_id str_skip_hardcore \n click obj_dialog_transpanent");

  Wait(2);
  Goto("rm_shed");
  Play("move obj_shed_lamp");
  EXPECT_EQ(engine().pointer.CursorNumber() == CURSOR_HAND, helps);

  Take(Kind::Debug);
  Play("click obj_int_button_map_button");
  EXPECT_EQ(Take(Kind::Debug),
            helps ? std::vector<std::string>{"the map shows a task in rm_hall: use_key"} : std::vector<std::string>{});

  cmn().tutorial.TutorialShow("tutorial_page_3");
  // Has a column of its own because Advanced gives the other helps but no tutorial.
  EXPECT_EQ(cmn().interface.IsTutorialActive(), tutorial);
}

// The name in each row becomes the suffix of its test, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Each, GameModeTest,
                         testing::Values(ModeCase{"Casual", GameMode::Casual, false, true, true},
                                         ModeCase{"Advanced", GameMode::Advanced, false, true, false},
                                         ModeCase{"Hardcore", GameMode::Hardcore, true, false, false},
                                         ModeCase{"CustomOn", GameMode::Custom, true, true, true},
                                         ModeCase{"CustomOff", GameMode::Custom, false, false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace casebook
