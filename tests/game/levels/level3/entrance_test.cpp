// The headquarters entrance, stretch by stretch as the walkthrough plays it, and what a game left halfway finds.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/image.h"
#include "game/dialogs/play_choice_window.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_inventory.h"
#include "game/kit/steps.h"
#include "game/levels/figures.h"
#include "game/levels/level3/level3_test.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/profiles.h"
#include "host/texts.h"
#include "playtest/player.h"

namespace casebook {
namespace {

constexpr auto ENTRANCE = "rm_entrancetoheadquarters";

class EntranceTest : public Level3Test {
 protected:
  // The room and its close-ups; the morphing object blinks, and the things found in the alarm box go in play and only
  // hide with their search at a load.
  Scenery Entrance() {
    return {.roots = {ENTRANCE, "zz_bush", "zz_emblem", "zz_pedestal", "zz_sewerage", "zz_alarm"},
            .blinking = {"obj_entrancetoheadquarters_morph"},
            .restless = [this](const host::Object& object) {
              return object.Name() == "obj_alarm_ho" && IsDone(cmn(), "win_alarm");
            }};
  }

  void OpenFuseBoard() {
    StartAt("use_fuse1", ENTRANCE);
    Play("click gzz_entrancetoheadquarters_alarm \n use inv_fuse1 obj_alarm_use_fuse1 \n expect done use_fuse1");
  }
  void Seat(int segment, int place) {
    Play("drag spr_alarm_puz_" + std::to_string(segment) + " obj_alarm_zone_" + std::to_string(place) + " \n wait 0.2");
  }
  std::vector<bool> Seated() {
    std::vector<bool> seated;
    for (int n = 1; n <= 7; ++n) seated.push_back(!Object("spr_alarm_puz_" + std::to_string(n)).Input());
    return seated;
  }
};

// Each stretch of the room, played from the save that the chapter's order leads to, with what rooms not played here
// give handed over; a relaunch then shows the room and its close-ups as play left them.
TEST_F(EntranceTest, EachStretchPlaysAndTheRoomComesBackAsItWasLeft) {
  PlayEachStretch(
      {
          {"entrance_arrival", "beg_level3", ENTRANCE, {}, ENTRANCE},
          {"entrance_bush", "get_knightfigurine2", ENTRANCE, {}, ENTRANCE},
          {"entrance_fuses", "use_knightfigurine1", ENTRANCE, {}, ENTRANCE},
          {"entrance_emblem", "use_rustybadge_lvl3", "rm_courtyard", {"inv_shiningbadge"}, "mg_mgemblem"},
          {"entrance_wedge", "use_wedge", ENTRANCE, {}, "rm_courtyard"},
      },
      [this](const StretchCase& each) {
        if (each.ends_in == "mg_mgemblem") return;
        ExpectTheSameAfterARelaunch(Entrance(), [&] {
          if (IsDone(cmn(), "opn_courtyard") && Try("now expect room rm_courtyard")) {
            Play("click grm_courtyard_entrancetoheadquarters");
          }
          Play("expect room rm_entrancetoheadquarters \n wait 2");
        });
      });
}

// The cheese comes from the courtyard and frees the drain's spring; with both puzzle pieces taken, as the chapter's
// earlier stretches take them, the drain closes for good.
// The yard comes into view in black under the chapter's film: the card of the main story waits for it to show, and a
// close at any moment after, a close-up open too, finds it kept bright.
TEST_F(EntranceTest, TheCardKeepsTheYardAsTheFilmLeavesItNotTheBlackUnderTheFilm) {
  StartAt("see_intro_3", ENTRANCE);
  const std::string frame = engine().profiles.PictureFile("std-card-" + std::string(ENTRANCE));
  // The mean of the frame's channels, out of 255: the rain-swept yard is far from black.
  const auto brightness = [&] {
    const desktop::Image image = desktop::Image::Load(frame, {SMALL_FRAME_WIDTH, SMALL_FRAME_HEIGHT});
    double sum = 0;
    for (const desktop::Pixel pixel : image.pixels()) sum += pixel.r + pixel.g + pixel.b;
    return sum / (3.0 * static_cast<double>(image.pixels().size()));
  };
  constexpr double DARK = 20;
  Play("expect room " + std::string(ENTRANCE) + " \n wait 1");
  EXPECT_FALSE(std::filesystem::exists(frame) && brightness() < DARK);
  Play("click obj_int_dialog_video_skip \n wait 1");
  ASSERT_TRUE(std::filesystem::exists(frame));
  EXPECT_GT(brightness(), DARK);
  Play("click obj_int_dialog_task \n expect done see_intro_3 \n wait 1");
  engine().Run([&] { cmn().subroom.GotoSubRoom("zz_alarm"); });
  Wait(1);
  player().Restart();
  EXPECT_GT(brightness(), DARK);
}

TEST_F(EntranceTest, TheCourtyardsCheeseFreesTheSpringAndEmptiesTheDrain) {
  StartAt("use_foodamulet", "rm_courtyard");
  Hand("inv_foodamulet");
  Play(R"(click gzz_courtyard_boxes
          click spr_boxes_collect2_item_13
          click obj_int_frame_subroom_button_zz_boxes
          click grm_courtyard_entrancetoheadquarters
          click gzz_entrancetoheadquarters_sewerage
          click spr_sewerage_collect2_item_11
          click obj_int_frame_subroom_button_zz_sewerage
          click grm_entrancetoheadquarters_courtyard)");
  PlayStretch("courtyard_cheese");
  ExpectTheSameAfterARelaunch(Entrance());
}

// A game left while Ziva and James were leaving, before the spear flew or before the gate opened plays that at the
// next entry, without the player doing anything.
TEST_F(EntranceTest, ASceneCutShortPlaysAtTheNextEntry) {
  for (const char* scene : {"see_entrancetoheadquarters_after_dlg", "see_entrancetoheadquarters_spear",
                            "see_entrancetoheadquarters_open_gate"}) {
    SCOPED_TRACE(scene);
    StartAt(scene, ENTRANCE);
    Play(std::string("expect done ") + scene);
  }
}

// In the box's search the hand shows over the one thing that it asks for now, and the plain pointer over the things
// still to come and over the odds and ends that only answer. The hand is set directly, as a puzzle's pieces are: it
// shows in the hardcore mode too, and in its own form for the third detective.
TEST_F(EntranceTest, TheAlarmsSearchShowsTheHandOverWhatItAsksForNowInEveryMode) {
  const std::vector<std::string> tasks{"subject",   "subject_1", "subject_2", "subject_3",
                                       "subject_4", "subject_5", "subject_6"};
  for (const auto& [mode, agent] : {std::pair{GameMode::Casual, 2}, std::pair{GameMode::Hardcore, 3}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    profile = {};
    profile.gamemode = mode;
    StartAt("win_alarm", ENTRANCE);
    ox_global().Common().currentagent = agent;
    Play("click gzz_entrancetoheadquarters_alarm \n wait 1");
    const auto cursor_over = [this](const std::string& thing) {
      Play("move 40,40 \n wait 0.1 \n move " + thing + " \n wait 0.1");
      return static_cast<Cursor>(engine().pointer.CursorNumber());
    };
    for (std::size_t now = 0; now < tasks.size(); ++now) {
      SCOPED_TRACE(tasks[now]);
      for (std::size_t other = now + 1; other < tasks.size(); ++other) {
        EXPECT_EQ(cursor_over("spr_alarm_ho_" + tasks[other] + "_1"), CURSOR_DEFAULT) << tasks[other];
      }
      for (const char* odd : {"spr_alarm_ho_items_rule", "spr_alarm_ho_items_wrench", "spr_alarm_ho_items_crowbar"}) {
        EXPECT_EQ(cursor_over(odd), CURSOR_DEFAULT) << odd;
      }
      EXPECT_EQ(cursor_over("spr_alarm_ho_" + tasks[now] + "_1"), CURSOR_HAND);
      Play("click spr_alarm_ho_" + tasks[now] + "_1 \n wait 0.05");
      EXPECT_EQ(static_cast<Cursor>(engine().pointer.CursorNumber()), CURSOR_DEFAULT) << "once it is found";
      Play("wait 1.5");
    }
    Play("expect done win_alarm");
  }
}

// An item opened from the bar, or the map, closes the alarm box under it, yet covers the yard as the box did: the guard
// keeps his spear behind it, and lets it fly once a close-up closes over a bare yard again.
TEST_F(EntranceTest, TheGuardsSpearWaitsWhileAnItemOrTheMapCoversTheYard) {
  for (const auto& [cover, uncover] : std::vector<std::pair<std::string, std::string>>{
           {"click inv_protectionamulet", "click spr_int_deploy_inv_close"},
           {"click obj_int_button_map_button", "click obj_map_btn_close"}}) {
    SCOPED_TRACE(cover);
    StartAt("win_alarm", ENTRANCE);
    Play("click gzz_entrancetoheadquarters_alarm");
    for (const std::string task :
         {"subject", "subject_1", "subject_2", "subject_3", "subject_4", "subject_5", "subject_6"}) {
      Play("click spr_alarm_ho_" + task + "_1");
    }
    Play("click obj_int_dialog_ho_button \n expect has inv_crowbar \n " + cover);
    for (double waited = 0; waited < 3; waited += 0.25) {
      SCOPED_TRACE(waited);
      EXPECT_FALSE(Object("anm_entrancetoheadquarters_spear").Playing())
          << "the spear flies behind what covers the yard";
      Play("wait 0.25");
    }
    EXPECT_FALSE(IsDone(cmn(), "see_entrancetoheadquarters_spear"));
    Play(uncover + R"(
            click gzz_entrancetoheadquarters_sewerage
            click obj_int_frame_subroom_button_zz_sewerage
            expect done see_entrancetoheadquarters_spear)");
  }
}

// While the alarm box's search is on, what it does not ask for answers a press: the odds and ends, the crowbar that
// the search gives, pinned under them, the empty fuse holder and the pruners behind the live wires, each with its line
// and without the lock. They go with the search.
TEST_F(EntranceTest, WhatTheAlarmsSearchDoesNotAskForAnswersAPress) {
  StartAt("win_alarm", ENTRANCE);
  Play("click gzz_entrancetoheadquarters_alarm \n wait 1");
  const std::vector<std::pair<std::string, std::string>> answers{
      {"spr_alarm_ho_items_wrench", "bbt_alarm_ho_items"},
      {"spr_alarm_ho_items_thread", "bbt_alarm_ho_items"},
      {"spr_alarm_ho_items_rule", "bbt_alarm_ho_items"},
      {"spr_alarm_ho_items_screwdriver", "bbt_alarm_ho_items"},
      {"obj_alarm_ho_items_holder", "bbt_alarm_use_fuse1"},
      {"obj_alarm_ho_items_wires", "bbt_alarm_use_rubberglove"},
      {"spr_alarm_ho_items_crowbar", "bbt_alarm_ho_items_crowbar"},
  };
  for (const auto& [thing, line] : answers) {
    Take(Kind::Narration);
    Play("click " + thing + " \n wait 0.5");
    EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{line}) << thing;
    EXPECT_FALSE(cmn().interface.IsLocked()) << thing;
  }
  for (const std::string task :
       {"subject", "subject_1", "subject_2", "subject_3", "subject_4", "subject_5", "subject_6"}) {
    Play("click spr_alarm_ho_" + task + "_1 \n wait 1.5");
    if (task != "subject_5") continue;
    // The bulb was what pinned the crowbar: the line says so no longer.
    Take(Kind::Narration);
    Play("click spr_alarm_ho_items_crowbar \n wait 0.5");
    EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{"bbt_alarm_ho_items_crowbar_free"});
  }
  Play("expect done win_alarm \n click obj_int_dialog_ho_button \n expect has inv_crowbar \n wait 1");
  for (const auto& [thing, line] : answers) EXPECT_FALSE(Try("now click " + thing)) << thing;
  Play("click obj_alarm_use_rubberglove \n expect txt_int_blackbartext.text_id bbt_alarm_use_rubberglove");
}

// Once the glove has got the pruners out, the wires are as live as before: a press on them, the pruners that could
// cut them, and any other item tried on them each get an answer, and the pruners stay in the bar.
TEST_F(EntranceTest, TheLiveWiresAnswerWhatIsTriedOnThemAfterTheGlove) {
  StartAt("use_pruners", ENTRANCE);
  Play(R"(click gzz_entrancetoheadquarters_alarm
          click obj_alarm_clk_wires
          expect txt_int_blackbartext.text_id bbt_alarm_clk_wires
          use inv_pruners obj_alarm_clk_wires
          expect txt_int_blackbartext.text_id bbt_alarm_wires_pruners
          expect has inv_pruners)");
  Take(Kind::Narration);
  Play("use inv_protectionamulet obj_alarm_clk_wires \n wait 1");
  const std::vector<std::string> lines = Take(Kind::Narration);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_THAT(lines.front(), testing::StartsWith("bbt_wrongapply_"));
  Play("expect not done use_pruners");
}

// Each use of the room and its close-ups that changes what is seen says what it did, the pruners' once the garden
// door is seen open in the bush.
TEST_F(EntranceTest, EachUseSaysWhatItDid) {
  struct Case {
    const char* event;
    const char* item;
    const char* gate;  // Of the close-up where it is used, if any.
    const char* place;
    const char* line;
  };
  for (const Case& use : std::initializer_list<Case>{
           {"use_crowbar", "inv_crowbar", "gzz_entrancetoheadquarters_sewerage", "obj_sewerage_use_crowbar",
            "bbt_sewerage_use_crowbar_done"},
           {"use_slingshot", "inv_slingshot", "", "obj_entrancetoheadquarters_use_slingshot",
            "bbt_entrancetoheadquarters_use_slingshot_done"},
           {"use_spear", "inv_spear", "gzz_entrancetoheadquarters_bush", "obj_bush_use_spear",
            "bbt_bush_use_spear_done"},
           {"use_pruners", "inv_pruners", "gzz_entrancetoheadquarters_bush", "obj_bush_use_pruners",
            "bbt_bush_use_pruners_done"},
       }) {
    StartAt(use.event, ENTRANCE);
    Hand(use.item);
    if (*use.gate != 0) Play(std::string("click ") + use.gate);
    Take(Kind::Narration);
    Play(std::string("use ") + use.item + " " + use.place + " \n expect done " + use.event + " \n wait 1");
    const std::vector<std::string> lines = Take(Kind::Narration);
    ASSERT_FALSE(lines.empty()) << use.event;
    EXPECT_EQ(lines.back(), use.line) << use.event;
  }
}

// The bush's close-up closes by itself once the thorns are cut and their line has stood a moment in it. A click made
// while it is still on screen, waiting or closing, reaches nothing under it, also in the frames as it finishes closing
// and with its press and release in one frame, as the window hands them over; the gate below answers only a click made
// once the room is seen again.
TEST_F(EntranceTest, AClickWhileTheBushClosesByItselfDoesNotReachTheGateBelow) {
  StartAt("use_pruners", ENTRANCE);
  Hand("inv_pruners");
  Play("click gzz_entrancetoheadquarters_bush \n use inv_pruners obj_bush_use_pruners \n expect done use_pruners");
  ASSERT_TRUE(cmn().subroom.IsInSubRoom()) << "the close-up stays in sight as the use's line comes";
  Take(Kind::Narration);
  constexpr int FRAMES = 120;
  bool answered = false;
  for (int frame = 0; frame < FRAMES && !answered; ++frame) {
    const bool closing = cmn().subroom.IsInSubRoom() || cmn().subroom.IsAnim();  // As the frame on screen shows it.
    // The gate lies at 560,300 of the stage, which starts 171 pixels in from the window's left edge.
    Play("window press 731,300 release 731,300");
    const std::vector<std::string> lines = Take(Kind::Narration);
    answered = std::ranges::find(lines, "bbt_entrancetoheadquarters_clk_gate") != lines.end();
    EXPECT_FALSE(answered && closing) << "a click made while the close-up was closing reached the gate";
  }
  EXPECT_TRUE(answered) << "the gate answers once the room is seen again";
}

// The crowbar dropped on the drain's grate in the room opens the drain and goes back to the bar, and a line says that
// it is to be used up close.
TEST_F(EntranceTest, AnItemDroppedOnTheDrainsGateSaysItIsForUpClose) {
  StartAt("use_crowbar", ENTRANCE);
  Hand("inv_crowbar");
  Take(Kind::Narration);
  Play("use inv_crowbar gzz_entrancetoheadquarters_sewerage \n expect zz_sewerage.visible true \n wait 1");
  EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{"bbt_use_up_close"});
  Play("expect has inv_crowbar \n expect not done use_crowbar");
  Play("use inv_crowbar obj_sewerage_use_crowbar \n expect done use_crowbar");
}

// The stone guard answers a look with his spear in hand and with it gone; his throw says where it went, knocked
// down it lies clear of the bush, so that a press beside it still opens the bush, and he will not take it back; once
// the knight holds it, he says so.
TEST_F(EntranceTest, TheGuardsSpearIsToldOfFromHisHandsToTheGround) {
  StartAt("win_alarm", ENTRANCE);
  Play(R"(click obj_entrancetoheadquarters_clk_guard
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_clk_guard)");
  StartAt("see_entrancetoheadquarters_spear", ENTRANCE);
  Play(R"(expect done see_entrancetoheadquarters_spear
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_see_spear
          click obj_entrancetoheadquarters_clk_guard
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_clk_guard_empty)");
  StartAt("get_spear", ENTRANCE);
  Play("expect spr_entrancetoheadquarters_spear.input true");
  EXPECT_FALSE(Object("spr_entrancetoheadquarters_spear").Intersects("gzz_entrancetoheadquarters_bush"));
  // Given back, the guard will not take it: the line sends it to the knight in the bush.
  Play(R"(click spr_entrancetoheadquarters_spear
          expect has inv_spear
          use inv_spear obj_entrancetoheadquarters_clk_guard
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_guard_spear
          expect has inv_spear)");
  StartAt("get_shield", ENTRANCE);
  Play(R"(expect done use_spear
          click obj_entrancetoheadquarters_clk_guard
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_clk_guard_given)");
}

// The room draws the guard's spear in one place at a time, where the story has it, and draws it again there after a
// relaunch: in his hand, in the tree, on the ground, nowhere while it is carried, and held up by the knight in the
// bush.
TEST_F(EntranceTest, TheSpearIsDrawnWhereItIsAlsoAfterARelaunch) {
  const auto drawn = [this] {
    std::vector<std::string> spears;
    for (const std::string& name : Object(ENTRANCE).Children()) {
      const host::Object object = Object(name);
      if (object.Res().ends_with("items/spear") && object.Visible() && object.Alpha() > 0) spears.push_back(name);
    }
    return spears;
  };
  const auto expect_drawn = [&](const std::vector<std::string>& spears) {
    Play("wait 2");
    EXPECT_EQ(drawn(), spears);
    Restart();
    Play("expect room rm_entrancetoheadquarters \n wait 2");
    EXPECT_EQ(drawn(), spears);
  };
  // In the chapter's order, since each start keeps what the one before marked.
  StartAt("get_crowbar", ENTRANCE);
  expect_drawn({"anm_entrancetoheadquarters_spear"});
  StartAt("use_slingshot", ENTRANCE);
  expect_drawn({"anm_entrancetoheadquarters_spear_hh"});
  StartAt("get_spear", ENTRANCE);
  Play("click spr_entrancetoheadquarters_spear \n expect has inv_spear");
  expect_drawn({});
  StartAt("get_shield", ENTRANCE);
  expect_drawn({"spr_entrancetoheadquarters_zz_bush_spear"});
}

// The portraits on their button name themselves to the pointer, left to right as they stand, and the one in play:
// at the start, before Brown takes over, and after.
TEST_F(EntranceTest, ThePortraitsSayWhoTheyAreOnHover) {
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  const auto label = [this] {
    Play("move obj_int_button_portrait \n wait 1");
    const host::Object popup = Object("txt_int_popup");
    EXPECT_TRUE(Object("obj_int_popup_impl").Visible());
    EXPECT_EQ(popup.TextId(), "pop_int_button_portrait");
    const std::string text = popup.Text();
    Play("move 512,130 \n wait 1");
    EXPECT_FALSE(Object("obj_int_popup_impl").Visible()) << "the label goes with the pointer";
    return text;
  };
  const std::string before = label();
  EXPECT_EQ(before, "Brown, James and Zere Ruvi; playing now: " +
                        engine().texts.Get("str_int_dialog_portrait_" +
                                           std::string(ox_global().Common().currentagent == 3 ? "zada" : "james")));
  Play(
      "click obj_int_button_portrait \n click obj_portrait_agent \n expect done see_entrancetoheadquarters_game_braun");
  Play("click obj_int_dialog_portrait_button \n wait 1");
  EXPECT_EQ(label(), "Brown, James and Zere Ruvi; playing now: Brown");
}

// The guard at the gate and the knight in the bush each tell their own name to the pointer.
TEST_F(EntranceTest, TheGuardAndTheKnightInTheBushAreToldApart) {
  StartAt("use_spear", ENTRANCE);
  Play("move obj_entrancetoheadquarters_clk_guard \n wait 1");
  EXPECT_EQ(Object("txt_int_popup").TextId(), "pop_entrancetoheadquarters_guard");
  Play("click gzz_entrancetoheadquarters_bush \n wait 1 \n move obj_bush_use_spear \n wait 1");
  EXPECT_EQ(Object("txt_int_popup").TextId(), "pop_bush_knight");
  const std::string guard = engine().texts.Get("pop_entrancetoheadquarters_guard");
  EXPECT_NE(guard, engine().texts.Get("pop_bush_knight"));
}

// Whatever a player can press in the room tells its name to the pointer: the guard, the spear in the tree and on the
// ground, and the others. Only the whole yard's press before Brown takes over and the morphing object, which is there
// to be spotted, keep quiet.
TEST_F(EntranceTest, EveryThingToPressInTheRoomHasItsName) {
  const std::vector<std::string> quiet = {"obj_entrancetoheadquarters_clk_after_intro",
                                          "spr_entrancetoheadquarters_collect_morph_item",
                                          // It has no area of its own: the pointer over it is over the talk.
                                          "spr_entrancetoheadquarters_ziva_and_james_bubble"};
  std::vector<std::string> named;
  // Before the talk, and once the spear hangs in the tree; the ways on have their names from the level's data test.
  for (const char* before : {"see_entrancetoheadquarters_game_braun", "use_slingshot"}) {
    StartAt(before, ENTRANCE);
    std::vector<std::string> pressed;
    const std::function<void(const std::string&)> walk = [&](const std::string& name) {
      if (Object(name).Handler(host::Event::Press) && !IsWay(name) && std::ranges::count(quiet, name) == 0) {
        pressed.push_back(name);
      }
      for (const std::string& child : Object(name).Children()) walk(child);
    };
    walk(ENTRANCE);
    for (const std::string& name : pressed) {
      SCOPED_TRACE(name);
      const host::Callback enter = Object(name).Handler(host::Event::Enter);
      ASSERT_TRUE(enter);
      engine().Run(enter);
      Wait(0.5);
      EXPECT_TRUE(Object("txt_int_popup").TextId().starts_with("pop_"));
      EXPECT_THAT(Take(Kind::UnknownText), testing::IsEmpty());
      engine().Run(Object(name).Handler(host::Event::Leave));
      Wait(0.5);
      Object("txt_int_popup").SetTextId("");
      named.push_back(name);
    }
  }
  EXPECT_THAT(named, testing::IsSupersetOf({"obj_entrancetoheadquarters_clk_guard", "spr_entrancetoheadquarters_spear",
                                            "obj_entrancetoheadquarters_use_slingshot",
                                            "obj_entrancetoheadquarters_clk_ziva_and_james"}));
}

// Once Brown is in play, the shut gate shows the loupe with its name, since a press only gets a line of what holds it;
// opened, it is a way on.
TEST_F(EntranceTest, TheShutGateSaysWhatHoldsItUntilItOpens) {
  StartAt("dlg_entrancetoheadquarters_ziva_and_james", ENTRANCE);
  Play("move obj_entrancetoheadquarters_clk_gate \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  EXPECT_EQ(Object("txt_int_popup").TextId(), "pop_entrancetoheadquarters_gate");
  Play(
      "click obj_entrancetoheadquarters_clk_gate \n expect txt_int_blackbartext.text_id "
      "bbt_entrancetoheadquarters_clk_gate");

  StartAt("see_entrancetoheadquarters_open_gate", ENTRANCE);
  Play("expect done see_entrancetoheadquarters_open_gate \n move grm_entrancetoheadquarters_courtyard \n wait 0.5");
  EXPECT_FALSE(Object("obj_entrancetoheadquarters_clk_gate").Exists());
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_UP);
}

// The bush's door leads on into the garden, and the pointer says so as it does over any way on.
TEST_F(EntranceTest, TheDoorIntoTheGardenShowsTheCursorOfAWayOn) {
  StartAt("win_agencygarden", ENTRANCE);
  Play("move gho_entrancetoheadquarters_agencygarden \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_UP);
  EXPECT_EQ(Object("txt_int_popup").TextId(), "pop_agencygarden");
}

// A chapter that was left during its film starts it again over the black room, without giving the start items twice;
// once it ends, the heads-up display is back, Ziva looks round and the portrait button offers Brown.
TEST_F(EntranceTest, AnIntroCutShortPlaysAgainAndGivesTheStartItemsOnce) {
  ExpectACutShortIntroToPlayAgain({.room = ENTRANCE,
                                   .film = "see_intro_3",
                                   .first_look = "expect has inv_device_lvl3",
                                   .task = "lvl3_1_get_into",
                                   .agent = 3});
  const std::vector<std::string> bar = cmn().interface.InventoryItems();
  EXPECT_EQ(std::ranges::count(bar, "inv_device_lvl3"), 1);
  EXPECT_EQ(bar.size(), 4U);
}

TEST_F(EntranceTest, TheIntrosTaskTakesThePlaceOfAnUnreadNote) {
  ExpectTheIntrosTaskToReplaceAnUnreadNote(ENTRANCE, "see_intro_3", "lvl3_1_get_into");
}

TEST_F(EntranceTest, TheIntroOffersItsSkipThreeSecondsIn) {
  ExpectTheIntroToOfferItsSkipInTime(ENTRANCE, "see_intro_3");
}

// The yard's own line comes at a press on the yard, not with the press that skipped the film.
TEST_F(EntranceTest, TheIntrosSkipTakesAWholeQuickClick) {
  ExpectTheIntrosSkipToTakeAWholeQuickClick(
      ENTRANCE, "see_intro_3",
      R"(txt_int_blackbartext.text "The gate is shut and the alarm is blinking. Brown knows this place better than I do.")",
      R"(txt_int_blackbartext.text "Brown knows every stone of this yard. Open the portraits and choose him to take over.")");
}

TEST_F(EntranceTest, TheTaskCardOutlastsAClickAsTheFilmEnds) {
  ExpectACardToOutlastAClickAsTheFilmEnds(ENTRANCE, "obj_int_dialog_task");
}

// Before Brown takes over, a press on him, as anywhere in the yard, gets a line of whose turn it is: the pointer over
// him shows the loupe of such a press, not the plain arrow of a place that nothing answers.
TEST_F(EntranceTest, BrownBeforeHeTakesOverShowsTheLoupe) {
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  const host::Vec2 brown = Object("anm_entrancetoheadquarters_brown_static").StagePosition();
  const std::string on_brown = std::to_string(brown.x) + "," + std::to_string(brown.y);
  Play("move " + on_brown + " \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Take(Kind::Narration);
  Play("click " + on_brown + " \n expect int_blackbartext_impl.alpha 1");
  EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{"bbt_entrancetoheadquarters_clk_after_intro"});
}

// Brown's line about taking over goes as he takes over, and the picker names each agent.
TEST_F(EntranceTest, TheTakeOverLineGoesWithTheSwitchAndThePickerNamesTheAgents) {
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  Play(R"(click obj_entrancetoheadquarters_clk_after_intro
          expect int_blackbartext_impl.alpha 1
          click obj_int_button_portrait
          expect txt_portrait_agent_name.visible true)");
  EXPECT_EQ(Object("txt_portrait_agent_name").TextId(), "str_int_dialog_portrait_agent");
  EXPECT_EQ(Object("txt_portrait_zada_name").TextId(), "str_int_dialog_portrait_zada");
  Play("click obj_portrait_agent \n expect int_blackbartext_impl.alpha 0");
}

// The task's note makes way as the portrait chooser opens, as a line does: it would stand over the chooser's title and
// its shade. It counts as read, and the task button still holds it.
TEST_F(EntranceTest, TheTaskNoteMakesWayForThePortraitChooser) {
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  cmn().interface.KeyTaskTake("lvl3_1_get_into");
  cmn().interface.KeyTaskAnnounce({});
  Play(R"(expect obj_int_dialog_task.alpha 1
          click obj_int_button_portrait
          expect txt_portrait_agent_name.visible true
          wait 1
          now expect obj_int_dialog_task.alpha 0)");
  EXPECT_FALSE(ox_global().task_unread);
  EXPECT_EQ(ox_global().task_current, "lvl3_1_get_into");
}

// The bracelet that Brown finds as he takes over is his at once, kept by a game closed while the card names him; only
// its picture waits beneath the card, and flies to the bar once the card has gone, so that no flight is drawn over it.
TEST_F(EntranceTest, TheBraceletFliesToTheBarOnceTheCardThatNamesBrownHasGone) {
  const std::string bracelet = "spr_entrancetoheadquarters_azazelbracelet";
  const std::string flyer = "fly_int_inventory_azazelbracelet_1";
  const auto take_over = [this] {
    StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
    Play(R"(click obj_int_button_portrait
            click obj_portrait_agent
            expect done see_entrancetoheadquarters_game_braun
            expect obj_int_dialog_portrait_button.visible true)");
  };
  take_over();
  for (double waited = 0; waited < 3; waited += 0.25) {
    SCOPED_TRACE(waited);
    ASSERT_TRUE(IsDone(cmn(), "get_azazelbracelet"));
    EXPECT_FALSE(Object(flyer).Exists()) << "the bracelet flies over the card";
    EXPECT_TRUE(Object(bracelet).Visible()) << "the bracelet is seen where it lay, beneath the card";
    Play("wait 0.25");
  }
  Play("click obj_int_dialog_portrait_button \n expect " + flyer + ".exists true \n expect " + flyer +
       ".exists false \n expect has inv_azazelbracelet");
  EXPECT_FALSE(Object(bracelet).Exists());
  EXPECT_EQ(cmn().interface.Find<Inventory>()->Slots().SubHub("inv_azazelbracelet").Scale().x, 1);

  take_over();
  Restart();
  Play("expect room rm_entrancetoheadquarters \n expect has inv_azazelbracelet");
  EXPECT_FALSE(Object(bracelet).Exists()) << "the bracelet is in the bar and still in the room";
}

// Left at any moment of the start, from the film to the card that names Brown, and launched again, the chapter lets
// Brown take over through the portraits, once, and goes on with him in play.
TEST_F(EntranceTest, BrownTakesOverAfterARelaunchAtAnyMomentOfTheStart) {
  const std::string skipped = "click obj_int_dialog_video_skip \n expect done see_intro_3";
  const std::string task_read = skipped + " \n click obj_int_dialog_task";
  const std::string picked = task_read + " \n click obj_int_button_portrait \n click obj_portrait_agent";
  struct Moment {
    std::string left_after;
    bool film_again;
  };
  for (const Moment& moment :
       std::vector<Moment>{{"wait 1", true},
                           {skipped, false},
                           {task_read, false},
                           {task_read + " \n click obj_int_button_portrait", false},
                           {picked + " \n wait 0.3", false},
                           {picked + " \n expect obj_int_dialog_portrait_button.visible true", false}}) {
    SCOPED_TRACE(moment.left_after);
    StartAt("beg_level3", ENTRANCE);
    Play(moment.left_after);
    Restart();
    if (moment.film_again) Play(task_read);
    if (!IsDone(cmn(), "see_entrancetoheadquarters_game_braun")) {
      Play(R"(expect obj_int_button_portrait_focus.visible true
              click obj_entrancetoheadquarters_clk_after_intro
              click obj_int_button_portrait
              click obj_portrait_agent
              expect done see_entrancetoheadquarters_game_braun)");
    }
    Play("wait 1 \n click obj_int_dialog_portrait_button \n click obj_entrancetoheadquarters_clk_ziva_and_james");
    EXPECT_EQ(ox_global().Common().currentagent, 1);
    EXPECT_THAT(Take(Kind::Narration), testing::Not(testing::Contains("bbt_wrong_button_portrait")));
    EXPECT_EQ(std::ranges::count(cmn().interface.InventoryItems(), "inv_azazelbracelet"), 1);
  }
}

// Once Brown has taken over, Ziva and James wait for him clear of every way in, place to use something and thing to
// take, of the stone guard whose spear comes into play and of the gate that opens.
TEST_F(EntranceTest, ZivaAndJamesStandClearOfTheRoomsPlaces) {
  StartAt("dlg_entrancetoheadquarters_ziva_and_james", ENTRANCE);
  Play("expect anm_entrancetoheadquarters_ziva_all.alpha 1 \n expect gzz_entrancetoheadquarters_sewerage.input true");
  ExpectNoFigureOverAPlace(ENTRANCE, [this](const std::string& name) { return Object(name); },
                           {"spr_entrancetoheadquarters_guard", "anm_entrancetoheadquarters_open_gate"});
}

// The talk's bubble comes with Ziva and James, over Ziva's head, and a press on it opens the talk; before Brown takes
// over there is neither, and a press there only says whose turn it is.
TEST_F(EntranceTest, TheBubbleOverZivaOpensTheTalk) {
  constexpr auto BUBBLE = "spr_entrancetoheadquarters_ziva_and_james_bubble";
  const auto press_the_bubble = [this, BUBBLE] {
    const host::Vec2 at = Object(BUBBLE).StagePosition();
    Play("click " + std::to_string(at.x) + "," + std::to_string(at.y));
  };
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  EXPECT_FALSE(Object("obj_entrancetoheadquarters_clk_ziva_and_james").Visible());
  Take(Kind::Narration);
  press_the_bubble();
  Play("expect int_blackbartext_impl.alpha 1");
  EXPECT_EQ(Take(Kind::Narration), std::vector<std::string>{"bbt_entrancetoheadquarters_clk_after_intro"});

  Play(R"(click obj_int_button_portrait
          click obj_portrait_agent
          click obj_int_dialog_portrait_button
          expect anm_entrancetoheadquarters_ziva_all.alpha 1)");
  const StageBox ziva(Object("anm_entrancetoheadquarters_ziva_all"));
  const StageBox bubble(Object(BUBBLE));
  EXPECT_GT((bubble.left + bubble.right) / 2, ziva.left);
  EXPECT_LT((bubble.left + bubble.right) / 2, ziva.right);
  EXPECT_LE(bubble.bottom, ziva.top + 1);
  press_the_bubble();
  Play("expect dlg_entrancetoheadquarters_ziva_and_james.visible true");
}

// The amulet is given only in the talk with Zere Ruvi and James. As Brown takes over he says that they wait for him,
// and a player who goes through the gate first is led back to them by the hint, and hears nothing there that the
// open gate belies.
TEST_F(EntranceTest, ZereRuviIsPointedOutWhileTheAmuletWaitsAndHerTalkStaysTrue) {
  StartAt("see_entrancetoheadquarters_game_braun", ENTRANCE);
  Take(Kind::Narration);
  Play(R"(click obj_int_button_portrait
          click obj_portrait_agent
          expect obj_int_dialog_portrait_button.visible true
          click obj_int_dialog_portrait_button
          expect has inv_azazelbracelet
          wait 1)");
  EXPECT_THAT(Take(Kind::Narration), testing::Contains("bbt_entrancetoheadquarters_see_ziva_and_james"));

  StartAt(
      "use_rustybadge_lvl3", ENTRANCE,
      {"dlg_entrancetoheadquarters_ziva_and_james", "get_protectionamulet", "see_entrancetoheadquarters_after_dlg"});
  Play("expect done see_entrancetoheadquarters_open_gate \n wait 1");
  const std::optional<NextStep> next = cmn().hints.Next();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->event, "dlg_entrancetoheadquarters_ziva_and_james");
  EXPECT_TRUE(Object(next->entry.use_place).Visible());
  Play(
      "click obj_entrancetoheadquarters_clk_ziva_and_james \n expect dlg_entrancetoheadquarters_ziva_and_james.visible "
      "true");
  for (int phrase = 1; phrase <= 3; ++phrase) {
    SCOPED_TRACE(phrase);
    Play("wait 1");
    const std::string said = engine().texts.Get(Object("txt_int_dialog_character").TextId());
    EXPECT_EQ(Object("txt_int_dialog_character").TextId(),
              "str_entrancetoheadquarters_ziva_and_james_" + std::to_string(phrase));
    for (const char* untrue : {"is locked", "nothing opens", "is shut"})
      EXPECT_THAT(said, testing::Not(testing::HasSubstr(untrue)));
    Play("click obj_int_dialog_character_continue");
  }
  Play("expect has inv_protectionamulet");
}

// The knights dropped on the pedestal's gate open it exactly as a press on the gate does: without the frame, at the
// same spot, and with the close button on the corner of the picture's own edge rather than over the horse.
TEST_F(EntranceTest, ThePedestalLooksTheSameOpenedByAPressOrByTheKnights) {
  StartAt("use_knightfigurine1", ENTRANCE);
  struct Look {
    bool framed;
    host::Vec2 picture, button;
  };
  const auto look = [this] {
    return Look{Object("grd_int_frame_subroom_zz_pedestal").Visible(), Object("zz_pedestal").StagePosition(),
                Object("obj_int_frame_subroom_button_zz_pedestal").StagePosition()};
  };
  Play("click gzz_entrancetoheadquarters_pedestal \n expect obj_int_lock.input false");
  const Look pressed = look();
  Play(R"(click obj_int_frame_subroom_button_zz_pedestal
          expect obj_int_lock.input false
          use inv_knightfigurine1 gzz_entrancetoheadquarters_pedestal
          expect obj_int_lock.input false)");
  const Look dropped = look();
  EXPECT_EQ(dropped.framed, pressed.framed);
  EXPECT_FALSE(dropped.framed);
  EXPECT_NEAR(dropped.picture.x, pressed.picture.x, 0.5);
  EXPECT_NEAR(dropped.picture.y, pressed.picture.y, 0.5);
  EXPECT_NEAR(dropped.button.x, pressed.button.x, 0.5);
  EXPECT_NEAR(dropped.button.y, pressed.button.y, 0.5);
  EXPECT_NEAR(dropped.button.x, 512 + 180, 1);
  EXPECT_NEAR(dropped.button.y, 384 - 136, 1);
  // The button lies within its own size of the picture's top right corner.
  const StageBox picture(Object("zz_pedestal"));
  EXPECT_NEAR(dropped.button.x, picture.right, 45);
  EXPECT_NEAR(dropped.button.y, picture.top, 45);
}

// Each badge has a slot of its own shape; the other one says so and stays in the bar.
TEST_F(EntranceTest, ABadgeInTheOtherSlotIsAnsweredAndKept) {
  StartAt("use_rustybadge_lvl3", "rm_courtyard");
  Hand("inv_shiningbadge");
  Play(R"(click grm_courtyard_entrancetoheadquarters
          click gzz_entrancetoheadquarters_emblem
          use inv_shiningbadge obj_emblem_use_rustybadge_lvl3
          expect txt_int_blackbartext.text_id bbt_emblem_use_shiningbadge_wrong
          expect has inv_shiningbadge
          use inv_rustybadge_lvl3 obj_emblem_use_shiningbadge
          expect txt_int_blackbartext.text_id bbt_emblem_use_rustybadge_lvl3_wrong
          expect has inv_rustybadge_lvl3
          expect not done use_shiningbadge)");
}

// The badges' slots show only once the shield has turned the emblem, when they first take the badges.
TEST_F(EntranceTest, TheShieldShowsTheBadgeSlots) {
  StartAt("use_shield", ENTRANCE);
  Play("click gzz_entrancetoheadquarters_emblem \n wait 1");
  EXPECT_EQ(Object("obj_emblem_slot_rustybadge_lvl3").Alpha(), 0);
  EXPECT_EQ(Object("obj_emblem_slot_shiningbadge").Alpha(), 0);
  Play("use inv_shield obj_emblem_use_shield \n expect done use_shield \n expect obj_int_lock.input false");
  EXPECT_EQ(Object("obj_emblem_slot_rustybadge_lvl3").Alpha(), 1);
  EXPECT_EQ(Object("obj_emblem_slot_shiningbadge").Alpha(), 1);
  // The room's picture of the emblem shows them too.
  EXPECT_EQ(Object("spr_entrancetoheadquarters_zz_emblem_slots").Alpha(), 1);
}

// The wedge holds the lever arm until the lever is pulled out, and then drops away with it.
TEST_F(EntranceTest, TheLeverTakenLeavesNoWedgeInTheDrain) {
  StartAt("use_wedge", ENTRANCE);
  Play(R"(click gzz_entrancetoheadquarters_sewerage
          use inv_wedge obj_sewerage_use_wedge
          expect anm_sewerage_wedgelast1.alpha 1
          expect txt_int_blackbartext.text_id bbt_sewerage_use_wedge_done
          click spr_sewerage_crookedlever
          expect has inv_crookedlever
          expect anm_sewerage_wedgelast1.exists false)");
}

// An item carried onto the open close-up's close button is put back in the bar, and the close-up closes without a
// word: the player meant the button.
TEST_F(EntranceTest, AnItemDroppedOnTheCloseButtonClosesTheCloseUp) {
  StartAt("get_knightfigurine2", ENTRANCE);
  Play("click gzz_entrancetoheadquarters_bush \n wait 1");
  Take(Kind::Narration);
  Play("use inv_spear obj_int_frame_subroom_button_zz_bush \n wait 1.5");
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  Play("expect has inv_spear");
  EXPECT_THAT(Take(Kind::Narration), testing::Not(testing::Contains(testing::StartsWith("bbt_wrongapply"))));
}

// A tool that is not due yet opens nothing, not even the close-up on whose gate it is dropped, and stays in the bar.
TEST_F(EntranceTest, AToolThatIsNotDueOpensNothing) {
  const struct {
    std::string before, item, gate;
    bool handed;
  } cases[] = {
      // In the chapter's order, since each start keeps what the one before marked.
      {"win_alarm", "inv_rubberglove", "gzz_entrancetoheadquarters_alarm", true},
      {"get_knightfigurine2", "inv_spear", "gzz_entrancetoheadquarters_bush", false},
      {"use_shield", "inv_rustybadge_lvl3", "gzz_entrancetoheadquarters_emblem", false},
  };
  for (const auto& [before, item, gate, handed] : cases) {
    SCOPED_TRACE(item);
    StartAt(before, ENTRANCE);
    if (handed) Hand(item);
    Play("use " + item + " " + gate + " \n wait 1 \n expect has " + item);
    EXPECT_FALSE(cmn().subroom.IsInSubRoom());
  }
}

// The alarm's fuse holder says that it is empty until both fuses are in, and nothing in the box is drawn as a fuse
// until then: not before its search, not while it waits for them.
TEST_F(EntranceTest, TheFuseHolderIsDrawnEmptyUntilTheFusesAreIn) {
  const auto fuses_drawn = [this] {
    std::vector<std::string> drawn;
    const std::function<void(const std::string&, bool)> walk = [&](const std::string& name, bool shown) {
      const host::Object object = Object(name);
      shown = shown && object.Visible() && object.Alpha() > 0;
      if (shown && object.Res().ends_with("zz_alarm/fuses_in")) drawn.push_back(name);
      for (const std::string& child : object.Children()) walk(child, shown);
    };
    walk("zz_alarm", true);
    return drawn;
  };
  for (const char* before : {"win_alarm", "use_fuse1"}) {
    SCOPED_TRACE(before);
    StartAt(before, ENTRANCE);
    Play("click gzz_entrancetoheadquarters_alarm \n wait 1");
    EXPECT_THAT(fuses_drawn(), testing::IsEmpty());
  }
  Play(R"(click obj_alarm_use_fuse1
          expect txt_int_blackbartext.text_id bbt_alarm_use_fuse1
          use inv_fuse1 obj_alarm_use_fuse1
          expect done use_fuse1)");
  EXPECT_THAT(fuses_drawn(), testing::ElementsAre("anm_alarm_fuses_use"));
}

// Only a segment's own place keeps it; the board keeps what sits when the box is left, and its reset puts every
// segment back.
TEST_F(EntranceTest, TheFuseBoardKeepsOnlyItsOwnPlacesAcrossAVisitUntilReset) {
  OpenFuseBoard();
  Seat(1, 4);
  Seat(2, 2);
  Seat(3, 3);
  EXPECT_EQ(Seated(), (std::vector<bool>{false, true, true, false, false, false, false}));
  EXPECT_EQ(Object("spr_alarm_puz_sh_1").Alpha(), 1);
  EXPECT_EQ(Object("spr_alarm_puz_sh_2").Alpha(), 0);

  Play("click obj_int_frame_subroom_button_zz_alarm \n wait 1 \n click gzz_entrancetoheadquarters_alarm \n wait 1");
  EXPECT_EQ(Seated(), (std::vector<bool>{false, true, true, false, false, false, false}));
  Play("click obj_int_button_reset \n wait 0.5");
  EXPECT_EQ(Seated(), std::vector<bool>(7, false));
  EXPECT_FALSE(IsDone(cmn(), "win_fuses"));
}

// A player takes a segment by its middle, where its own small zone lies: the press still lifts the segment.
TEST_F(EntranceTest, ASegmentPressedInItsMiddleIsLiftedAndSeated) {
  OpenFuseBoard();
  for (const int segment : {1, 5}) {
    const host::Vec2 middle = Object("spr_alarm_puz_" + std::to_string(segment)).StagePosition();
    Play("drag " + std::to_string(middle.x) + "," + std::to_string(middle.y) + " obj_alarm_zone_" +
         std::to_string(segment) + " \n wait 0.2");
  }
  EXPECT_EQ(Seated(), (std::vector<bool>{true, false, false, false, true, false, false}));
}

// The seventh segment wins: the gears turn, the box closes for good and the gate to the courtyard opens.
TEST_F(EntranceTest, TheLastSegmentOpensTheGate) {
  OpenFuseBoard();
  for (const int segment : {7, 3, 5, 1, 6, 2, 4}) Seat(segment, segment);
  Play(R"(expect done win_fuses
          expect done see_entrancetoheadquarters_open_gate
          expect gzz_entrancetoheadquarters_alarm.exists false
          expect grm_entrancetoheadquarters_courtyard.visible true)");
}

// The skip seats every segment and wins at once, the same way as the last segment does.
TEST_F(EntranceTest, TheSkipSeatsEverySegmentAndOpensTheGate) {
  options.config = {{"skip.casual", "2"}};
  OpenFuseBoard();
  Seat(2, 2);
  Play("wait 3 \n click obj_int_button_skip_impl \n expect done win_fuses");
  EXPECT_EQ(Seated(), std::vector<bool>(7, true));
  Play(R"(expect done see_entrancetoheadquarters_open_gate
          expect grm_entrancetoheadquarters_courtyard.visible true)");
}

// The task note called up in the emblem's game lies where it hides least of the emblem: none of its links and at most
// a corner of one piece, not a row of pieces beside the bar.
TEST_F(EntranceTest, TheTaskNoteInTheEmblemsGameLeavesTheEmblemInView) {
  StartAt("use_rustybadge_lvl3", "rm_courtyard");
  Hand("inv_shiningbadge");
  cmn().interface.KeyTaskAdd("lvl3_1_get_into");
  Play("wait 2 \n click obj_int_dialog_task \n expect obj_int_dialog_task.alpha 0");
  PlayStretch("entrance_emblem");
  Play("wait 2 \n click obj_int_button_task \n expect obj_int_dialog_task.alpha 1");
  const host::Rect note = Object("obj_int_dialog_task").StageBounds();
  const auto hidden_share = [&note](const host::Rect& piece) {
    const double width = std::min(piece.x + piece.width, note.x + note.width) - std::max(piece.x, note.x);
    const double height = std::min(piece.y + piece.height, note.y + note.height) - std::max(piece.y, note.y);
    return width > 0 && height > 0 ? width * height / (piece.width * piece.height) : 0;
  };
  for (int link = 1; link <= 21; ++link) {
    const std::string zone = "obj_mgemblem_zone_" + std::to_string(link);
    ASSERT_TRUE(Object(zone).Exists());
    EXPECT_FALSE(Object(zone).Intersects("obj_int_dialog_task")) << zone;
  }
  int touched = 0;
  for (int number = 1; number <= 19; ++number) {
    const std::string piece = "spr_mgemblem_puz_" + std::to_string(number);
    const double share = hidden_share(Object(piece).StageBounds());
    EXPECT_LT(share, 0.2) << piece;
    touched += share > 0;
  }
  EXPECT_LE(touched, 1);
}

}  // namespace
}  // namespace casebook
