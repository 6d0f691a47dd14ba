// The bonus chapter's living room, played stretch by stretch from a save at each stretch's first event, with what the
// rooms that are not played here would have given.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/levels/heads_up.h"
#include "game/levels/insets.h"
#include "game/levels/levelext/levelext_test.h"
#include "game/puzzles/press_sequence.h"
#include "game/puzzles/toy_track.h"
#include "game/rules/cursors.h"
#include "game/rules/dialogues.h"
#include "game/rules/progress.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "host/texts.h"

namespace casebook {
namespace {

using puzzles::TableButtons;
using puzzles::ToyBoxButtons;
using puzzles::ToyTrack;

constexpr auto ROOM = "rm_livingroom_ext";
// What the track says when a run brings the point back to the stop that it left.
constexpr auto BACK_AT_THE_STOP = "bbt_strangetoys_1_ext_back_at_the_stop_ce";

class LivingRoomTest : public HeadsUpCheck<LevelExtTest> {
 protected:
  // In the living room, at the event, with these items in the bar.
  void StartHere(const std::string& event, const std::vector<std::string>& items = {},
                 const std::vector<std::string>& left_undone = {}) {
    StartAt(event, ROOM, left_undone);
    Wait(1);
    for (const std::string& item : items) Hand(item);
    Wait(1);
  }
  // The room and its close-ups; the morphing object and the collectible blink.
  Scenery LivingRoom() {
    return {.roots = {ROOM, "zz_hangman_ext", "zz_strangetoys_ext", "zz_strangetoys_ext_2", "zz_brokenstatue_ext",
                      "zz_portrait_lvl4_ext", "zz_table_lvl4_ext"},
            .blinking = {"obj_livingroom_ext_morph", "obj_livingroom_ext_collect"}};
  }
  void BackInTheRoom() { Play("expect room rm_livingroom_ext \n wait 2"); }
  // Where the last shown picture whose path ends so is drawn on the stage, cut to its clip.
  std::optional<StageBox> Drawn(const std::string& ending) {
    host::DrawList list;
    engine().Draw(list);
    std::optional<StageBox> box;
    for (const host::DrawItem& item : list.items) {
      const auto* picture = std::get_if<host::DrawPicture>(&item.what);
      if (picture == nullptr || item.alpha <= 0 || !picture->picture->path.ends_with(ending)) continue;
      const host::Vec2 near = item.to_stage.Apply(picture->corners[0]);
      const host::Vec2 far = item.to_stage.Apply(picture->corners[3]);
      box = StageBox(near.x, near.y, far.x, far.y);
      if (item.clip) {
        box = StageBox(std::max(box->left, item.clip->x), std::max(box->top, item.clip->y),
                       std::min(box->right, item.clip->x + item.clip->width),
                       std::min(box->bottom, item.clip->y + item.clip->height));
      }
    }
    return box;
  }
  bool Done(const std::string& event) { return ox_global().progress[ProgressType::Ext].events[event].done; }
  ProgressRecord& Record(const std::string& event) { return cmn().progress.Record(event); }
  std::vector<std::string> OpenCloseUps() { return cmn().subroom.list_zz(); }
  // The track's view rests on the toys' view, as large as it, so that the toys' close button lies under the track's.
  void ExpectTheTrackOverTheToys() {
    EXPECT_EQ(Object("zz_strangetoys_ext_2").Position(), Object("zz_strangetoys_ext").Position());
    EXPECT_TRUE(Try("now move obj_int_frame_subroom_button_zz_strangetoys_ext_2"));
  }
  // Which of the track's arrows answer the pointer.
  std::vector<std::string> LitArrows() {
    std::vector<std::string> lit;
    for (int row = 1; row <= ToyTrack::SIZE; ++row)
      for (int column = 1; column <= ToyTrack::SIZE; ++column)
        for (int way = 1; way <= 4; ++way) {
          const std::string arrow = "strangetoys_ext_2_mg_" + std::to_string(row) + "_" + std::to_string(column) +
                                    "_arrow" + std::to_string(way);
          if (Object("obj_" + arrow).Input()) {
            lit.push_back(arrow.substr(std::string("strangetoys_ext_2_mg_").size()));
            EXPECT_DOUBLE_EQ(Object("spr_" + arrow).Alpha(), 1) << arrow;
          }
        }
    return lit;
  }
};

// Each stretch of the walkthrough that lies in the living room, and what a relaunch must show of it.
TEST_F(LivingRoomTest, EachStretchPlaysAndARelaunchShowsTheRoomAsItWasLeft) {
  const struct {
    const char* stretch;
    const char* first_event;
    std::vector<std::string> items;
    std::vector<std::string> gone;   // Deleted by then, and after the relaunch.
    std::vector<std::string> shown;  // Opaque by then, and after the relaunch.
  } stretches[] = {
      {"livingroom_arrival",
       "opn_livingroom_ext",
       {},
       {"spr_hangman_ext_signpart1_ext", "obj_table_lvl4_ext_clk_ritualitem1_ext"},
       {"anm_table_lvl4_ext_dishes_moving"}},
      {"livingroom_doll",
       "use_lever_lvl4_ext",
       {"inv_lever_lvl4_ext"},
       {"obj_portrait_lvl4_ext_info_portrait", "anm_portrait_lvl4_ext_lever_hh"},
       {"spr_livingroom_ext_zz_portrait_ext_portrait_up", "spr_livingroom_ext_zz_strangetoys_ext_doll",
        "spr_portrait_lvl4_ext_lever_in", "anm_portrait_lvl4_ext_lever_using"}},
      {"livingroom_statue",
       "use_glue_ext",
       {"inv_glue_ext"},
       {"gzz_livingroom_ext_portrait_lvl4_ext", "spr_livingroom_ext_zz_brokenstatue_ext_pineapple"},
       {"spr_livingroom_ext_zz_brokenstatue_ext_pineapple_open", "spr_livingroom_ext_zz_portrait_ext_door_opened"}},
      {"livingroom_track",
       "use_gear_ext",
       {},
       {"gzz_strangetoys_ext_strangetoys_ext_2", "anm_hangman_ext_hhrazor"},
       {"anm_strangetoys_ext_blade", "spr_livingroom_ext_zz_hangman_ext_hole"}},
      {"livingroom_box",
       "use_password_ext",
       {"inv_password_ext"},
       {"gzz_livingroom_ext_strangetoys_ext", "obj_livingroom_ext_clk_ziva_2", "obj_livingroom_ext_clk_ziva_2_focus"},
       {"spr_livingroom_ext_zz_strangetoys_ext_openbox", "anm_table_lvl4_ext_photo_using"}},
      {"livingroom_table",
       "use_numberset_ext",
       {"inv_numberset_ext"},
       // The room's buttons go as the close-up's do, and leave the set of numbers by the open drawer.
       {"obj_table_lvl4_ext_mmg", "gzz_livingroom_ext_brokenstatue_ext", "spr_livingroom_ext_zz_table_lvl4_ext_keypad"},
       {"spr_livingroom_ext_zz_table_lvl4_ext_opened_drawer", "anm_table_lvl4_ext_amulet_using"}},
  };
  for (const auto& [stretch, first_event, items, gone, shown] : stretches) {
    SCOPED_TRACE(stretch);
    StartHere(first_event, items);
    PlayStretch(stretch);
    for (const std::string& name : gone) EXPECT_FALSE(Object(name).Exists()) << name;
    for (const std::string& name : shown) EXPECT_DOUBLE_EQ(Object(name).Alpha(), 1) << name;
    ExpectTheSameAfterARelaunch(LivingRoom(), [this] { BackInTheRoom(); });
  }
}

TEST_F(LivingRoomTest, TheScrewdriverOpensTheLampBoardAndTheThirdRitualItemMakesThePlayerZiva) {
  StartHere("use_screwdriver_lvl4_ext", {"inv_screwdriver_lvl4_ext"});
  PlayStretch("livingroom_screwdriver");
  EXPECT_FALSE(Object("gzz_livingroom_ext_hangman_ext").Exists());
  PlayStretch("lamps");
  EXPECT_TRUE(Object("gmg_livingroom_ext_behindhangman_ext").Exists() == false);
  PlayStretch("livingroom_asziva");
  EXPECT_EQ(ox_global().progress[ProgressType::Ext].common.currentagent, 3);
  Restart();
  EXPECT_EQ(ox_global().progress[ProgressType::Ext].common.currentagent, 3);
  Goto(ROOM);
  EXPECT_TRUE(Object("grm_livingroom_ext_garden_ext").Input());
  EXPECT_FALSE(Object("gzz_livingroom_ext_table_lvl4_ext").Exists());
}

// Ziva hands over her battery only in its turn: her dialogue's areas take no press before the first ritual item is
// found, when a press on her has only a line of hers, and after her dialogue neither of them is there to start it
// again. Until she hands it over, her battery is not drawn in the room, where it would look free to take.
TEST_F(LivingRoomTest, ZivaHasOnlyALineBeforeTheFirstRitualItemAndHerDialogueOnlyOnceAfterIt) {
  StartHere("opn_livingroom_ext");
  Play(R"(click 760,420
          wait 1
          expect txt_int_blackbartext.text_id bbt_livingroom_ext_clk_ziva_ce
          click 760,330
          wait 1)");
  EXPECT_FALSE(Done("dlg_livingroom_ext_ziva_2"));
  EXPECT_FALSE(Done("get_portablebattery_ext"));
  EXPECT_FALSE(Object("obj_livingroom_ext_clk_ziva_2").Input());
  EXPECT_EQ(Object("spr_livingroom_portablebattery_ext").Alpha(), 0);

  // Left during the dialogue, it starts again at the next visit, and the battery comes with its end.
  StartHere("dlg_livingroom_ext_ziva_2");
  EXPECT_TRUE(Object("obj_livingroom_ext_clk_ziva_2").Input());
  Play("click obj_int_dialog_character_continue \n wait 0.5");
  EXPECT_EQ(Object("spr_livingroom_portablebattery_ext").Alpha(), 0);
  Restart();
  Play(R"(click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          expect done dlg_livingroom_ext_ziva_2
          expect has inv_portablebattery_ext)");
  EXPECT_FALSE(Object("obj_livingroom_ext_clk_ziva_2").Exists());
  EXPECT_FALSE(Object("obj_livingroom_ext_clk_ziva_2_focus").Exists());
  Goto("rm_porch_ext");
  Goto(ROOM);
  EXPECT_FALSE(cmn().dialogues.IsRunning());
  Play("click 760,420 \n wait 1 \n expect txt_int_blackbartext.text_id bbt_livingroom_ext_clk_ziva_2_ce");
}

// The straw man that the room's first line speaks of, as it is drawn and where it answers a press, lies clear of the
// task note that comes with the line, and of the one that the Task tab opens; it tells its name to the pointer, keeps
// it plain and answers a press with a line.
TEST_F(LivingRoomTest, TheStrawManOverTheDoorAnswersAPress) {
  for (const int width : HEADS_UP_WIDTHS) {
    SCOPED_TRACE(width);
    profile = {};
    options.window_width = width;
    StartHere("opn_livingroom_ext");
    Play("now expect obj_int_dialog_task.alpha 1");
    for (const char* part : {"obj_livingroom_ext_clk_strawman", "spr_livingroom_ext_strawman"})
      EXPECT_FALSE(Object(part).Intersects("obj_int_dialog_task")) << part;
    Play("click obj_int_dialog_task \n wait 1 \n click obj_int_button_task \n expect obj_int_dialog_task.alpha 1");
    for (const char* part : {"obj_livingroom_ext_clk_strawman", "spr_livingroom_ext_strawman"})
      EXPECT_FALSE(Object(part).Intersects("obj_int_dialog_task")) << part;
    Play("click obj_int_dialog_task \n wait 1");
  }
  Play("move obj_livingroom_ext_clk_strawman \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);  // A press only gets a line.
  Play(R"(click obj_livingroom_ext_clk_strawman
          expect txt_int_blackbartext.text_id bbt_livingroom_ext_clk_strawman_ce)");
}

// The hanged hand answers a press with a line and a swing, and nothing more, under the loupe;
// the statue's own piece, dropped on the little door's flat hollow, says that it does not fit there and stays in the
// bar.
TEST_F(LivingRoomTest, TheHandAndTheStatuesHollowAnswerWhatIsTriedOnThem) {
  StartHere("get_signpart2_ext");
  Play("click gzz_livingroom_ext_hangman_ext \n move obj_hangman_ext_clk_hand \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play(R"(click obj_hangman_ext_clk_hand
          now expect anm_hangman_ext_hand.playing 1
          expect txt_int_blackbartext.text_id bbt_hangman_ext_clk_hand_ce
          click obj_int_frame_subroom_button_zz_hangman_ext
          click gzz_livingroom_ext_brokenstatue_ext
          use inv_statuepart_ext obj_brokenstatue_ext_use_hoodplate_ext
          expect txt_int_blackbartext.text_id bbt_brokenstatue_ext_use_hoodplate_ext_statuepart_ce
          now expect has inv_statuepart_ext)");
}

// The toy box's buttons wait for the record's slip to lie on them. Until the slip is read they ask for the order; once
// it is read, they say that the slip itself must go on the box, and the record tried on the box says where the slip is.
TEST_F(LivingRoomTest, TheToyBoxTellsAReaderOfTheSlipToLayItOn) {
  const auto press_says = [this](const std::string& line) {
    Play(
        "click gzz_livingroom_ext_strangetoys_ext \n wait 1.5 \n click obj_strangetoys_ext_use_password_ext_2 \n "
        "expect txt_int_blackbartext.text_id " +
        line + "_ce");
  };
  StartHere("clk_record_2");
  press_says("bbt_strangetoys_ext_use_password_ext");

  profile = {};
  StartHere("get_password_ext");
  press_says("bbt_strangetoys_ext_use_password_ext_known");
  Play(R"(use inv_record_ext obj_strangetoys_ext_use_password_ext
          expect txt_int_blackbartext.text_id bbt_strangetoys_ext_use_password_ext_record_open_ce
          now expect has inv_record_ext)");
  EXPECT_FALSE(Done("use_password_ext"));
}

// The shelf shows the headless doll as its close-up does until the head is back on it, and then the whole doll, which
// lets the key fall with a line.
TEST_F(LivingRoomTest, TheShelfShowsTheDollAsItStands) {
  StartHere("use_dollhead_lvl4_ext", {"inv_dollhead_lvl4_ext"});
  Play(R"(now expect spr_livingroom_ext_zz_strangetoys_ext_headless.alpha 1
          now expect spr_livingroom_ext_zz_strangetoys_ext_doll.alpha 0
          use inv_dollhead_lvl4_ext gzz_livingroom_ext_strangetoys_ext
          use inv_dollhead_lvl4_ext obj_strangetoys_ext_use_dollhead_lvl4_ext
          expect done use_dollhead_lvl4_ext
          expect txt_int_blackbartext.text_id bbt_strangetoys_ext_dollhead_back_ce
          now expect spr_strangetoys_ext_carkey_ext.alpha 1
          now expect spr_livingroom_ext_zz_strangetoys_ext_headless.exists false
          now expect spr_livingroom_ext_zz_strangetoys_ext_doll.alpha 1)");
  Restart();
  Play(R"(now expect spr_livingroom_ext_zz_strangetoys_ext_headless.exists false
          now expect spr_livingroom_ext_zz_strangetoys_ext_doll.alpha 1)");
}

TEST_F(LivingRoomTest, TheTableKeepsItsRightPressesDownAndAWrongOneStartsOver) {
  StartHere("use_numberset_ext", {"inv_numberset_ext"});
  Play(R"(use inv_numberset_ext gzz_livingroom_ext_table_lvl4_ext
          use inv_numberset_ext obj_table_lvl4_ext_5
          expect done use_numberset_ext
          click obj_table_lvl4_ext_1
          click obj_table_lvl4_ext_8
          wait 1)");
  const auto shows_one_and_eight_down = [this] {
    EXPECT_EQ(Record("win_table_lvl4_ext").State<TableButtons>().states, 3);
    EXPECT_EQ(Object("obj_table_lvl4_ext_hint").Parent(), "obj_table_lvl4_ext_5");
    for (const int button : {1, 8}) EXPECT_FALSE(Object("obj_table_lvl4_ext_" + std::to_string(button)).Input());
    EXPECT_GT(Object("anm_table_lvl4_ext_8_button").Frame(), 0);
    EXPECT_EQ(Object("anm_table_lvl4_ext_5_button").Frame(), 0);
  };
  shows_one_and_eight_down();
  Restart();
  Play("click gzz_livingroom_ext_table_lvl4_ext \n wait 1");
  shows_one_and_eight_down();

  Play("click obj_table_lvl4_ext_2 \n wait 1");
  EXPECT_EQ(Record("win_table_lvl4_ext").State<TableButtons>().states, 1);
  EXPECT_EQ(Object("obj_table_lvl4_ext_hint").Parent(), "obj_table_lvl4_ext_1");
  EXPECT_TRUE(Object("obj_table_lvl4_ext_8").Input());
  EXPECT_EQ(Object("anm_table_lvl4_ext_8_button").Frame(), 0);
  // The table is no minigame: the hint button stays.
  Play("now expect obj_int_button_skip_impl.shown false");
}

// A line that answered a wrong item on the table goes at the next press on the table, and does not stand there as the
// answer of a press that has none.
TEST_F(LivingRoomTest, AWrongItemsLineOnTheTableGoesAtTheNextPress) {
  StartHere("use_numberset_ext", {"inv_numberset_ext", "inv_statuepart_ext"});
  Play(R"(click gzz_livingroom_ext_table_lvl4_ext
          use inv_statuepart_ext obj_table_lvl4_ext_5
          wait 1
          expect int_blackbartext_impl.alpha 1)");
  const host::Vec2 bare = Object("obj_table_lvl4_ext_clk_candle").StagePosition() + host::Vec2{0, 90};
  const std::string point = std::to_string(bare.x) + "," + std::to_string(bare.y);
  Play("click " + point + " \n wait 1 \n now expect int_blackbartext_impl.alpha 0");
  EXPECT_EQ(cmn().subroom.GetCurrentSubRoom(), "zz_table_lvl4_ext");
}

// The dishes' line comes as they move aside, not once they are gone.
TEST_F(LivingRoomTest, TheDishesSayWhatTheyUncoverAsTheyMove) {
  StartHere("clk_ritualitem1_ext");
  Play("click gzz_livingroom_ext_table_lvl4_ext \n wait 1");
  Take(Kind::Narration);
  Play("click obj_table_lvl4_ext_clk_ritualitem1_ext \n wait 0.2");
  EXPECT_FALSE(Done("clk_ritualitem1_ext"));
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_table_lvl4_ext_clk_ritualitem1_ext_ce"));
}

// The room shows the table's things on the table: the candle from the start, and the dishes where they were moved
// aside, also after a relaunch.
TEST_F(LivingRoomTest, TheTablesThingsStandOnTheTable) {
  StartHere("clk_ritualitem1_ext");
  const StageBox table(Object("gzz_livingroom_ext_table_lvl4_ext"));
  const auto on_the_table = [&](const std::string& thing) {
    EXPECT_FALSE(table.Apart(StageBox(Object(thing)))) << thing;
  };
  on_the_table(Object("obj_livingroom_ext_anim_1").Children().front());
  Play(R"(click gzz_livingroom_ext_table_lvl4_ext
          click obj_table_lvl4_ext_clk_ritualitem1_ext
          expect done clk_ritualitem1_ext
          click obj_int_frame_subroom_button_zz_table_lvl4_ext
          wait 1)");
  for (int launch = 0; launch < 2; ++launch) {
    for (const char* dish :
         {"spr_livingroom_ext_zz_table_lvl4_ext_cup", "spr_livingroom_ext_zz_table_lvl4_ext_shard"}) {
      on_the_table(dish);
    }
    Restart();
    BackInTheRoom();
  }
}

// Under the dishes, each of the three hollows is drawn for the ritual item that its place takes, no two alike, and lies
// where that item goes.
TEST_F(LivingRoomTest, EachHollowOfTheTableIsShapedForItsOwnItem) {
  StartHere("clk_ritualitem1_ext");
  Play(R"(click gzz_livingroom_ext_table_lvl4_ext
          click obj_table_lvl4_ext_clk_ritualitem1_ext
          expect done clk_ritualitem1_ext)");
  std::vector<std::string> pictures;
  for (const char* item : {"ritualitem1_ext", "ritualitem2_ext", "ritualitem3_ext"}) {
    SCOPED_TRACE(item);
    const host::Object& hollow = Object("spr_table_lvl4_ext_hollow_" + std::string(item));
    ASSERT_TRUE(hollow.Exists());
    EXPECT_EQ(hollow.Alpha(), 1);
    const StageBox drawn(hollow);
    const host::Vec2 place = Object("obj_table_lvl4_ext_use_" + std::string(item)).StagePosition();
    EXPECT_TRUE(drawn.left < place.x && place.x < drawn.right && drawn.top < place.y && place.y < drawn.bottom);
    EXPECT_THAT(pictures, testing::Not(testing::Contains(hollow.Res())));
    pictures.push_back(hollow.Res());
  }
}

// Before the numbers lie by them, a press on a button shows it going down and up again while the drawer rattles, and
// says what is missing: the order, until the camera has given the numbers, and then the numbers laid on the table. It
// counts for nothing. The numbers then give the presses to the puzzle, also after a relaunch.
TEST_F(LivingRoomTest, ALockedButtonGoesDownAndUpAndSaysWhatTheDrawerWaitsFor) {
  const auto press_on = [this](const std::string& object, const std::string& then) {
    const host::Vec2 at = Object(object).StagePosition();
    Play("click " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + " \n " +
         then);
  };
  StartHere("use_numberset_ext", {}, {"win_brokencamera_ext"});
  Play("click gzz_livingroom_ext_table_lvl4_ext \n wait 1");
  Take(Kind::Narration);
  for (const char* place : {"obj_table_lvl4_ext_5", "obj_table_lvl4_ext_use_numberset_ext"}) {
    press_on(place, "wait 1.5");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_table_lvl4_ext_use_numberset_ext_ce")) << place;
  }

  profile = {};
  StartHere("use_numberset_ext");
  Play("click gzz_livingroom_ext_table_lvl4_ext \n wait 1");
  Take(Kind::Narration);
  press_on("obj_table_lvl4_ext_5", "wait 0.2");
  EXPECT_GT(Object("anm_table_lvl4_ext_5_button").Frame(), 0);
  EXPECT_EQ(Object("anm_table_lvl4_ext_4_button").Frame(), 0);
  Play("wait 1");
  EXPECT_EQ(Object("anm_table_lvl4_ext_5_button").Frame(), 0);
  EXPECT_EQ(Object("obj_table_lvl4_ext_mmg_spr").Alpha(), 1);
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_table_lvl4_ext_use_numberset_ext_known_ce"));
  press_on("obj_table_lvl4_ext_use_numberset_ext", "wait 1.5");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_table_lvl4_ext_use_numberset_ext_known_ce"));

  Hand("inv_numberset_ext");
  Play("use inv_numberset_ext obj_table_lvl4_ext_5 \n expect done use_numberset_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_table_lvl4_ext_use_numberset_ext_done_ce"));
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    press_on("obj_table_lvl4_ext_1", "wait 1");
    EXPECT_EQ(Record("win_table_lvl4_ext").State<TableButtons>().states, 2);
    EXPECT_FALSE(Object("obj_table_lvl4_ext_1").Input());
    EXPECT_TRUE(Take(Kind::Narration).empty());
    Play("click obj_table_lvl4_ext_2 \n wait 1");  // Starts over.
    Restart();
    Play("click gzz_livingroom_ext_table_lvl4_ext \n wait 1");
  }
}

TEST_F(LivingRoomTest, TheBoxLetsEveryButtonOutAfterAWrongPress) {
  StartHere("use_password_ext", {"inv_password_ext"});
  Play(R"(use inv_password_ext gzz_livingroom_ext_strangetoys_ext
          use inv_password_ext obj_strangetoys_ext_use_password_ext
          expect done use_password_ext
          click obj_strangetoys_ext_button_4
          click obj_strangetoys_ext_button_3
          wait 1)");
  EXPECT_EQ(Object("obj_strangetoys_ext_hint").Parent(), "obj_strangetoys_ext_button_1");
  EXPECT_FALSE(Object("obj_strangetoys_ext_button_4").Input());
  EXPECT_EQ(Object("spr_strangetoys_ext_button_4").Position(), (host::Vec2{9, -3}));
  Play("click obj_strangetoys_ext_button_2 \n wait 1");
  EXPECT_EQ(Record("win_strangetoys_2_ext").State<ToyBoxButtons>().states, 1);
  EXPECT_EQ(Object("obj_strangetoys_ext_hint").Parent(), "obj_strangetoys_ext_button_4");
  for (int button = 1; button <= 4; ++button) {
    EXPECT_TRUE(Object("obj_strangetoys_ext_button_" + std::to_string(button)).Input()) << button;
    EXPECT_EQ(Object("spr_strangetoys_ext_button_" + std::to_string(button)).Position(), (host::Vec2{0, 0}));
  }
}

// A pressed button of the box keeps its face, with its sign, where it was drawn: only its look changes, as its raised
// side goes in under the face. Nor does the side of one reach the face beside it.
TEST_F(LivingRoomTest, APressedButtonOfTheBoxStaysWhereItIsDrawn) {
  StartHere("use_password_ext", {"inv_password_ext"});
  Play(R"(use inv_password_ext gzz_livingroom_ext_strangetoys_ext
          use inv_password_ext obj_strangetoys_ext_use_password_ext
          expect done use_password_ext
          wait 1)");
  // The signs of the buttons 1 to 4, as drawn on the stage: the last picture of each.
  const std::vector<std::string> signs = {"\U0001F319", "\u2B50", "\u2600\uFE0F", "\u2601\uFE0F"};
  const auto drawn_signs = [&] {
    host::DrawList list;
    engine().Draw(list);
    std::vector<std::optional<StageBox>> at(signs.size());
    for (const host::DrawItem& item : list.items) {
      const auto* picture = std::get_if<host::DrawPicture>(&item.what);
      if (picture == nullptr || item.alpha <= 0) continue;
      const auto sign = std::ranges::find(signs, picture->picture->stand_in.emoji);
      if (sign == signs.end()) continue;
      const host::Vec2 near = item.to_stage.Apply(picture->corners[0]);
      const host::Vec2 far = item.to_stage.Apply(picture->corners[3]);
      at[static_cast<std::size_t>(sign - signs.begin())] = StageBox(near.x, near.y, far.x, far.y);
    }
    return at;
  };
  const auto same = [](const std::optional<StageBox>& a, const std::optional<StageBox>& b) {
    return a && b && std::abs(a->left - b->left) < 0.01 && std::abs(a->top - b->top) < 0.01 &&
           std::abs(a->right - b->right) < 0.01 && std::abs(a->bottom - b->bottom) < 0.01;
  };
  const auto part = [this](int button, const std::string& which) {
    return StageBox(Object("spr_strangetoys_ext_button_" + std::to_string(button) + "_" + which));
  };
  const std::vector<std::optional<StageBox>> out = drawn_signs();
  for (int button = 1; button <= 4; ++button) {
    ASSERT_TRUE(out[static_cast<std::size_t>(button - 1)]) << button;
    EXPECT_FALSE(same(part(button, "side"), part(button, "face"))) << button << " stands out at rest";
    if (button > 1) {
      EXPECT_TRUE(part(button, "side").Apart(part(button - 1, "face"))) << button;
    }
  }
  Play("click obj_strangetoys_ext_button_4 \n click obj_strangetoys_ext_button_3 \n wait 1");
  const std::vector<std::optional<StageBox>> in = drawn_signs();
  for (const int button : {4, 3}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(Object("spr_strangetoys_ext_button_" + std::to_string(button)).Position(), (host::Vec2{9, -3}));
    EXPECT_TRUE(same(in[static_cast<std::size_t>(button - 1)], out[static_cast<std::size_t>(button - 1)]));
    EXPECT_TRUE(same(part(button, "side"), part(button, "face"))) << "hidden under the face";
  }
  Play("click obj_strangetoys_ext_button_2 \n wait 1");  // Wrong: every button comes back out.
  const std::vector<std::optional<StageBox>> back_out = drawn_signs();
  for (std::size_t button = 0; button < signs.size(); ++button) EXPECT_TRUE(same(back_out[button], out[button]));
}

// The candle that the open box shows lies clear of the four buttons, so that none of them is hidden or covered by it.
TEST_F(LivingRoomTest, TheOpenBoxShowsItsCandleClearOfTheButtons) {
  StartHere("use_password_ext", {"inv_password_ext"});
  Play(R"(use inv_password_ext gzz_livingroom_ext_strangetoys_ext
          use inv_password_ext obj_strangetoys_ext_use_password_ext
          expect done use_password_ext
          click obj_strangetoys_ext_button_4
          click obj_strangetoys_ext_button_3
          click obj_strangetoys_ext_button_1
          click obj_strangetoys_ext_button_2
          expect done win_strangetoys_2_ext
          wait 1)");
  const std::string candle = "spr_strangetoys_ext_ritualitem1_ext";
  for (int button = 1; button <= 4; ++button) {
    EXPECT_FALSE(Object(candle).Intersects("obj_strangetoys_ext_button_" + std::to_string(button))) << button;
  }
  Play("click " + candle + " \n expect has inv_ritualitem1_ext");
}

// The portrait answers a press for the lever's slot beside it, under the loupe: only the slot takes the lever.
TEST_F(LivingRoomTest, ThePortraitSpeaksForItsSlotAndOnlyTheSlotAsksForTheLever) {
  StartHere("use_lever_lvl4_ext", {"inv_lever_lvl4_ext"});
  Play(R"(click gzz_livingroom_ext_portrait_lvl4_ext
          wait 1.5
          move obj_portrait_lvl4_ext_info_portrait
          wait 0.5)");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play(R"(click obj_portrait_lvl4_ext_info_portrait
          expect txt_int_blackbartext.text_id bbt_portrait_lvl4_ext_use_lever_lvl4_ext_ce
          move obj_portrait_lvl4_ext_use_lever_lvl4_ext
          wait 0.5)");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
}

// The knife's lines speak of what is drawn: boards tied over the hollow with a cord, which the knife cuts.
TEST_F(LivingRoomTest, TheKnifesLinesAgreeThatItCutsTheCordOfTheBoards) {
  StartHere("use_knife_lvl4_ext", {"inv_knife_lvl4_ext"});
  Play(R"(click gzz_livingroom_ext_hangman_ext
          click obj_hangman_ext_use_knife_lvl4_ext
          expect txt_int_blackbartext.text_id bbt_hangman_ext_use_knife_lvl4_ext_ce
          use inv_knife_lvl4_ext obj_hangman_ext_use_knife_lvl4_ext
          expect done use_knife_lvl4_ext
          expect txt_int_blackbartext.text_id bbt_hangman_ext_use_knife_lvl4_ext_done_ce)");
  for (const char* id : {"bbt_hangman_ext_use_knife_lvl4_ext_ce", "bbt_hangman_ext_use_knife_lvl4_ext_done_ce"}) {
    const std::string line = engine().texts.Get(id);
    EXPECT_THAT(line, testing::HasSubstr("cut"));
    EXPECT_THAT(line, testing::HasSubstr("cord")) << id;
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("through the boards"))) << id;
  }
}

// The lever lifts the portrait up behind the frame of the mat that it hangs on: on its way and at rest, what is drawn
// of it lies inside the mat, whose frame is drawn over none of it; its lower edge stays in sight under the frame's top.
TEST_F(LivingRoomTest, TheLiftedPortraitStaysInsideTheFrameOfItsMat) {
  StartHere("use_lever_lvl4_ext", {"inv_lever_lvl4_ext"});
  // The mat's inside in the close-up's back, 660 by 480: its frame's inner edge.
  static constexpr host::Rect MAT{161, 70, 338, 380};
  const auto drawn = [this](const std::string& ending) {
    host::DrawList list;
    engine().Draw(list);
    std::optional<StageBox> box, back;
    for (const host::DrawItem& item : list.items) {
      const auto* picture = std::get_if<host::DrawPicture>(&item.what);
      if (picture == nullptr || item.alpha <= 0) continue;
      const host::Vec2 near = item.to_stage.Apply(picture->corners[0]);
      const host::Vec2 far = item.to_stage.Apply(picture->corners[3]);
      StageBox at(near.x, near.y, far.x, far.y);
      if (picture->picture->path.ends_with("zz_portrait_lvl4_ext/back")) back = at;
      if (!picture->picture->path.ends_with(ending)) continue;
      if (item.clip) {
        at = {std::max(at.left, item.clip->x), std::max(at.top, item.clip->y),
              std::min(at.right, item.clip->x + item.clip->width),
              std::min(at.bottom, item.clip->y + item.clip->height)};
      }
      box = at;
    }
    EXPECT_TRUE(box && back) << ending;
    if (!box || !back) return std::pair{StageBox(0, 0, 0, 0), StageBox(0, 0, 0, 0)};
    const double scale = (back->right - back->left) / 660;
    return std::pair{
        *box, StageBox(back->left + MAT.x * scale, back->top + MAT.y * scale, back->left + (MAT.x + MAT.width) * scale,
                       back->top + (MAT.y + MAT.height) * scale)};
  };
  const auto inside = [](const StageBox& box, const StageBox& mat) {
    constexpr double SLACK = 0.5;
    return box.left >= mat.left - SLACK && box.right <= mat.right + SLACK && box.top >= mat.top - SLACK &&
           box.bottom <= mat.bottom + SLACK;
  };
  Play(R"(use inv_lever_lvl4_ext gzz_livingroom_ext_portrait_lvl4_ext
          use inv_lever_lvl4_ext obj_portrait_lvl4_ext_use_lever_lvl4_ext
          wait 0.6)");
  const auto [rising, mat] = drawn("zz_portrait_lvl4_ext/portrait");
  EXPECT_TRUE(inside(rising, mat)) << rising.top << " under " << mat.top;
  Play("expect done use_lever_lvl4_ext \n wait 0.5");
  const auto [lifted, same_mat] = drawn("zz_portrait_lvl4_ext/portrait");
  EXPECT_TRUE(inside(lifted, same_mat)) << lifted.top << " under " << same_mat.top;
  EXPECT_GT(lifted.bottom - lifted.top, 5) << "its lower edge in sight";
  EXPECT_LT(lifted.bottom, same_mat.top + 40) << "lifted off the door";
}

// The valve opens the safe behind the portrait, and the room shows it as the close-up does: the steel door, with the
// wheel on it, slid aside to the left of the opening, also after a relaunch.
TEST_F(LivingRoomTest, TheRoomShowsTheSafesDoorSlidAsideWithItsWheel) {
  StartHere("use_valve_lvl4_ext", {"inv_valve_lvl4_ext"});
  Play(R"(use inv_valve_lvl4_ext gzz_livingroom_ext_portrait_lvl4_ext
          use inv_valve_lvl4_ext obj_portrait_lvl4_ext_use_valve_lvl4_ext
          expect done use_valve_lvl4_ext)");
  const std::string door_up_close = Object("anm_portrait_lvl4_ext_door_opening").Res();
  Play("click obj_int_frame_subroom_button_zz_portrait_lvl4_ext \n wait 1");
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    const host::Object& door = Object("spr_livingroom_ext_zz_portrait_ext_door_aside");
    ASSERT_TRUE(door.Exists());
    EXPECT_EQ(door.Res(), door_up_close);
    EXPECT_EQ(door.Alpha(), 1);
    const StageBox opening(Object("spr_livingroom_ext_zz_portrait_ext_door_opened"));
    const StageBox aside(door);
    EXPECT_TRUE(opening.Apart(aside));
    EXPECT_LT(aside.right, opening.left + 1);
    EXPECT_GT(aside.right, opening.left - 20) << "beside the opening";
    Restart();
    BackInTheRoom();
  }
}

// The steel door that the valve opens slides aside behind the mat's gold frame: on its way and at rest, up close and
// in the room, what is drawn of it lies inside the frame's inner edge, and some of it stays in sight beside the safe.
TEST_F(LivingRoomTest, TheOpenedSafesDoorStaysInsideTheFrameOfTheMat) {
  StartHere("use_valve_lvl4_ext", {"inv_valve_lvl4_ext"});
  // The mat's inside in the close-up's back, 660 by 480, and in the room around the safe's opening.
  static constexpr host::Rect MAT{161, 70, 338, 380};
  static constexpr double ROOM_MAT_BESIDE = 42, ROOM_MAT_ABOVE = 67, ROOM_MAT_BELOW = 27, SLACK = 0.5;
  const auto inside = [](const StageBox& box, double left, double top, double right, double bottom) {
    return box.left >= left - SLACK && box.right <= right + SLACK && box.top >= top - SLACK &&
           box.bottom <= bottom + SLACK && box.right - box.left > 5;
  };
  Play(R"(use inv_valve_lvl4_ext gzz_livingroom_ext_portrait_lvl4_ext
          use inv_valve_lvl4_ext obj_portrait_lvl4_ext_use_valve_lvl4_ext
          wait 0.8)");
  for (const char* when : {"sliding", "at rest"}) {
    SCOPED_TRACE(when);
    const std::optional<StageBox> back = Drawn("zz_portrait_lvl4_ext/back");
    const std::optional<StageBox> door = Drawn("zz_portrait_lvl4_ext/door_open");
    ASSERT_TRUE(back && door);
    const double scale = (back->right - back->left) / 660;
    EXPECT_TRUE(inside(*door, back->left + MAT.x * scale, back->top + MAT.y * scale,
                       back->left + (MAT.x + MAT.width) * scale, back->top + (MAT.y + MAT.height) * scale))
        << door->left << " left of the mat";
    Play("expect done use_valve_lvl4_ext \n wait 0.5");
  }
  Play("click obj_int_frame_subroom_button_zz_portrait_lvl4_ext \n wait 1");
  const StageBox opening(Object("spr_livingroom_ext_zz_portrait_ext_door_opened"));
  const std::optional<StageBox> aside = Drawn("zz_portrait_lvl4_ext/door_open");
  ASSERT_TRUE(aside);
  EXPECT_TRUE(inside(*aside, opening.left - ROOM_MAT_BESIDE, opening.top - ROOM_MAT_ABOVE,
                     opening.right + ROOM_MAT_BESIDE, opening.bottom + ROOM_MAT_BELOW))
      << aside->left << " left of the mat";
}

// Before the gear drives it, a press on the track says what it lacks, as one on the empty axle does, under the loupe,
// since the track takes no gear itself: anywhere on it, the red point at the start too. The gear gives the track's
// presses to its junctions. Opened by a press or by the gear, the track lies over the toys.
TEST_F(LivingRoomTest, TheTrackSaysWhatItLacksUntilTheGearDrivesIt) {
  StartHere("use_gear_ext");
  Play(R"(click gzz_livingroom_ext_strangetoys_ext
          click gzz_strangetoys_ext_strangetoys_ext_2
          move obj_strangetoys_ext_2_clk_track
          wait 0.5)");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play(R"(move obj_strangetoys_ext_2_use_gear_ext
          wait 0.5)");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_USE);
  Play(R"(click obj_strangetoys_ext_2_clk_track
          wait 1
          expect txt_int_blackbartext.text_id bbt_strangetoys_ext_2_use_gear_ext_ce)");
  const host::Vec2 point = Object("spr_strangetoys_ext_2_point").StagePosition();
  Take(Kind::Narration);
  Play("move " + std::to_string(point.x) + "," + std::to_string(point.y) + " \n wait 0.5");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  Play("press \n release \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_strangetoys_ext_2_use_gear_ext_ce"));
  ExpectTheTrackOverTheToys();
  Play(R"(wait 0
          use inv_gear_ext obj_strangetoys_ext_2_use_gear_ext
          expect done use_gear_ext
          expect obj_strangetoys_ext_2_clk_track.exists false
          click obj_strangetoys_ext_2_mg_2_1_arrow2
          wait 1)");
  EXPECT_THAT(LitArrows(), testing::ElementsAre("2_3_arrow2", "2_3_arrow3"));
  Restart();
  EXPECT_FALSE(Object("obj_strangetoys_ext_2_clk_track").Exists());
}

TEST_F(LivingRoomTest, TheTrackResumesWhereItStoppedResetsToTheStartAndIsSkipped) {
  StartHere("use_gear_ext");
  Play(R"(use inv_gear_ext gzz_livingroom_ext_strangetoys_ext
          use inv_gear_ext gzz_strangetoys_ext_strangetoys_ext_2
          use inv_gear_ext obj_strangetoys_ext_2_use_gear_ext
          expect done use_gear_ext
          click obj_strangetoys_ext_2_mg_2_1_arrow2
          wait 1)");
  ExpectTheTrackOverTheToys();
  EXPECT_THAT(LitArrows(), testing::ElementsAre("2_3_arrow2", "2_3_arrow3"));
  Play("now expect obj_int_button_skip_impl.shown true");

  // Closed and opened again, the point waits where it stopped, and so it does after a relaunch.
  Play("click obj_int_frame_subroom_button_zz_strangetoys_ext_2 \n wait 1");
  Play("now expect obj_int_button_skip_impl.shown false");
  Restart();
  Play("click gzz_livingroom_ext_strangetoys_ext \n wait 1 \n click gzz_strangetoys_ext_strangetoys_ext_2 \n wait 1");
  EXPECT_THAT(LitArrows(), testing::ElementsAre("2_3_arrow2", "2_3_arrow3"));
  EXPECT_EQ(Object("spr_strangetoys_ext_2_point").Position(), (host::Vec2{-68, -76}));

  Play("click obj_int_button_reset_impl_root \n wait 1");
  EXPECT_THAT(LitArrows(), testing::ElementsAre("2_1_arrow1", "2_1_arrow2"));
  EXPECT_EQ(Object("spr_strangetoys_ext_2_point").Position(), (host::Vec2{-214, -76}));

  Play(R"(wait 200
          click obj_int_button_skip_button
          expect done win_strangetoys_1_ext
          expect room rm_livingroom_ext)");
  EXPECT_TRUE(Record("win_strangetoys_1_ext").skip_clk);
  EXPECT_THAT(OpenCloseUps(), testing::ElementsAre("zz_strangetoys_ext"));
  EXPECT_FALSE(Object("gzz_strangetoys_ext_strangetoys_ext_2").Exists());
  Play("click spr_strangetoys_ext_knife_lvl4_ext \n expect has inv_knife_lvl4_ext");
}

// Wherever the point stops, each lit arrow takes a press where it is drawn. At row 2, column 2, whether the point came
// in from above or below, the left one sends it round the corner's loop, (2, 1), (1, 1) and (1, 2), and back in from
// above to the same two arrows: the track is laid so, and the run shows it. So quick a run ends where it began, and
// a line says so; no run that reaches another stop has it.
TEST_F(LivingRoomTest, EveryLitArrowTakesAPressWhereItIsDrawn) {
  StartHere("use_gear_ext");
  Play(R"(use inv_gear_ext gzz_livingroom_ext_strangetoys_ext
          use inv_gear_ext gzz_strangetoys_ext_strangetoys_ext_2
          use inv_gear_ext obj_strangetoys_ext_2_use_gear_ext
          expect done use_gear_ext)");
  const auto arrow = [](ToyTrack::Cell cell, int way) {
    return std::to_string(cell[0]) + "_" + std::to_string(cell[1]) + "_arrow" + std::to_string(way);
  };
  // Every stop that the start reaches, with the presses that lead there.
  struct Stop {
    ToyTrack track;
    std::vector<std::string> presses;
  };
  std::vector<Stop> stops;
  std::vector<Stop> todo{{}};
  while (!todo.empty()) {
    const Stop at = todo.back();
    todo.pop_back();
    const auto same = [&at](const Stop& stop) {
      return stop.track.pos == at.track.pos && stop.track.prev_dir == at.track.prev_dir;
    };
    if (at.track.IsSolved() || std::ranges::any_of(stops, same)) continue;
    stops.push_back(at);
    for (const int way : at.track.Offered()) {
      Stop next = at;
      next.presses.push_back(arrow(next.track.pos, way));
      next.track.Move(way);
      while (!next.track.Rests()) next.track.Move(next.track.Offered().front());
      todo.push_back(next);
    }
  }
  for (const Stop& stop : stops) {
    SCOPED_TRACE(testing::PrintToString(stop.presses));
    Play("click obj_int_button_reset_impl_root \n wait 1");
    Take(Kind::Narration);
    for (const std::string& press : stop.presses) Play("click obj_strangetoys_ext_2_mg_" + press + " \n wait 3");
    EXPECT_THAT(Take(Kind::Narration), testing::Not(testing::Contains(BACK_AT_THE_STOP)));
    const std::vector<std::string> lit = LitArrows();
    EXPECT_EQ(lit.size(), stop.track.Offered().size());
    for (const std::string& way : lit) {
      const host::Vec2 drawn = Object("spr_strangetoys_ext_2_mg_" + way).StagePosition();
      EXPECT_EQ(engine().pointer.HitTest(drawn), "obj_strangetoys_ext_2_mg_" + way);
    }
  }

  // In from below, then from above: the left arrow at row 2, column 2 runs the loop, four steps.
  Play("click obj_int_button_reset_impl_root \n wait 1 \n click obj_strangetoys_ext_2_mg_2_1_arrow1 \n wait 3");
  for (const int came_in : {ToyTrack::DOWN, ToyTrack::UP}) {
    if (came_in == ToyTrack::UP) {
      Play(R"(click obj_strangetoys_ext_2_mg_2_2_arrow2
              wait 3
              click obj_strangetoys_ext_2_mg_2_3_arrow3
              wait 3
              click obj_strangetoys_ext_2_mg_3_3_arrow4
              wait 3
              click obj_strangetoys_ext_2_mg_3_2_arrow1
              wait 1)");
    }
    SCOPED_TRACE(came_in);
    EXPECT_EQ(Record("win_strangetoys_1_ext").State<ToyTrack>().prev_dir, came_in);
    const host::Vec2 left = Object("spr_strangetoys_ext_2_mg_2_2_arrow4").StagePosition();
    Take(Kind::Sound);
    Take(Kind::Narration);
    Play("click " + std::to_string(left.x) + "," + std::to_string(left.y) + " \n wait 3");
    EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre(BACK_AT_THE_STOP));
    const std::vector<std::string> sounds = Take(Kind::Sound);
    EXPECT_EQ(std::ranges::count_if(
                  sounds, [](const std::string& sound) { return sound.find("aud_clk_cursor_") != std::string::npos; }),
              4);
    EXPECT_EQ(Record("win_strangetoys_1_ext").State<ToyTrack>().pos, (ToyTrack::Cell{2, 2}));
    EXPECT_EQ(Record("win_strangetoys_1_ext").State<ToyTrack>().prev_dir, ToyTrack::DOWN);
    EXPECT_THAT(LitArrows(), testing::ElementsAre("2_2_arrow2", "2_2_arrow4"));
  }
}

// On the statue's cracked top, and on the statue itself in the room, the statue part is told that it belongs there once
// the crack is glued.
TEST_F(LivingRoomTest, AUseWhoseTurnHasNotComeIsRefusedEvenOnTheGate) {
  StartHere("use_glue_ext", {"inv_valve_lvl4_ext"}, {"get_dollhead_lvl4_ext"});
  Take(Kind::Narration);
  Play("use inv_statuepart_ext gzz_livingroom_ext_brokenstatue_ext \n wait 1");
  EXPECT_TRUE(OpenCloseUps().empty());
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_brokenstatue_ext_use_statuepart_ext_wrong_ce"));
  Play("use inv_valve_lvl4_ext gzz_livingroom_ext_portrait_lvl4_ext \n wait 1");
  EXPECT_TRUE(OpenCloseUps().empty());
  Take(Kind::Narration);
  Play(R"(click gzz_livingroom_ext_brokenstatue_ext
          wait 1
          use inv_statuepart_ext obj_brokenstatue_ext_use_glue_ext
          wait 1
          expect has inv_statuepart_ext)");
  // The statue part goes back with a line that it belongs on the top once the crack is glued.
  EXPECT_THAT(Take(Kind::Narration), testing::ElementsAre("bbt_brokenstatue_ext_use_statuepart_ext_wrong_ce"));
  EXPECT_FALSE(Done("use_statuepart_ext"));
  // A press on a place that waits for its item answers with its line, every time.
  Take(Kind::Narration);
  Play("click obj_brokenstatue_ext_use_glue_ext \n wait 1 \n click obj_brokenstatue_ext_use_glue_ext \n wait 1");
  EXPECT_THAT(Take(Kind::Narration),
              testing::ElementsAre("bbt_brokenstatue_ext_use_glue_ext_ce", "bbt_brokenstatue_ext_use_glue_ext_ce"));
}

TEST_F(LivingRoomTest, TheHintLeadsToWhatIsThereAtEveryStep) {
  EXPECT_EQ(ExpectTheHintToLeadToEachStepOf({ROOM}), 35);  // Its rows in the order.
}

// The heads-up display leaves free whatever the room and its close-ups ask the player to press, now or later, in a
// window 1366 and 1024 wide; the works behind the strange toys among them.
TEST_F(LivingRoomTest, TheHeadsUpDisplayLeavesFreeWhatItAsksFor) {
  // Each close-up can still be opened at the statue's glue.
  ExpectNothingUnderTheDisplayAt(
      {{ROOM,
        "use_glue_ext",
        {"hangman_ext", "strangetoys_ext", "brokenstatue_ext", "portrait_lvl4_ext", "table_lvl4_ext"}}},
      [this](const HeadsUpPlace& place) { StartAt(place.first_event, place.room); });
  for (const int width : HEADS_UP_WIDTHS) {
    SCOPED_TRACE(width);
    profile = {};
    options.window_width = width;
    StartHere("use_gear_ext");
    Play(
        "click gzz_livingroom_ext_strangetoys_ext \n wait 1.5 \n click gzz_strangetoys_ext_strangetoys_ext_2 \n wait "
        "1.5");
    ExpectNothingUnderTheDisplay("zz_strangetoys_ext_2", width);
  }
}

}  // namespace
}  // namespace casebook
