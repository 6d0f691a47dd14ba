// The secret-room hunt with its card, counter, clock and panel, played by pointer in four bare rooms.
#include "game/rules/secret_hunt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/mod_room.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/levels/insets.h"
#include "game/levels/secretroom/mod_secretroom.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"
#include "host/display.h"
#include "host/pointer.h"
#include "playtest/player.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string TUTORIAL = TutorialEvent(ProgressType::Secret);

std::string PiecesOf(const std::string& room) {
  std::string xml = R"(<backdrop color="#3a4a5a"/>)";
  int y = 100;
  for (const SecretTask& task : SECRET_TASKS) {
    y += 60;
    for (int number = 1; number <= task.pieces; ++number) {
      const std::string stem = GetObjectName(room) + "_" + task.name + "_" + std::to_string(number);
      xml += R"(<group name="obj_)" + stem + R"(" at=")" + std::to_string(400 + 60 * number) + " " + std::to_string(y) +
             R"("><decor name="spr_)" + stem + R"(_morph" emoji="🪨" size="40 40"/><picture name="spr_)" + stem +
             R"(" emoji="🎭" size="40 40"/></group>)";
    }
  }
  return xml;
}

class SecretHuntTest : public GameTest {
 protected:
  SecretHuntTest() {
    for (const char* room : SECRET_ROOMS) AddRoom(room, PiecesOf(room));
    AddEvents({TUTORIAL});
    for (const SecretTask& task : SECRET_TASKS) AddEvents({task.Event()});
    plan.start_room = SECRET_ROOMS.front();
    profile.currentprogress = ProgressType::Secret;
    profile.Common().gamestart = true;
    OnInit([](Hub& cmn) {
      for (const char* room : SECRET_ROOMS) {
        for (const SecretTask& task : SECRET_TASKS) cmn.secret.SecretroomhAddObj(room, task.name, task.pieces);
        cmn.modules.FindAs<FixtureRoom>(room)->hooks.open = [&cmn] { cmn.secret.StartMorhpTask(); };
      }
    });
    AfterLoad([](Hub& cmn) {
      cmn.secret.MorphingSecretLoad();
      cmn.interface.SecretSetTimer();
      cmn.interface.UpdateAchievpanel();
      cmn.ox_global.secret.game = false;
    });
  }

  // A tutorial that has been accepted, with these pages still to come.
  void KeepTutorialPages(const std::vector<int>& numbers) {
    std::map<std::string, TutorialPage> pages;
    for (const int number : numbers) pages["tutorial_page_" + std::to_string(number) + "_secret"].position = {512, 300};
    profile.MakeTutorial(ProgressType::Secret, pages);
    profile.Current().events[TUTORIAL].start = true;
  }

  void SkipTasks(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      profile.Current().events[SECRET_TASKS[i].Event()].done = true;
      for (const char* room : SECRET_ROOMS) profile.secret.Pieces(room, SECRET_TASKS[i].name).flip();
    }
  }

  void CloseCard() {
    Play("expect obj_int_dialog_secret_root.scale_x 1 \n wait 0.1 \n click obj_int_dialog_secret_button \n wait 1.3");
  }

  // Follows the hints until the task is done, and counts the pieces.
  int Hunt(const std::string& task) {
    int pieces = 0;
    for (; !cmn().progress.IsEventDone(SecretEvent(task)); ++pieces) {
      const HintEntry hint = *cmn().hints.Find(SecretEvent(task));
      if (hint.room != cmn().room.GetCurrentRoom()) Goto(hint.room);
      Play("click " + hint.get_obj + "\n expect " + hint.get_obj + ".exists 0");
    }
    return pieces;
  }

  std::string Digits() {
    std::string digits;
    for (int strip = 1; strip <= 5; ++strip) {
      const host::Object column = Object("spr_int_timer_scr_digit_" + std::to_string(strip));
      for (const std::string& glyph : column.Children()) {
        if (Object(glyph).Position().y + column.Position().y == 0) digits += Object(glyph).Text();
      }
    }
    return digits;
  }
};

TEST_F(SecretHuntTest, SixTasksLeadToTheWin) {
  profile.secret.best_time = 3725.9;
  profile.secret.curr_time = 300;
  profile.secret.achiev.no_hint = true;
  profile.secret.achiev_temp.no_hint = false;
  Start("secretroom");
  std::vector<int> counts;
  for (const SecretTask& task : SECRET_TASKS) {
    CloseCard();
    counts.push_back(Hunt(task.name));
  }
  EXPECT_THAT(counts, testing::ElementsAre(4, 8, 12, 16, 20, 1));
  Play(R"(
    now expect txt_int_morph_secret_counter.alpha 0
    now expect spr_int_taskpanel_secret_progress_bar_6.alpha 1
    now expect tmr_int_timer_secret.playing 0
    now expect state secret.achiev.less_12minutes true
    now expect state secret.achiev.less_6minutes false
    now expect state secret.achiev.no_hint true
    now expect state achievements.getsecretroom.done true
    now expect state progress.secret.common.gamewin true
    now expect state progress.secret.common.gamestart false)");
  const int time = static_cast<int>(ox_global().secret.best_time);
  const std::string shown = "0:" + std::to_string(time / 60) + ":" + std::to_string(time % 60);
  EXPECT_THAT(Object("txt_dialog_common").Text(), testing::ContainsRegex(shown + ".*" + shown));
}

TEST_F(SecretHuntTest, WithoutTheTutorialAllEightCubesStayInPlay) {
  profile.gamemode = GameMode::Advanced;
  profile.secret.best_time = 5;
  KeepTutorialPages({6});
  SkipTasks(4);
  Start("secretroom");
  CloseCard();
  Hunt("browns_glasses");
  CloseCard();
  EXPECT_EQ(Hunt("cube"), 8);
  EXPECT_EQ(ox_global().secret.best_time, 5);
}

TEST_F(SecretHuntTest, APieceCanBePressedOnlyInItsTrueShape) {
  Start("secretroom");
  CloseCard();
  Play(R"(
    click 460,160
    expect spr_courtyard_secret_collectors_mask_1.input 1
    expect spr_courtyard_secret_collectors_mask_1.input 0
    click 460,160
    wait 1.5
    now expect txt_int_morph_secret_counter.text 0 / 4
    click spr_courtyard_secret_collectors_mask_1
    expect txt_int_morph_secret_counter.text 1 / 4
    now expect spr_int_morph_secret_icon_off.alpha 1)");
  EXPECT_EQ(cmn().hints.Next()->entry.room, SECRET_ROOMS[1]);

  Restart();
  Play(R"(
    now expect obj_courtyard_secret_collectors_mask_1.exists 0
    now expect txt_int_morph_secret_counter.text 1 / 4
    now expect tmr_int_timer_secret.playing 1)");
  Goto(SECRET_ROOMS[2]);
  Play("now expect spr_int_morph_secret_icon_off.alpha 0");
}

// Halfway through each cross-fade the piece shows at three quarters and its disguise at a quarter, so that the
// disguise's rim hardly shows round the piece.
TEST_F(SecretHuntTest, APieceLeadsItsDisguiseThroughEachCrossFade) {
  Start("secretroom");
  CloseCard();
  const host::Object piece = Object("spr_courtyard_secret_collectors_mask_1");
  const host::Object disguise = Object("spr_courtyard_secret_collectors_mask_1_morph");
  for (const bool coming_in : {true, false}) {
    // Frame by frame to the cross-fade's start, then a quarter of a second into it.
    for (int frame = 0; frame < 400 && (coming_in ? piece.Alpha() == 0 : piece.Alpha() == 1); ++frame) {
      Play("wait 0.01");
    }
    Play("wait 0.24");
    EXPECT_NEAR(piece.Alpha(), 0.75, 0.06) << coming_in;
    EXPECT_NEAR(disguise.Alpha(), 0.25, 0.06) << coming_in;
    Play(coming_in ? "expect spr_courtyard_secret_collectors_mask_1.input 1" : "wait 0.5");
  }
}

// The pointer over a piece shows the take cursor only while a press takes it, held still through its false form,
// its true one and back again, and brought onto it afresh in its false form.
TEST_F(SecretHuntTest, APieceShowsTheTakeCursorOnlyInItsTrueShape) {
  Start("secretroom");
  CloseCard();
  Play("move 460,160");
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT) << turn;
    Play("move 512,384 \n move 460,160 \n click 460,160");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT) << turn;
    EXPECT_EQ(Object("txt_int_morph_secret_counter").Text(), "0 / 4") << turn;
    Play("expect spr_courtyard_secret_collectors_mask_1.input 1");
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_GET) << turn;
    Play("expect spr_courtyard_secret_collectors_mask_1.input 0");
  }
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
}

// The real window's quick click, its move, press and release in one frame, takes nothing from a piece in its false
// form and takes it in its true one, whose cursor it shows.
TEST_F(SecretHuntTest, AQuickClickOfTheWindowTakesAPieceInItsTrueShape) {
  Start("secretroom");
  CloseCard();
  const std::string quick_click = "window motion 631,160 press 631,160 release 631,160";  // The stage's 460,160.
  Play("now expect spr_courtyard_secret_collectors_mask_1.input 0 \n " + quick_click + " \n now expect cursor cursor");
  EXPECT_EQ(Object("txt_int_morph_secret_counter").Text(), "0 / 4");
  Play("expect spr_courtyard_secret_collectors_mask_1.input 1 \n now expect cursor cursor_get \n " + quick_click);
  Play("expect txt_int_morph_secret_counter.text 1 / 4");
}

TEST_F(SecretHuntTest, APressBesideATutorialPageNeverStrandsTheHunt) {
  KeepTutorialPages({5, 6});
  Start("secretroom");
  CloseCard();
  // Closing the page starts the pieces again, while the first one is still on its way out.
  Play("click spr_courtyard_secret_collectors_mask_1 \n click obj_int_tutorial_transpanent");
  ASSERT_TRUE(Object("spr_courtyard_secret_collectors_mask_1").Exists());
  Play("expect txt_int_morph_secret_counter.text 1 / 4");
  Hunt("collectors_mask");
  Play(R"(
    wait 2
    now expect state secret.curren_task collectors_mask
    click obj_int_tutorial_transpanent
    expect state secret.curren_task blue_roses)");
  CloseCard();
  Play("now expect tmr_int_timer_secret.playing 1");
}

// Each arrow of the hunt's tutorial points at what its page speaks of, in a wide window and in a narrow one: the line
// from its tip meets one of the things named for it within a short way. The counter and the clock keep to the left
// edge of a wide window; the badges and the cells stand in the middle.
TEST_F(SecretHuntTest, TheTutorialsArrowsPointAtWhatTheirPagesSpeakOf) {
  // The badges page speaks of all four that a player earns, the win's too: each has an arrow of its own.
  const std::vector<std::string> badges = {
      "spr_int_taskpanel_secret_win_secret", "spr_int_taskpanel_secret_less_12minutes",
      "spr_int_taskpanel_secret_less_6minutes", "spr_int_taskpanel_secret_no_hint"};
  std::vector<std::string> cells;
  for (int cell = 1; cell <= 6; ++cell)
    cells.push_back("spr_int_taskpanel_secret_progress_bar_" + std::to_string(cell));
  const std::vector<std::string> counter = {"spr_int_morph_secret_icon", "txt_int_morph_secret_task",
                                            "txt_int_morph_secret_counter"};
  const std::vector<std::string> clock = {"spr_int_timer_scr_digit_1", "spr_int_timer_scr_digit_3",
                                          "spr_int_timer_scr_digit_5"};
  const std::map<int, std::vector<std::string>> aims = {
      {2, counter}, {3, clock}, {4, badges}, {5, {"spr_int_morph_secret_icon"}}, {6, cells}};

  // Whether the line from the arrow's tip along its point passes through the thing's box within 60 px. A strip of
  // digits rolls behind its window, which is what is seen of it.
  const auto meets = [this](const host::Object& arrow, const std::string& name) {
    const host::Object thing = name.starts_with("spr_int_timer") ? Object(Object(name).Parent()) : Object(name);
    const host::Vec2 middle = thing.StagePosition();
    const host::Vec2 half{thing.DrawnSize().x / 2 + 4, thing.DrawnSize().y / 2 + 4};
    const host::Vec2 way{-std::sin(arrow.Angle()), -std::cos(arrow.Angle())};
    const host::Vec2 base = arrow.StagePosition();
    for (double along = 38; along <= 98; along += 2) {
      if (std::abs(base.x + way.x * along - middle.x) <= half.x &&
          std::abs(base.y + way.y * along - middle.y) <= half.y)
        return true;
    }
    return false;
  };

  for (const int width : {1366, 1024}) {
    SCOPED_TRACE(width);
    options.window_width = width;
    profile = {};
    profile.currentprogress = ProgressType::Secret;
    profile.Common().gamestart = true;
    profile.MakeTutorial(ProgressType::Secret, secretroom::TutorialPages());
    profile.Current().events[TUTORIAL].start = true;
    Start("secretroom");
    CloseCard();
    for (const auto& [page, names] : aims) {
      SCOPED_TRACE(page);
      const std::string text = "str_tutorial_page_" + std::to_string(page) + "_secret";
      cmn().tutorial.TutorialShow("tutorial_page_" + std::to_string(page) + "_secret");
      Play("expect txt_int_tutorial.text_id " + text + " \n wait 1");
      // At a few moments of the arrows' bob.
      for (int moment = 0; moment < 4; ++moment) {
        std::vector<host::Object> arrows;
        for (int number = 1; Object("spr_int_tutorial_arrow_" + std::to_string(number)).Exists(); ++number)
          arrows.push_back(Object("spr_int_tutorial_arrow_" + std::to_string(number)));
        for (const host::Object& arrow : arrows) {
          EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) { return meets(arrow, name); }))
              << arrow.Name() << " at " << arrow.StagePosition().x << ", " << arrow.StagePosition().y;
        }
        for (const std::string& badge : page == 4 ? badges : std::vector<std::string>{}) {
          EXPECT_TRUE(std::ranges::any_of(arrows, [&](const host::Object& arrow) { return meets(arrow, badge); }))
              << badge << " at " << Object(badge).StagePosition().x << " has no arrow";
        }
        Play("wait 0.23");
      }
      Play("click obj_int_tutorial_buttons_left \n wait 1");
    }
  }
}

// The task's panel slides in whole, its frame and all that it holds, in a narrow window and in wide ones.
TEST_F(SecretHuntTest, TheTaskPanelIsWholeOnScreen) {
  for (const int width : {1024, 1366, 1600}) {
    SCOPED_TRACE(width);
    options.window_width = width;
    profile = {};
    profile.currentprogress = ProgressType::Secret;
    profile.Common().gamestart = true;
    Start("secretroom");
    CloseCard();
    Play("wait 1");
    const double stage_left = (1024 - engine().display.StageWidth()) / 2;
    const double stage_right = stage_left + engine().display.StageWidth();
    for (const std::string& part : Object("obj_int_morph_secret").Children()) {
      if (Object(part).DrawnSize().x == 0) continue;
      const StageBox box(Object(part));
      EXPECT_GE(box.left, stage_left) << part;
      EXPECT_LE(box.right, stage_right) << part;
    }
  }
}

TEST_F(SecretHuntTest, TheClockRollsOverAndCostsBadges) {
  profile.secret.curr_time = 3598;
  profile.secret.achiev.less_12minutes = true;
  Start("secretroom");
  Wait(2);
  EXPECT_EQ(Digits(), "05958");
  Play("now expect spr_int_taskpanel_secret_less_6minutes_off.alpha 0");
  Take(Kind::Sound);
  cmn().interface.SecretStartTimer();
  cmn().interface.SecretStartTimer();
  Wait(2.15);
  EXPECT_GT(Object("spr_int_timer_scr_digit_1").Position().y, 79) << "it rolls on from the upper 0";
  Wait(0.5);
  EXPECT_EQ(Digits(), "10000");
  EXPECT_THAT(Take(Kind::Sound), testing::ElementsAre(HasSubstr("aud_bell_timer"), HasSubstr("aud_timer1")));
  Play(R"(
    now expect spr_int_taskpanel_secret_less_6minutes_off.alpha 1
    now expect spr_int_taskpanel_secret_less_12minutes_done.alpha 1
    now expect spr_int_taskpanel_secret_less_12minutes_off.alpha 0)");
}

// A press on the clock starts it again after a pause, and the pointer over it says so.
TEST_F(SecretHuntTest, TheClockShowsThatAPressStartsIt) {
  Start("secretroom");
  CloseCard();
  Play("move obj_timer_start");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_HAND);
  Play("move 512,384");
  EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
}

TEST_F(SecretHuntTest, AStartRightAfterAPauseKeepsOneChainOfSteps) {
  Start("secretroom");
  cmn().interface.SecretStartTimer();
  Wait(0.5);
  cmn().interface.SecretPauseTimer();
  cmn().interface.SecretStartTimer();
  int stores = 0;
  for (int tenth = 0; tenth < 52; ++tenth) {
    const double before = ox_global().secret.curr_time;
    Wait(0.1);
    stores += ox_global().secret.curr_time != before;
  }
  EXPECT_EQ(stores, 5);
  cmn().interface.SecretPauseTimer();
  Wait(3);
  EXPECT_NEAR(ox_global().secret.curr_time, 5.7, 0.001);
}

// A badge's line stays while the player reads it, and goes as the hunt goes on with the next piece found.
TEST_F(SecretHuntTest, ABadgeExplainsItself) {
  Start("secretroom");
  CloseCard();
  for (const SecretBadge& badge : SECRET_BADGES) {
    player().Click(std::string("obj_int_taskpanel_secret_clk_") + badge.key);
    EXPECT_THAT(Take(Kind::Narration), Contains(std::string("bbt_secretroom_achiev_info_") + badge.key));
  }
  Play(R"(expect int_blackbartext_impl.alpha 1
          expect spr_courtyard_secret_collectors_mask_1.input 1
          click spr_courtyard_secret_collectors_mask_1
          expect int_blackbartext_impl.alpha 0)");
}

// A badge that a hint has lost this hunt is crossed out, its label says so, and a press on it says that this hunt can
// no longer earn it; one still to earn reads as before.
TEST_F(SecretHuntTest, ALostBadgeLooksAndReadsLost) {
  Start("secretroom");
  CloseCard();
  Play(R"(now expect txt_int_taskpanel_secret_no_hint.text_id str_int_taskpanel_secret_no_hint
          now expect spr_int_taskpanel_secret_no_hint_off.alpha 0
          click obj_int_taskpanel_secret_clk_no_hint
          expect txt_int_blackbartext.text_id bbt_secretroom_achiev_info_no_hint
          click obj_int_button_hint_button
          expect txt_int_taskpanel_secret_no_hint.text_id str_int_taskpanel_secret_no_hint_lost
          now expect spr_int_taskpanel_secret_no_hint_off.alpha 1
          now expect spr_int_taskpanel_secret_no_hint_off_mark.alpha 1
          now expect spr_int_taskpanel_secret_no_hint.alpha 0
          now expect txt_int_taskpanel_secret_less_6minutes.text_id str_int_taskpanel_secret_less_6minutes
          click obj_int_taskpanel_secret_clk_no_hint
          expect txt_int_blackbartext.text_id bbt_secretroom_achiev_lost_no_hint
          click obj_int_taskpanel_secret_clk_less_6minutes
          expect txt_int_blackbartext.text_id bbt_secretroom_achiev_info_less_6minutes)");
}

// Each task's cell answers a press with how its task stands: found, under way, or still to come.
TEST_F(SecretHuntTest, ATasksCellTellsHowTheTaskStands) {
  SkipTasks(2);
  Start("secretroom");
  CloseCard();
  const std::pair<int, std::string> cells[] = {{1, "bbt_secretroom_task_done_collectors_mask"},
                                               {2, "bbt_secretroom_task_done_blue_roses"},
                                               {3, "bbt_secretroom_task_current_skull"},
                                               {4, "bbt_secretroom_task_later"},
                                               {6, "bbt_secretroom_task_later"}};
  for (const auto& [cell, line] : cells) {
    SCOPED_TRACE(cell);
    Play("move obj_int_taskpanel_secret_clk_task_" + std::to_string(cell));
    EXPECT_EQ(engine().pointer.CursorNumber(), CURSOR_LOUPE);
    Play("click obj_int_taskpanel_secret_clk_task_" + std::to_string(cell) +
         " \n expect txt_int_blackbartext.text_id " + line);
  }
}

}  // namespace
}  // namespace casebook
