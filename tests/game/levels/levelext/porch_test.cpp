// The porch, stretch by stretch as the walkthrough plays it, and what a game left halfway finds.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/framework/level_loader.h"
#include "game/framework/mod_subroom.h"
#include "game/kit/steps.h"
#include "game/levels/insets.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "host/pointer.h"
#include "host/texts.h"

namespace casebook {
namespace {

constexpr auto PORCH = "rm_porch_ext";

class PorchTest : public LevelExtTest {
 protected:
  // The room and its close-ups; the morphing object and the collectible blink, the things found in the puddle's box go
  // in play and only hide with their search at a load, and the bubble stays as it was when the puddle closed for good.
  Scenery Porch() {
    return {.roots = {PORCH, "zz_entrancedoor_ext", "zz_backdoor_ext", "zz_sign_lvl4_ext", "zz_puddle_ext"},
            .blinking = {"obj_porch_ext_morph", "obj_porch_ext_collect"},
            .restless = [this](const host::Object& object) {
              return (object.Name() == "obj_puddle_ext_ho" && IsDone(cmn(), "win_puddle_ext")) ||
                     (object.Name() == "obj_puddle_ext_zz" && IsDone(cmn(), "use_tape_ext"));
            }};
  }
  void BackOnThePorch() { Play("expect room rm_porch_ext \n wait 2"); }
};

// Each stretch of the room, played from the save that the chapter's order leads to, with what rooms not played here
// give handed over, in both editions (the standard one counts the puzzle pieces as taken); a relaunch then shows the
// room and its close-ups as play left them.
TEST_F(PorchTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  // The puzzle piece in the sign, which the walkthrough takes on its first look there, in the collector's edition.
  const std::string piece =
      "click gzz_porch_ext_sign_lvl4_ext \n click spr_sign_lvl4_ext_collect2_item_17 \n wait 1 \n"
      "click obj_int_frame_subroom_button_zz_sign_lvl4_ext \n wait 1";
  for (const host::Edition edition : {host::Edition::Collectors, host::Edition::Standard}) {
    SCOPED_TRACE(edition == host::Edition::Standard ? "standard" : "collector's");
    profile = {};
    options.edition = edition;
    // In the chapter's order, since each start keeps what the one before marked.
    PlayEachStretch(
        {
            {"porch_arrival", "beg_levelext", PORCH, {}},
            {"porch_sign", "use_signpart_ext", PORCH, {"inv_signpart_ext"}},
            {"porch_carkey", "use_carkey_ext", PORCH, {"inv_carkey_ext"}},
            {"porch_raven", "use_loadedflaregun_ext", PORCH, {"inv_loadedflaregun_ext"}},
            {"porch_tape",
             "use_chargedbattery_ext",
             PORCH,
             {"inv_chargedbattery_ext"},
             {},
             edition == host::Edition::Collectors ? piece : ""},
        },
        [this](const StretchCase&) { ExpectTheSameAfterARelaunch(Porch(), [this] { BackOnThePorch(); }); });
  }
}

// Once the main story is won, the menu's card of the bonus chapter begins it on the porch, with its film.
TEST_F(PorchTest, TheMenusBonusCardBeginsTheChapterOnThePorch) {
  profile.progress[ProgressType::Std].common.gamewin = true;
  profile.MakeTutorial(ProgressType::Std, {});
  profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
  levels = FixtureLevels(plan);
  (*levels)["levelext"] = Levels().at("levelext");
  StartMenu();
  Play(R"(click obj_menu_play
          click dialog_playchoice_ext_button_play
          expect room rm_porch_ext
          click obj_int_dialog_video_skip
          expect done see_intro_lvl4)");
  EXPECT_EQ(cmn().level.Name(), "levelext");
  EXPECT_TRUE(ox_global().progress[ProgressType::Ext].common.gamestart);
}

// A chapter that was left during its film starts it again over the black room; once it ends, the heads-up display is
// back and the first task is set.
TEST_F(PorchTest, AnIntroCutShortPlaysAgain) {
  ExpectACutShortIntroToPlayAgain({.room = PORCH,
                                   .film = "see_intro_lvl4",
                                   .first_look = "wait 1",
                                   .to_the_task = "click obj_int_dialog_portrait_button",
                                   .task = "lvl4_1_get_inside_mansion",
                                   .agent = 1});
}

TEST_F(PorchTest, TheIntrosTaskTakesThePlaceOfAnUnreadNote) {
  ExpectTheIntrosTaskToReplaceAnUnreadNote(PORCH, "see_intro_lvl4", "lvl4_1_get_inside_mansion",
                                           "click obj_int_dialog_portrait_button");
}

TEST_F(PorchTest, TheAgentsCardOutlastsAClickAsTheFilmEnds) {
  ExpectACardToOutlastAClickAsTheFilmEnds(PORCH, "int_dialog_portrait");
}

// The intro's end gives the chapter's first task, whose dialog follows the agent's card: a game closed on the card or
// on the dialog keeps the task, and announces it at each launch until its dialog has been closed.
TEST_F(PorchTest, TheIntrosTaskOutlastsAGameClosedBeforeItsDialogIsRead) {
  for (const std::string before :
       {"", "click obj_int_dialog_portrait_button \n expect obj_int_dialog_task_root.input 1"}) {
    SCOPED_TRACE(before);
    profile = {};
    profile.task_current = "lvl3_4_prevent_catastrophe";  // Where the main story left it.
    StartAt("beg_levelext", PORCH);
    Play("click obj_int_dialog_video_skip \n expect done see_intro_lvl4 \n" + before);
    Restart();
    Play(R"(expect state task_current lvl4_1_get_inside_mansion
            expect txt_int_dialog_task_header.text_id str_dialog_task_header_new_task
            click obj_int_dialog_task
            wait 1)");
    Restart();
    Play("wait 2 \n now expect obj_int_dialog_task.alpha 0 \n now expect state task_unread false");
  }
}

// A tool that is not due yet opens nothing, not even the close-up on whose gate it is dropped, and stays in the bar:
// the amulets wait for the spray can to be out from under the car. On the stash's lid itself, the top hat has a line
// of its own. The room shows the glove in the stash only once the lid is off.
TEST_F(PorchTest, AnAmuletBeforeTheSprayOpensNothing) {
  StartAt("get_spray_ext", PORCH, {}, {"get_hatamulet2_ext"});
  Hand("inv_hatamulet2_ext");
  for (const char* place : {"gzz_porch_ext_backdoor_ext", "gzz_porch_ext_sign_lvl4_ext"}) {
    SCOPED_TRACE(place);
    Play(std::string("use inv_hatamulet1_ext ") + place + " \n wait 1 \n expect has inv_hatamulet1_ext");
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
  Play(R"(now expect spr_porch_ext_zz_backdoor_ext_glove.alpha 0
          click gzz_porch_ext_backdoor_ext
          wait 1
          use inv_hatamulet1_ext obj_backdoor_ext_stash
          expect txt_int_blackbartext.text_id bbt_backdoor_ext_use_hatamulet1_ext_early_ce
          wait 1
          expect has inv_hatamulet1_ext
          expect not done use_hatamulet1_ext
          click spr_backdoor_ext_spray_ext
          use inv_hatamulet2_ext obj_backdoor_ext_use_hatamulet2_ext
          expect done use_hatamulet2_ext
          expect spr_backdoor_ext_rubberglove_lvl4_ext.input false)");
  // The stash stays shut on one amulet, also after a relaunch.
  Restart();
  Play("now expect spr_porch_ext_zz_backdoor_ext_glove.alpha 0 \n click gzz_porch_ext_backdoor_ext \n wait 1");
  EXPECT_EQ(Object("anm_backdoor_ext_insert_hat2").Alpha(), 1);
  EXPECT_FALSE(Object("spr_backdoor_ext_rubberglove_lvl4_ext").Input());
  EXPECT_EQ(Object("anm_backdoor_ext_stash_open").Alpha(), 0);
  // The top hat opens it, and the room shows the glove inside until it is taken, also after a relaunch.
  Play(R"(use inv_hatamulet1_ext obj_backdoor_ext_use_hatamulet1_ext
          expect done use_hatamulet1_ext
          now expect spr_porch_ext_zz_backdoor_ext_glove.alpha 1)");
  Restart();
  Play(R"(now expect spr_porch_ext_zz_backdoor_ext_glove.alpha 1
          click gzz_porch_ext_backdoor_ext
          click spr_backdoor_ext_rubberglove_lvl4_ext
          expect spr_porch_ext_zz_backdoor_ext_glove.exists false)");
}

// The jack lifts the car wherever on it the player puts the jack down: dragged there, or taken up and put down by a
// click or a tap each, also a second tap that comes before the jack has caught up with the pointer.
TEST_F(PorchTest, TheJackGoesUnderTheCarWhereverItIsPutOnIt) {
  const std::vector<std::string> ways = {"drag inv_jack_lvl4_ext {}", "click inv_jack_lvl4_ext \n wait 0.5 \n click {}",
                                         "tap inv_jack_lvl4_ext \n now tap {}"};
  // From the middle of the car's picture: its middle, the back door, the bonnet, the flat tyre and the boot.
  const std::vector<host::Vec2> spots = {{0, 0}, {60, -25}, {-80, 0}, {-70, 45}, {100, 20}};
  for (const std::string& way : ways) {
    for (const host::Vec2 spot : spots) {
      SCOPED_TRACE(way + " at " + std::to_string(spot.x) + ", " + std::to_string(spot.y));
      profile = {};
      StartAt("use_jack_lvl4_ext", PORCH);
      Play("click gzz_porch_ext_backdoor_ext \n wait 1");
      const host::Vec2 point = Object("spr_backdoor_ext_car_down").StagePosition() + spot;
      std::string play = way;
      play.replace(play.find("{}"), 2, std::to_string(point.x) + "," + std::to_string(point.y));
      Play(play + " \n expect done use_jack_lvl4_ext");
    }
  }
}

// The jack says what it has done. It lifts the very car that sagged, flat tyre and all, in the close-up, in its film
// and in the room.
TEST_F(PorchTest, TheJackHasAWordForTheLiftedCar) {
  StartAt("use_jack_lvl4_ext", PORCH);
  const std::string sagging = Object("spr_backdoor_ext_car_down").Res();
  EXPECT_EQ(Object("vid_backdoor_ext_jack").Res(), sagging);
  for (const char* raised : {"spr_backdoor_ext_car_up", "spr_porch_ext_zz_backdoor_ext_car_up"}) {
    EXPECT_EQ(Object(raised).Res(), sagging) << raised;
  }
  Play(R"(click gzz_porch_ext_backdoor_ext
          use inv_jack_lvl4_ext obj_backdoor_ext_use_jack_lvl4_ext
          expect done use_jack_lvl4_ext
          expect txt_int_blackbartext.text_id bbt_backdoor_ext_use_jack_lvl4_ext_done_ce)");
}

// The glove's pull on the wire is told as it happens, not once the door is free; the line goes as the door opens.
TEST_F(PorchTest, TheGloveSaysWhatItDoesAsItPullsTheWireOff) {
  StartAt("use_rubberglove_lvl4_ext", PORCH);
  Hand("inv_rubberglove_lvl4_ext");
  Play("click gzz_porch_ext_entrancedoor_ext \n wait 1");
  Take(Kind::Narration);
  Play("use inv_rubberglove_lvl4_ext obj_entrancedoor_ext_use_rubberglove_lvl4_ext \n wait 0.2");
  EXPECT_FALSE(IsDone(cmn(), "use_rubberglove_lvl4_ext"));
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_entrancedoor_ext_use_rubberglove_lvl4_ext_done_ce"));
  Play(R"(expect done use_rubberglove_lvl4_ext
          expect int_blackbartext_impl.alpha 1
          click obj_entrancedoor_ext_clk_entrancedoor
          expect int_blackbartext_impl.alpha 0)");
}

// Opened, the front door stands swung in on its hinges at the doorway's left post: up close it fills the doorway of
// the close-up's back, within it, and the room shows it at the size of the doorway that its back draws, also after a
// relaunch.
TEST_F(PorchTest, TheOpenedFrontDoorFillsItsDoorwayUpCloseAndInTheRoom) {
  StartAt("clk_entrancedoor", PORCH);
  Play(R"(click gzz_porch_ext_entrancedoor_ext
          wait 1
          click obj_entrancedoor_ext_clk_entrancedoor
          wait 1.3)");
  ASSERT_TRUE(cmn().subroom.IsInSubRoom());
  // The doorway in the close-up's back, 660 by 480, from its middle.
  static constexpr host::Rect DOORWAY{-130, -210, 260, 400};
  const host::Vec2 middle = Object("zz_entrancedoor_ext").StagePosition();
  const StageBox door(Object("anm_entrancedoor_ext_open_door"));
  constexpr double SLACK = 1;
  EXPECT_NEAR(door.left, middle.x + DOORWAY.x, SLACK) << "hung at the left post";
  EXPECT_LE(door.right, middle.x + DOORWAY.x + DOORWAY.width + SLACK);
  EXPECT_NEAR(door.top, middle.y + DOORWAY.y, SLACK);
  EXPECT_NEAR(door.bottom, middle.y + DOORWAY.y + DOORWAY.height, SLACK);
  EXPECT_EQ(Object("anm_entrancedoor_ext_open_door").Alpha(), 1);
  Play("expect gzz_porch_ext_entrancedoor_ext.exists false \n wait 1");
  // The doorway that the room's back draws: 104 by 214 inside its frame, around the room's gate to the close-up.
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const host::Object& open = Object("spr_porch_ext_zz_entrancedoor_door_open");
    EXPECT_EQ(open.Alpha(), 1);
    const StageBox room(open);
    EXPECT_NEAR(room.right - room.left, 104, SLACK);
    EXPECT_NEAR(room.bottom - room.top, 214, SLACK);
    Restart();
    BackOnThePorch();
  }
}

// The box's cap is seen only once the pole has brought the box in, since it takes no press before; a relaunch keeps
// it so either way.
TEST_F(PorchTest, TheBoxsCapShowsOnlyOnceTheBoxIsIn) {
  StartAt("use_pole_ext", PORCH);
  Hand("inv_pole_ext");
  for (const bool pulled : {false, true}) {
    SCOPED_TRACE(pulled ? "pulled in" : "afloat");
    if (pulled)
      Play(
          "use inv_pole_ext gzz_porch_ext_puddle_ext \n use inv_pole_ext obj_puddle_ext_use_pole_ext \n expect done "
          "use_pole_ext");
    for (int launch = 0; launch < 2; ++launch) {
      if (launch == 1) {
        Restart();
        BackOnThePorch();
      }
      if (!cmn().subroom.IsInSubRoom()) Play("click gzz_porch_ext_puddle_ext \n wait 1");
      EXPECT_EQ(Object("anm_puddle_ext_cap_opening").Alpha(), pulled ? 1 : 0);
      EXPECT_EQ(Object("spr_porch_ext_zz_paddle_ext_cap").Alpha(), pulled ? 1 : 0);
      EXPECT_EQ(Object("obj_puddle_ext_clk_cap_ext").Input(), pulled);
      Play("click obj_int_frame_subroom_button_zz_puddle_ext \n wait 1");
    }
  }
}

// The sign closes for good once the tape, the puzzle piece and the first gear are out of it, whichever is last; a
// gear left behind keeps it open, so that the living room's toys can still be wound.
TEST_F(PorchTest, TheSignStaysOpenWhileTheGearOrThePieceIsStillInIt) {
  for (const std::string last : {"spr_sign_lvl4_ext_gear1_ext", "spr_sign_lvl4_ext_collect2_item_17"}) {
    SCOPED_TRACE(last);
    profile = {};
    StartAt("get_tape_ext", PORCH, {"get_gear1_ext"});
    const std::string first =
        last == "spr_sign_lvl4_ext_gear1_ext" ? "spr_sign_lvl4_ext_collect2_item_17" : "spr_sign_lvl4_ext_gear1_ext";
    Play("click gzz_porch_ext_sign_lvl4_ext \n click " + first + " \n click spr_sign_lvl4_ext_tape_ext \n wait 1");
    EXPECT_TRUE(cmn().subroom.IsInSubRoom());
    EXPECT_TRUE(Object("gzz_porch_ext_sign_lvl4_ext").Exists());
    Play("click " + last + " \n wait 1.5");
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
    EXPECT_FALSE(Object("gzz_porch_ext_sign_lvl4_ext").Exists());
  }
}

// The torn wire hangs over the steps until it falls in its film; from then on it runs down from the eave onto the
// front door's handle, also after a relaunch, and no longer hangs over the steps.
TEST_F(PorchTest, TheWireLiesOnTheHandleOnlyOnceItHasFallen) {
  StartAt("see_porch_ext_anm_1", PORCH);
  Play("wait 1 \n click gzz_porch_ext_entrancedoor_ext \n wait 1");
  EXPECT_EQ(Object("anm_entrancedoor_ext_back").Alpha(), 0);
  EXPECT_EQ(Object("spr_porch_ext_wire_hanging").Alpha(), 1);
  // Torn loose below, it stays fixed where it hung from: the fallen wire reaches up to there.
  const double fixed_at = Object("spr_porch_ext_wire_hanging").StageBounds().y;
  // A press on the handle neither shows the wire there nor calls it live.
  const host::Vec2 handle = Object("obj_entrancedoor_ext_use_rubberglove_lvl4_ext").StagePosition();
  Take(Kind::Narration);
  Play("click " + std::to_string(static_cast<int>(handle.x)) + "," + std::to_string(static_cast<int>(handle.y)) +
       " \n wait 1");
  EXPECT_THAT(Take(Kind::Narration),
              testing::Not(testing::Contains(testing::StartsWith("bbt_entrancedoor_ext_use_rubberglove_lvl4_ext"))));
  EXPECT_EQ(Object("anm_entrancedoor_ext_hh").Alpha(), 0);
  Play(R"(click obj_int_frame_subroom_button_zz_entrancedoor_ext
          click obj_porch_ext_see_porch_ext_anm_1
          expect done see_porch_ext_anm_1)");
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    EXPECT_FALSE(Object("spr_porch_ext_wire_hanging").Exists());
    Play("wait 1 \n click gzz_porch_ext_entrancedoor_ext \n wait 1");
    EXPECT_EQ(Object("anm_entrancedoor_ext_back").Alpha(), 1);
    EXPECT_EQ(Object("anm_porch_ext_wires_after").Alpha(), 1);
    EXPECT_NEAR(Object("anm_porch_ext_wires_after").StageBounds().y, fixed_at, 10);
    Restart();
    BackOnThePorch();
  }
  // The glove pulls it off for good.
  profile = {};
  StartAt("clk_entrancedoor", PORCH);
  EXPECT_FALSE(Object("anm_porch_ext_wires_after").Exists());
  EXPECT_FALSE(Object("anm_entrancedoor_ext_back").Exists());
}

// What the sign's uses uncover lies in plain sight: the sign part lifts the box's lid away from the gear and the lever,
// and once the spray has killed the bees, nothing that the close-up still shows lies over the second amulet.
TEST_F(PorchTest, WhatTheSignsUsesUncoverIsNotCovered) {
  struct Case {
    std::string use, item;
    std::vector<std::string> things;
  };
  for (const Case& each : std::vector<Case>{
           {"signpart_ext", "inv_signpart_ext", {"spr_sign_lvl4_ext_gear1_ext", "spr_sign_lvl4_ext_lever_lvl4_ext"}},
           {"spray_ext", "inv_spray_ext", {"spr_sign_lvl4_ext_hatamulet2_ext"}},
       }) {
    SCOPED_TRACE(each.use);
    profile = {};
    StartAt("use_" + each.use, PORCH);
    Hand(each.item);
    Play("click gzz_porch_ext_sign_lvl4_ext \n use " + each.item + " obj_sign_lvl4_ext_use_" + each.use +
         " \n expect done use_" + each.use + " \n expect obj_int_lock.input false \n wait 0.5");
    for (const std::string& thing : each.things) {
      const host::Object item = Object(thing);
      EXPECT_TRUE(item.Input()) << thing;
      const StageBox box(item);
      for (const std::string& other : Object("zz_sign_lvl4_ext").Children()) {
        const host::Object above = Object(other);
        if (other == thing || above.Depth() <= item.Depth() || !above.Visible() || above.Alpha() == 0) continue;
        if (above.DrawnSize().x == 0) continue;
        EXPECT_TRUE(box.Apart(StageBox(above))) << other << " lies over " << thing;
      }
    }
  }
}

// The sign's keyhole is shaped like the sign's missing part, and a hat tried on it is told so; it stays in the bar.
TEST_F(PorchTest, AHatOnTheSignsKeyholeIsToldThatItIsNoPieceOfTheSign) {
  StartAt("use_spray_ext", PORCH);
  Hand("inv_hatamulet2_ext");
  Play("click gzz_porch_ext_sign_lvl4_ext \n wait 1");
  for (const char* hat : {"inv_hatamulet1_ext", "inv_hatamulet2_ext"}) {
    SCOPED_TRACE(hat);
    Play(std::string("use ") + hat + R"( obj_sign_lvl4_ext_use_signpart_ext
          expect txt_int_blackbartext.text_id bbt_sign_lvl4_ext_use_signpart_ext_wrong_ce
          wait 1
          expect has )" +
         hat);
    EXPECT_FALSE(IsDone(cmn(), "use_signpart_ext"));
    EXPECT_FALSE(IsDone(cmn(), "use_hatamulet1_ext"));
  }
}

// The films that the port doubles are drawn at half size, so that once doubled they show what they stand for at its
// own size: the car going up on the jack is as large as the car, and the spray's cloud stays inside the close-up.
TEST_F(PorchTest, TheCarsAndTheSpraysFilmsKeepTheSizeOfTheCloseUp) {
  StartAt("use_jack_lvl4_ext", PORCH);
  Play(R"(click gzz_porch_ext_backdoor_ext
          wait 1
          use inv_jack_lvl4_ext obj_backdoor_ext_use_jack_lvl4_ext
          wait 0.4)");
  ASSERT_TRUE(Object("vid_backdoor_ext_jack").Playing());
  const StageBox film(Object("vid_backdoor_ext_jack"));
  const StageBox car(Object("spr_backdoor_ext_car_up"));
  EXPECT_NEAR(film.right - film.left, car.right - car.left, 1);
  EXPECT_NEAR(film.bottom - film.top, car.bottom - car.top, 1);

  profile = {};
  StartAt("use_spray_ext", PORCH);
  Play(R"(click gzz_porch_ext_sign_lvl4_ext
          wait 1
          use inv_spray_ext obj_sign_lvl4_ext_use_spray_ext
          wait 0.4)");
  ASSERT_TRUE(Object("vid_sign_lvl4_ext_spray").Playing());
  const host::Vec2 middle = Object("zz_sign_lvl4_ext").StagePosition();
  const StageBox cloud(Object("vid_sign_lvl4_ext_spray"));
  EXPECT_GT(cloud.left, middle.x - 330);
  EXPECT_GT(cloud.top, middle.y - 240);
}

// As the wire comes down, Ziva leaps back from the steps, away from it, and stands where she lands from then on, with
// the area that names her over her, also after a relaunch.
TEST_F(PorchTest, ZivaLeapsBackFromTheFallingWireAndStaysThere) {
  const auto middle_x = [this](const std::string& name) {
    const host::Rect box = Object(name).StageBounds();
    return box.x + box.width / 2;
  };
  StartAt("see_porch_ext_anm_1", PORCH);
  Play("wait 1");
  const double wire = middle_x("spr_porch_ext_wire_hanging");
  const double before = middle_x("anm_porch_ext_ziva");
  ASSERT_LT(before, wire);
  Play("now click obj_porch_ext_see_porch_ext_anm_1 \n wait 0.25");
  const double leaping = middle_x("anm_porch_ext_see_porch_ext_anm_ziva");
  EXPECT_LT(leaping, before - 10);
  Play("expect done see_porch_ext_anm_1");
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const double after = middle_x("anm_porch_ext_ziva");
    EXPECT_LT(after, leaping - 10);
    EXPECT_NEAR(middle_x("obj_porch_ext_person_ziva"), after, 5);
    Restart();
    BackOnThePorch();
  }
}

// The junk heap speaks of the gutter's crack: it lies low on the gutter, right over the heap, and nothing stands over
// it, neither the sign nor Ziva and her bubble, before her leap or after it, also after a relaunch. At the foot of the
// steps her body, which the area that names her covers, stands clear of it; her picture's margin reaches the gutter
// there, since the door's way in leaves her no room to its right. Under the sign, all of her picture is clear.
TEST_F(PorchTest, TheGuttersCrackLiesInSightOverTheJunkHeap) {
  StartAt("see_porch_ext_anm_1", PORCH);
  Play("wait 1");
  const auto clear_of_the_crack = [this](const std::vector<std::string>& things) {
    const StageBox crack(Object("obj_porch_ext_gutter"));
    const StageBox heap(Object("spr_porch_ext_junk_heap"));
    EXPECT_LE(crack.bottom, heap.top);
    EXPECT_GT(crack.right, heap.left);
    EXPECT_LT(crack.left, heap.right);
    EXPECT_TRUE(Try("now move obj_porch_ext_gutter"));
    for (const std::string& thing : things) EXPECT_TRUE(crack.Apart(StageBox(Object(thing)))) << thing;
  };
  const std::vector<std::string> around = {"gzz_porch_ext_sign_lvl4_ext", "obj_porch_ext_person_ziva"};
  clear_of_the_crack(around);
  Play("now click obj_porch_ext_see_porch_ext_anm_1 \n expect done see_porch_ext_anm_1 \n wait 1");
  std::vector<std::string> with_her_talk = around;
  with_her_talk.push_back("anm_porch_ext_ziva");
  with_her_talk.push_back("obj_porch_ext_clk_ziva_1");
  with_her_talk.push_back(Object("obj_porch_ext_clk_ziva_1").Children().back());
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    clear_of_the_crack(with_her_talk);
    Restart();
    BackOnThePorch();
  }
}

// Ziva's talk ends with her top hat going to the bar, and the bar says that she gave it.
TEST_F(PorchTest, ZivaHandsOverHerHatWithALine) {
  StartAt("dlg_porch_ext_ziva_1", PORCH);
  Play(R"(wait 1
          click obj_porch_ext_clk_ziva_1
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect has inv_hatamulet1_ext
          expect txt_int_blackbartext.text_id bbt_porch_ext_get_hatamulet1_ext_ce
          wait 1
          now expect txt_int_blackbartext.text_id bbt_porch_ext_get_hatamulet1_ext_ce)");
}

// Ziva tells the pointer her name. A press on her has a line of hers before the spark, when her dialogue is not yet
// to be had, after it, and once the front door is open; she goes into the house with the player.
TEST_F(PorchTest, ZivaTellsHerNameAndHasALine) {
  StartAt("see_porch_ext_anm_1", PORCH);
  Play(R"(wait 1
          move obj_porch_ext_person_ziva
          wait 1
          expect obj_int_popup_impl.visible true
          expect txt_int_popup.text_id pop_ziva_ce
          click obj_porch_ext_person_ziva
          wait 1
          expect txt_int_blackbartext.text_id bbt_porch_ext_clk_ziva_ce
          expect not done see_porch_ext_anm_1)");
  profile = {};
  StartAt("get_pole_ext", PORCH);
  Play(R"(wait 1
          click obj_porch_ext_person_ziva
          wait 1
          expect txt_int_blackbartext.text_id bbt_porch_ext_clk_ziva_2_ce)");
  profile = {};
  StartAt("opn_livingroom_ext", PORCH);
  Play(R"(wait 1
          now expect done clk_entrancedoor
          click obj_porch_ext_person_ziva
          wait 1
          expect txt_int_blackbartext.text_id bbt_porch_ext_clk_ziva_3_ce)");
  profile = {};
  StartAt("opn_livingroom_ext", PORCH);
  Play("click grm_porch_ext_livingroom_ext \n expect room rm_livingroom_ext");
  Goto(PORCH);
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_FALSE(Object("anm_porch_ext_ziva").Exists());
    EXPECT_FALSE(Object("obj_porch_ext_person_ziva").Exists());
    Restart();
    BackOnThePorch();
  }
}

// A line said in a close-up was about it, and goes as the player closes it, whichever way; the leaf in the puddle's
// corner answers a press too.
TEST_F(PorchTest, AClosedCloseUpTakesItsLineWithIt) {
  struct Way {
    std::string platform, close;
  };
  for (const Way& way : std::vector<Way>{{"linux", "click obj_int_frame_subroom_button_zz_puddle_ext"},
                                         {"linux", "click obj_subroom_exit"},
                                         {"android", "back"}}) {
    SCOPED_TRACE(way.close);
    options.platform = way.platform;
    profile = {};
    StartAt("use_pole_ext", PORCH);
    Play(R"(click gzz_porch_ext_puddle_ext
            click obj_puddle_ext_clk_leaf
            wait 1
            expect txt_int_blackbartext.text_id bbt_puddle_ext_clk_leaf_ce
            click obj_puddle_ext_use_pole_ext
            wait 1
            expect txt_int_blackbartext.text_id bbt_puddle_ext_use_pole_ext_ce
            expect int_blackbartext_impl.alpha 1
            )" +
         way.close + R"(
            wait 1
            expect int_blackbartext_impl.alpha 0)");
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
}

// With nothing in hand, the pointer says what a press does: Ziva, who answers it with a line and no talk, shows the
// loupe, and so does the leaf, which only says what it is; a place to use an item, which says what it wants, asks for
// something from the bag.
TEST_F(PorchTest, ThePointerSaysWhatAPressDoes) {
  StartAt("use_pole_ext", PORCH);
  Play("wait 1 \n move obj_porch_ext_person_ziva \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play(
      "move gzz_porch_ext_puddle_ext \n wait 0.5 \n click gzz_porch_ext_puddle_ext \n wait 1.5 \n "
      "move obj_puddle_ext_use_pole_ext \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
  Play("move obj_puddle_ext_clk_leaf \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
}

// What a close-up shows answers a press with a line that fits how it stands, also where nothing is to be done: the
// front door, its fern, the stash on the car's wall, the puddle's duck, the sign's little door before the battery and
// the toy box's buttons.
TEST_F(PorchTest, WhatAPlaceShowsAnswersAPressAsItStands) {
  struct Press {
    std::string at, room, gate, target, line;
  };
  const Press presses[] = {
      {"see_porch_ext_anm_1", PORCH, "gzz_porch_ext_entrancedoor_ext", "obj_entrancedoor_ext_door",
       "bbt_entrancedoor_ext_clk_door"},
      {"get_pole_ext", PORCH, "gzz_porch_ext_entrancedoor_ext", "obj_entrancedoor_ext_door",
       "bbt_entrancedoor_ext_clk_door_wire"},
      {"get_pole_ext", PORCH, "gzz_porch_ext_entrancedoor_ext", "obj_entrancedoor_ext_plant",
       "bbt_entrancedoor_ext_clk_plant"},
      {"use_jack_lvl4_ext", PORCH, "gzz_porch_ext_backdoor_ext", "obj_backdoor_ext_stash",
       "bbt_backdoor_ext_clk_stash"},
      {"use_hatamulet2_ext", PORCH, "gzz_porch_ext_backdoor_ext", "obj_backdoor_ext_stash",
       "bbt_backdoor_ext_clk_stash_half"},
      {"use_rubberglove_lvl4_ext", PORCH, "gzz_porch_ext_backdoor_ext", "obj_backdoor_ext_stash",
       "bbt_backdoor_ext_clk_stash_empty"},
      {"use_pole_ext", PORCH, "gzz_porch_ext_puddle_ext", "obj_puddle_ext_clk_duck", "bbt_puddle_ext_clk_duck"},
      {"use_chargedbattery_ext", PORCH, "gzz_porch_ext_sign_lvl4_ext", "obj_sign_lvl4_ext_clk_door",
       "bbt_sign_lvl4_ext_clk_door"},
      {"use_password_ext", "rm_livingroom_ext", "gzz_livingroom_ext_strangetoys_ext",
       "obj_strangetoys_ext_use_password_ext_2", "bbt_strangetoys_ext_use_password_ext_known"},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.target + " at " + press.at);
    profile = {};
    StartAt(press.at, press.room);
    Play("wait 1 \n click " + press.gate + " \n wait 1.5 \n click " + press.target +
         " \n expect txt_int_blackbartext.text_id " + press.line + "_ce");
  }
  // The glove in the open stash is the stash's answer to a press.
  profile = {};
  StartAt("get_rubberglove_lvl4_ext", PORCH);
  Play(
      "wait 1 \n click gzz_porch_ext_backdoor_ext \n wait 1.5 \n click spr_backdoor_ext_rubberglove_lvl4_ext \n "
      "expect has inv_rubberglove_lvl4_ext");
}

// The tape goes on the gutter by two clicks as by a drag: on the puddle's gate it opens the close-up and stays in the
// bar, on its place it seals the gutter.
TEST_F(PorchTest, TheTapeGoesOnTheGutterByTwoClicks) {
  StartAt("use_tape_ext", PORCH);
  Hand("inv_tape_ext");
  Play(R"(wait 1
          click inv_tape_ext
          click gzz_porch_ext_puddle_ext
          wait 1.5
          expect has inv_tape_ext
          click inv_tape_ext
          click obj_puddle_ext_use_tape_ext
          expect done use_tape_ext
          expect not has inv_tape_ext)");
}

// Each of the chapter's films offers its Skip button, which ends it: the intro, the film in which the player becomes
// Ziva, and the outro.
TEST_F(PorchTest, EveryFilmOffersItsSkip) {
  struct Film {
    std::string event, room;
  };
  for (const Film& film : {Film{"see_intro_lvl4", PORCH}, Film{"see_livingroom_ext_game_ziva", "rm_livingroom_ext"},
                           Film{"see_outro_lvl4", "mg_bossfight_lvl4_ext"}}) {
    SCOPED_TRACE(film.event);
    profile = {};
    StartAt(film.event, film.room);
    Play("expect obj_int_dialog_video_skip.shown true \n click obj_int_dialog_video_skip \n expect done " + film.event);
  }
}

// In the standard edition the piece counts as taken: the tape closes the sign, and the porch shows no collectibles.
TEST_F(PorchTest, InTheStandardEditionTheTapeClosesTheSign) {
  options.edition = host::Edition::Standard;
  StartAt("get_tape_ext", PORCH);
  EXPECT_FALSE(Object("obj_porch_ext_collect").Visible());
  EXPECT_FALSE(Object("obj_porch_ext_morph").Visible());
  Play("click gzz_porch_ext_sign_lvl4_ext \n click spr_sign_lvl4_ext_tape_ext \n wait 1.5");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  EXPECT_FALSE(Object("gzz_porch_ext_sign_lvl4_ext").Exists());
}

// The box's search keeps what was found across a closing and a relaunch; only the thing that is asked for answers.
TEST_F(PorchTest, TheSearchInTheBoxResumesWhereItWasLeft) {
  StartAt("win_puddle_ext", PORCH);
  Play(R"(click gzz_porch_ext_puddle_ext
          click spr_puddle_ext_ho_subject_1
          click spr_puddle_ext_ho_subject_1_1
          wait 1
          click spr_puddle_ext_ho_subject_3_1
          wait 1
          click obj_int_frame_subroom_button_zz_puddle_ext)");
  Restart();
  Play("click gzz_porch_ext_puddle_ext \n wait 1");
  EXPECT_EQ(Object("spr_puddle_ext_panel_picture").Res(),
            "assets/levels/levelext/rm_porch_ext/zz_puddle_ext/tasks/icon_subject_2");
  EXPECT_FALSE(Object("spr_puddle_ext_ho_subject_1_1").Visible());
  EXPECT_TRUE(Object("spr_puddle_ext_ho_subject_3_1").Visible());
  EXPECT_EQ(cmn().hints.Find("get_jack_lvl4_ext")->get_obj, "spr_puddle_ext_ho_subject_2_1");
}

// The flare sends the raven off: the porch's ambience changes at once, and stays changed at the next visit.
TEST_F(PorchTest, TheFlareChangesTheAmbienceForGood) {
  StartAt("use_loadedflaregun_ext", PORCH);
  Hand("inv_loadedflaregun_ext");
  Play("wait 1");
  Take(Kind::Sound);
  PlayStretch("porch_raven");
  EXPECT_THAT(Take(Kind::Sound), testing::Contains(testing::HasSubstr("aud_porch_env_2")));
  Restart();
  Play("wait 1");
  const std::vector<std::string> sounds = Take(Kind::Sound);
  EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("aud_porch_env_2")));
  EXPECT_THAT(sounds, testing::Not(testing::Contains(testing::EndsWith("aud_porch_env"))));
}

// The flare sends the raven off its perch on the roof, and the gear that it guarded is left lying there: the line says
// so, rather than that the raven dropped it, and the gear is drawn under the perch.
TEST_F(PorchTest, TheGearThatTheRavenGuardedLiesWhereTheLineSaysItIs) {
  StartAt("use_loadedflaregun_ext", PORCH);
  Hand("inv_loadedflaregun_ext");
  Play("wait 1");
  const StageBox perch(Object("anm_porch_ext_raven"));
  Play(R"(use inv_loadedflaregun_ext obj_porch_ext_use_loadedflaregun_ext
          expect done use_loadedflaregun_ext
          expect txt_int_blackbartext.text_id bbt_porch_ext_use_loadedflaregun_ext_done_ce)");
  const std::string line = engine().texts.Get("bbt_porch_ext_use_loadedflaregun_ext_done_ce");
  EXPECT_THAT(line, testing::HasSubstr("lies where it sat"));
  for (const char* falling : {"drop", "fell", "fall"}) EXPECT_THAT(line, testing::Not(testing::HasSubstr(falling)));
  const host::Vec2 gear = Object("spr_porch_ext_gear3_ext").StagePosition();
  EXPECT_TRUE(perch.left <= gear.x && gear.x <= perch.right && perch.top <= gear.y && gear.y <= perch.bottom)
      << gear.x << " " << gear.y;
  Play("click spr_porch_ext_gear3_ext \n expect has inv_gear_ext");
}

// Until the gun is taken up loaded from its own view it stays in the bar as the gun from the car, and tried on the
// raven it is told what it still wants: the flare, or once the flare is in, to be taken up. It stays in the bar.
TEST_F(PorchTest, TheGunNotYetTakenUpLoadedIsToldWhatItStillWants) {
  const std::pair<const char*, const char*> cases[] = {
      {"use_flare_ext", "bbt_porch_ext_use_loadedflaregun_ext_empty_ce"},
      {"get_loadedflaregun_ext", "bbt_porch_ext_use_loadedflaregun_ext_loaded_ce"},
  };
  for (const auto& [from, line] : cases) {
    SCOPED_TRACE(from);
    profile = {};
    StartAt(from, PORCH);
    Play("wait 1 \n expect has inv_flaregun_ext");
    Play(std::string(
             "use inv_flaregun_ext obj_porch_ext_use_loadedflaregun_ext \n expect txt_int_blackbartext.text_id ") +
         line + " \n wait 1 \n expect has inv_flaregun_ext");
    EXPECT_FALSE(IsDone(cmn(), "use_loadedflaregun_ext"));
    EXPECT_TRUE(Object("anm_porch_ext_raven").Exists());
  }
}

}  // namespace
}  // namespace casebook
