// The function keys of a cheat build jump into a chapter at its start, and land it as a player reaching it finds it,
// whatever the game held when the key was pressed: no profile, a new game in its first film, another chapter half
// played, or an earlier jump into the same chapter with no profile to keep it.
#include <gmock/gmock.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/hub.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/mod_level1.h"
#include "game/levels/level2/mod_level2.h"
#include "game/levels/level3/mod_level3.h"
#include "game/levels/levelext/mod_levelext.h"
#include "game/levels/levels.h"
#include "host/engine.h"
#include "host/profiles.h"

namespace casebook {
namespace {

struct Jump {
  std::string level;
  int key;
  ProgressType type;
  std::vector<ProgressRow> (*order)();  // Null for a level whose events the test does not follow.
  std::string room;                     // Where it starts.
  std::string film;                     // The intro that opens it, if any,
  std::string after_film;               // and the cards that follow it.
};

std::ostream& operator<<(std::ostream& out, const Jump& jump) { return out << jump.level; }

// What a player sees of a chapter's start, a second into it, and once its film is over.
struct StartLook {
  std::string room;
  ProgressType type;
  std::string chapter;
  int agent;
  int currentagent;
  std::vector<std::string> inventory;
  std::set<std::string> done;  // Of the chapter's own events.
  bool switch_offered;
  std::string task = {};  // Once the film is over: before it, the task is the one of the chapter before.

  bool operator==(const StartLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StartLook& look) {
  out << look.room << " as " << look.chapter << ", agent " << look.currentagent << " of " << look.agent << ", holding";
  for (const std::string& item : look.inventory) out << ' ' << item;
  out << "; done";
  for (const std::string& event : look.done) out << ' ' << event;
  return out << "; task " << look.task << (look.switch_offered ? ", a hand-over offered" : "");
}

class ChapterJumpsTest : public GameTest, public testing::WithParamInterface<Jump> {
 protected:
  ChapterJumpsTest() {
    options.cheats = true;
    levels = Levels();
  }

  StartLook Look() {
    const Jump& jump = GetParam();
    const CommonRecord& common = ox_global().Common();
    StartLook look{.room = cmn().room.GetCurrentRoom(),
                   .type = ox_global().currentprogress,
                   .chapter = common.chapter,
                   .agent = common.agent,
                   .currentagent = common.currentagent,
                   .inventory = cmn().interface.InventoryItems(),
                   .switch_offered =
                       Object("obj_int_button_portrait").Exists() && Object("obj_int_button_portrait_focus").Visible()};
    if (jump.order) {
      for (const ProgressRow& row : jump.order()) {
        if (const ProgressRecord* record = ox_global().Current().Find(row.event); record && record->done) {
          look.done.insert(row.event);
        }
      }
    }
    return look;
  }

  // The look at the start, and the one after its film.
  std::vector<StartLook> PlayTheStart() {
    const Jump& jump = GetParam();
    Play("expect room " + jump.room + " \n wait 1");
    std::vector<StartLook> looks{Look()};
    if (!jump.film.empty()) {
      Play("click obj_int_dialog_video_skip \n expect done " + jump.film + " \n " + jump.after_film + " \n wait 1");
      looks.push_back(Look());
      looks.back().task = ox_global().task_current;
    }
    return looks;
  }

  void PressTheKey() { Play("key " + std::to_string(GetParam().key)); }

  // The chapter as the one before it hands over to it, or as the extras open it.
  std::vector<StartLook> RealStart() {
    const Jump& jump = GetParam();
    SavedState real;
    real.currentprogress = jump.type;
    real.Current().common.gamestart = true;
    real.Current().common.chapter = jump.level;
    real.MakeTutorial(jump.type, {});
    real.FindTutorial(jump.type)->no = TutorialRefusal::Declined;
    profile = real;
    Start(jump.level);
    return PlayTheStart();
  }
};

TEST_P(ChapterJumpsTest, AJumpLandsTheChapterAsItsRealStartFromAnyState) {
  // Before any profile is stored.
  Launch();
  ASSERT_TRUE(engine().profiles.List().empty());
  PressTheKey();
  const std::vector<StartLook> with_no_profile = PlayTheStart();
  Play("wait 2");
  PressTheKey();
  const std::vector<StartLook> again_with_no_profile = PlayTheStart();

  const std::vector<StartLook> real = RealStart();
  EXPECT_EQ(with_no_profile, real) << "with no profile";
  EXPECT_EQ(again_with_no_profile, real) << "with no profile, over what the first jump left";

  SCOPED_TRACE("from a new game's first film");
  profile = {};
  Start("level1");
  Play("wait 1");
  PressTheKey();
  EXPECT_EQ(PlayTheStart(), real);

  SCOPED_TRACE("from another chapter half played");
  const bool in_chapter_two = GetParam().level != "level2";
  profile = {};
  ProgressStore& story = profile.progress[ProgressType::Std];
  const std::vector<ProgressRow> other = in_chapter_two ? level2::EventOrder() : level3::EventOrder();
  for (std::size_t i = 0; i < other.size() / 2; ++i) story.events[other[i].event].done = true;
  story.common = {
      .gamestart = true, .chapter = in_chapter_two ? "level2" : "level3", .agent = 3, .currentagent = 2, .skull = true};
  Start(story.common.chapter);
  PressTheKey();
  EXPECT_EQ(PlayTheStart(), real);

  SCOPED_TRACE("from a story won, whose credits have rolled");
  profile = {};
  profile.progress[ProgressType::Std].events["see_backstreet_outro"].done = true;
  profile.progress[ProgressType::Std].common = {.gamewin = true, .chapter = "level3", .agent = 3, .currentagent = 1};
  profile.bonusunlock = true;
  StartMenu();
  PressTheKey();
  EXPECT_EQ(PlayTheStart(), real);
  Restart();
  EXPECT_EQ(cmn().room.GetCurrentRoom(), GetParam().room) << "a relaunch goes on in the chapter";
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, ChapterJumpsTest,
    testing::Values(Jump{"level1", 112, ProgressType::Std, level1::EventOrder, "rm_palacehall", "see_intro_1",
                         "click obj_int_dialog_task"},
                    Jump{"level2", 113, ProgressType::Std, level2::EventOrder, "rm_study2", "see_intro_2",
                         "click obj_int_dialog_portrait_button \n click obj_int_dialog_task"},
                    Jump{"level3", 114, ProgressType::Std, level3::EventOrder, "rm_entrancetoheadquarters",
                         "see_intro_3", "click obj_int_dialog_task"},
                    Jump{"levelext", 115, ProgressType::Ext, levelext::EventOrder, "rm_porch_ext", "see_intro_lvl4",
                         "click obj_int_dialog_portrait_button \n click obj_int_dialog_task"},
                    Jump{"secretroom", 116, ProgressType::Secret, nullptr, "rm_entrancetoheadquarters_secret"}),
    [](const testing::TestParamInfo<Jump>& info) { return info.param.level; });

// Chapter 3 opens with Brown's turn: jumped into with no profile, the yard points at the portraits, and the
// portraits take the hand-over.
class ChapterThreeJumpTest : public GameTest {
 protected:
  ChapterThreeJumpTest() {
    options.cheats = true;
    levels = Levels();
  }
};

TEST_F(ChapterThreeJumpTest, BrownTakesOverThroughThePortraitsAfterAJumpWithNoProfile) {
  Launch();
  Play(R"(key 114
          expect room rm_entrancetoheadquarters
          click obj_int_dialog_video_skip
          click obj_int_dialog_task
          click obj_entrancetoheadquarters_clk_after_intro
          expect txt_int_blackbartext.text_id bbt_entrancetoheadquarters_clk_after_intro
          click obj_int_button_portrait
          click obj_portrait_agent
          expect done see_entrancetoheadquarters_game_braun
          click obj_int_dialog_portrait_button
          expect state progress.std.common.currentagent 1)");
  EXPECT_THAT(Take(Kind::Narration), testing::Not(testing::Contains("bbt_wrong_button_portrait")));
}

}  // namespace
}  // namespace casebook
