// The auto-play bot on the fixture's small level: what it plays, what it forces and when it gives up.
#include "game/console/bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/console/bot_utils.h"
#include "game/console/cheater.h"
#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/rules/dialogues.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Marks as the console's step does, and notes what it was asked.
class NotingConsole : public BotConsole {
 public:
  explicit NotingConsole(Hub& hub) : cmn(hub) {}

  void ProgressStep() override { calls.push_back("step"); }
  void ProgressExecute(std::size_t first, std::size_t last) override {
    for (std::size_t index = first; index <= last; ++index) {
      const std::string& event = cmn.game.progress_names_room[index].event;
      calls.push_back("execute " + event);
      cmn.progress.SetEventDone(event);
      cmn.events.AddSubscribersToQueue(event);
    }
    cmn.events.CallRoomEventHandlers(cmn.room.GetCurrentRoom());
  }

  Hub& cmn;
  std::vector<std::string> calls;
};

class BotTest : public GameTest {
 protected:
  void StartBot() {
    console_ = std::make_unique<NotingConsole>(cmn());
    bot_ = std::make_unique<Bot>(cmn(), *console_);
    bot_->BotInit();
    bot_->HotKey();
  }

  std::vector<std::string> BotLines() {
    std::vector<std::string> lines;
    for (const std::string& line : Take(Kind::Debug)) {
      if (line.starts_with("bot: ")) lines.push_back(line);
    }
    return lines;
  }

  void TearDown() override {
    bot_.reset();
    console_.reset();
  }

  std::unique_ptr<NotingConsole> console_;
  std::unique_ptr<Bot> bot_;
};

TEST_F(BotTest, TakesWhatTheHintShows) {
  Start();
  StartBot();
  Wait(3 * Bot::BOT_STEP_WAIT);
  EXPECT_TRUE(cmn().progress.IsEventDone("get_key"));
  EXPECT_THAT(BotLines(), Not(Contains(HasSubstr("not played"))));
}

// A target that a click does not advance (the locked door): the tenth click in a row on it does the next event by
// force, and the log says which. A click on another target in between starts the count afresh.
TEST_F(BotTest, ForcesAnEventThatTenClicksDidNotAdvance) {
  AddEvents({"clk_hall_bell"});
  Start();
  StartBot();
  bot_->BotStop();
  const auto click = [&](const std::string& target) {
    bot_->target_name = target;
    bot_->hint_target = true;
    bot_->HintAction();
  };
  for (int time = 0; time < 9; ++time) click("obj_hall_door");
  click("spr_hall_key");
  for (int time = 0; time < 9; ++time) click("obj_hall_door");
  EXPECT_THAT(console_->calls, ElementsAre());
  click("obj_hall_door");
  EXPECT_THAT(console_->calls, ElementsAre("execute clk_hall_bell"));
  EXPECT_THAT(BotLines(), Contains("bot: not played: forced 'clk_hall_bell'"));
}

// A room dialogue is started by a click on what its hint shows, and each phrase goes on with a click on the dialogue.
TEST_F(BotTest, StartsARoomDialogueAndTalksItThrough) {
  AddAsset("assets/strings/bot_test.xml",
           R"(<strings><s id="str_hall_guard_1">Halt.</s><s id="str_hall_guard_2">Pass.</s></strings>)");
  AddRoom("rm_hall2", "", R"(<group name="dlg_hall_guard"><group name="obj_hall_guard_characters"/></group>)");
  AddEvents({"dlg_hall_guard"});
  OnInit([](Hub& cmn) {
    cmn.hints.Set("dlg_hall_guard", {.use_place = "obj_hall_door", .room = "rm_hall"});
    cmn.scene["obj_hall_door"].OnPress([&cmn] {
      cmn.dialogues.DialogCharacterStart(
          {.who = "guard", .closing_step = 3, .idle_object = "obj_hall_door", .on_end = [&cmn] {
             cmn.progress.SetEventDone("dlg_hall_guard");
           }});
    });
  });
  Start();
  StartBot();
  Wait(8 * Bot::BOT_STEP_WAIT);
  EXPECT_TRUE(cmn().progress.IsEventDone("dlg_hall_guard"));
}

// The door lies in the room behind the open desk: the bot puts the desk away before it drags the key there, rather
// than spend its drags of the key on the desk.
TEST_F(BotTest, PutsAViewAwayBeforeItUsesAnItemInTheRoomBehind) {
  Start();
  Play("click spr_hall_key \n click gzz_hall_desk \n click spr_desk_box \n expect done get_box");
  ASSERT_EQ(cmn().subroom.GetCurrentSubRoom(), "zz_desk");
  StartBot();
  Wait(12 * Bot::BOT_STEP_WAIT);
  EXPECT_TRUE(cmn().progress.IsEventDone("use_key"));
}

// A minigame that cannot be skipped holds the bot; those steps count, so that an unattended run ends.
TEST_F(BotTest, GivesUpOnAMinigameThatStays) {
  profile.gamemode = GameMode::Hardcore;  // No skip button.
  Start();
  Goto("mg_safe");
  StartBot();
  Wait((Bot::BLOCK_LIMIT + 2) * Bot::BOT_STEP_WAIT);
  EXPECT_FALSE(bot_->IsRunning());
  const std::vector<std::string> lines = BotLines();
  EXPECT_THAT(lines, Contains(HasSubstr("is held up at")));
  EXPECT_THAT(lines, Contains(HasSubstr("not played: skipped a minigame")));
}

TEST_F(BotTest, RefusesTheSeventhDragOfOneItemInARow) {
  Start();
  Play("click spr_hall_key \n expect has inv_key");
  StartBot();
  bot_->BotStop();
  std::vector<bool> answers;
  for (int attempt = 0; attempt < 7; ++attempt) answers.push_back(bot_->BotTryObjUse("inv_key", "obj_hall_door"));
  EXPECT_THAT(answers, ElementsAre(true, true, true, true, true, true, false));
  EXPECT_EQ(bot_->BotClickLogger("inv_box"), 0);  // Another item starts the run afresh.
  EXPECT_EQ(bot_->BotClickLogger("inv_key"), 0);
}

TEST_F(BotTest, SwitchesOnAnItemThatTakesNoInputAtTheFourthTry) {
  Start();
  Play("click spr_hall_key \n expect has inv_key");
  StartBot();
  bot_->BotStop();
  Take(Kind::Debug);
  Object("inv_key").SetInput(false);
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_TRUE(bot_->BotTryObjUse("inv_key", "obj_hall_door"));
  EXPECT_FALSE(Object("inv_key").Input());
  EXPECT_TRUE(bot_->BotTryObjUse("inv_key", "obj_hall_door"));
  EXPECT_TRUE(Object("inv_key").Input());
  EXPECT_THAT(BotLines(), Contains("bot: 'inv_key' takes no input, and the bot switches it on"));
  EXPECT_FALSE(bot_->BotTryObjUse("inv_nothing", "obj_hall_door"));
}

// In a game level a configured bot starts by itself half a second after the console, and its stop quits the game.
TEST_F(BotTest, StartsByItselfOnlyWithANumberConfigured) {
  struct Case {
    std::string value;
    bool starts;
  };
  Start();
  console_ = std::make_unique<NotingConsole>(cmn());
  for (const Case& row : std::vector<Case>{{"", false}, {"abc", false}, {"0", false}, {"2", true}}) {
    SCOPED_TRACE(row.value);
    engine().platform.SetConfig("bot.start", row.value);
    bot_ = std::make_unique<Bot>(cmn(), *console_);
    bot_->BotInit();
    EXPECT_EQ(bot_->BotGetConfigParam("start").number.has_value(), !row.value.empty());
    Wait(1);
    EXPECT_EQ(bot_->IsRunning(), row.starts);
    bot_->BotStop();
    EXPECT_EQ(engine().QuitRequested(), row.starts);
  }
}

// From the menu a configured bot picks its chapter by the function key, and starts in the chapter by itself.
TEST_F(BotTest, AConfiguredBotPicksItsChapterFromTheMenu) {
  options.cheats = true;
  options.config["bot.start"] = "2";
  StartMenu();
  Wait(Bot::FORCE_START_DELAY + 0.5);
  Play("expect room rm_hall");
  EXPECT_EQ(cmn().level.Name(), "level2");
  Wait(Bot::FORCE_START_DELAY);
  ASSERT_NE(cmn().cheater(), nullptr);
  EXPECT_TRUE(cmn().cheater()->bot().IsRunning());
  EXPECT_FALSE(engine().QuitRequested());
  cmn().cheater()->bot().BotStop();
  EXPECT_TRUE(engine().QuitRequested());
}

TEST(BotUtilities, DivideAndSearchAndWriteOut) {
  EXPECT_THAT(StringDivide("inv_piece_of_key"), ElementsAre("inv", "piece", "of", "key"));
  EXPECT_THAT(StringDivide("a__b_"), ElementsAre("a", "", "b", ""));

  host::Value table;
  table["name"] = "rake";
  table["uses"] = host::Value::List{1, "pier"};
  EXPECT_EQ(TableContains(table, "rake"), Containment(true));
  EXPECT_EQ(TableContains(table, "pier"), Containment(true));
  EXPECT_EQ(TableContains(table, "hall"), Containment(false));
  EXPECT_EQ(TableContains(table, "pier", true), Containment(std::string("uses")));
  EXPECT_EQ(TableContains(table, "hall", true), Containment(0));

  EXPECT_EQ(TableString(table, ""), "\n\tname => rake\n\tuses :: table\t\n\t\t1 => 1\n\t\t2 => pier");
  EXPECT_EQ(LogTraceLine({"a", 2.5, true}), "a; 2.5; true; ");
}

}  // namespace
}  // namespace casebook
