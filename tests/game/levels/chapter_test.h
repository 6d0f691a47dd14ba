// The base of the tests that play a part of a real chapter.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/kit/level_inventory.h"
#include "game/levels/levels.h"
#include "game/levels/older_save.h"
#include "game/levels/scenery_test.h"
#include "game/levels/stretch.h"

namespace casebook {

// What the tests need to know of a chapter.
struct ChapterRow {
  std::string level;
  std::vector<ProgressRow> (*order)();
  ProgressType progress = ProgressType::Std;
  std::map<std::string, TutorialPage> (*tutorial)() = nullptr;  // Its pages, where the chapter has them.
  bool names_itself = true;                                     // The save names it as the chapter in play.
};

class ChapterTest : public SceneryTest {
 protected:
  explicit ChapterTest(ChapterRow chapter) : chapter_(std::move(chapter)) {}

  // Starts in the room, from a save in which every event before this one in the chapter's order is done, but for those
  // that are `left_undone`, and so are those `also_done`. The tutorial has been declined.
  void StartAt(const std::string& event, const std::string& room, const std::vector<std::string>& left_undone = {},
               const std::vector<std::string>& also_done = {}) {
    ProgressStore& story = profile.progress[chapter_.progress];
    for (const ProgressRow& row : chapter_.order()) {
      if (row.event == event) break;
      if (std::ranges::count(left_undone, row.event) == 0) story.events[row.event].done = true;
    }
    for (const std::string& done : also_done) story.events[done].done = true;
    story.common.gamestart = true;
    if (chapter_.names_itself) story.common.chapter = chapter_.level;
    story.common.currentroom = room;
    BeforeTheStart(story);
    profile.MakeTutorial(ProgressType::Std,
                         chapter_.tutorial ? chapter_.tutorial() : std::map<std::string, TutorialPage>{});
    profile.FindTutorial(ProgressType::Std)->no = TutorialRefusal::Declined;
    StartTheChapter();
  }

  // What the chapter's save holds beside its events, before the start.
  virtual void BeforeTheStart(ProgressStore& /*story*/) {}

  // A fresh start, as the menu makes it.
  virtual void StartTheChapter() {
    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)[chapter_.level] = Levels().at(chapter_.level);
    Start(chapter_.level);
  }

  // An item that a room not played here would have given.
  void Hand(const std::string& item) { LevelInventory::Of(cmn()).Give(item, "", ""); }

  // A stretch of the chapter's walkthrough, by its name in the walkthrough's folder, as the edition in play plays it.
  void PlayStretch(const std::string& name) { Play(Stretch(chapter_.level, name, options.edition)); }

  // A stretch of the walkthrough, played from the save that the chapter's order leads to.
  struct StretchCase {
    std::string stretch;
    std::string first;                     // The save holds every event ahead of this one,
    std::string starts_in;                 // in this room,
    std::vector<std::string> handed = {};  // with what rooms not played here give in the bar.
    std::string ends_in = {};              // Where the stretch leaves the player, when that is looked at.
    std::string before = {};               // What is done ahead of it that no event records.
  };
  // `then` follows each.
  void PlayEachStretch(const std::vector<StretchCase>& cases, const std::function<void(const StretchCase&)>& then) {
    for (const StretchCase& each : cases) {
      SCOPED_TRACE(each.stretch);
      StartAt(each.first, each.starts_in);
      for (const std::string& item : each.handed) Hand(item);
      if (!each.before.empty()) Play(each.before);
      PlayStretch(each.stretch);
      if (!each.ends_in.empty()) Play("expect room " + each.ends_in);
      then(each);
    }
  }

  // A chapter that was left during its film starts it again over the black room; once it ends, the heads-up display
  // is back, the skull button hidden, the agent in play and the film's task set.
  struct CutShortIntro {
    std::string room;
    std::string film;
    std::string first_look;   // Before the game is left.
    std::string to_the_task;  // What stands between the film's end and the task's dialog, if anything.
    std::string task;
    int agent;
  };
  void ExpectACutShortIntroToPlayAgain(const CutShortIntro& intro) {
    StartAt("beg_" + chapter_.level, intro.room);
    Play(intro.first_look + " \n expect not done " + intro.film);
    EXPECT_EQ(Object(intro.room).GetColor(), (host::Color{0, 0, 0}));
    EXPECT_FALSE(Object("int_inventory").Visible());

    Restart();
    Play("click obj_int_dialog_video_skip \n expect done " + intro.film + " \n expect int_inventory.alpha 1");
    if (!intro.to_the_task.empty()) Play(intro.to_the_task);
    Play("click obj_int_dialog_task \n expect state task_current " + intro.task);
    EXPECT_EQ(Object(intro.room).GetColor(), host::Color{});
    EXPECT_EQ(ox_global().Common().currentagent, intro.agent);
    EXPECT_FALSE(ox_global().Common().skull);
  }

  // A chapter started again while its first task's note was still unread (a cheat jump, or a save of a game closed on
  // it) announces that note at the start; the intro's own note then takes its place once the film is skipped, rather
  // than closing it and going unannounced.
  void ExpectTheIntrosTaskToReplaceAnUnreadNote(const std::string& room, const std::string& film,
                                                const std::string& task, const std::string& to_the_task = {}) {
    profile.task_current = task;
    profile.task_unread = true;
    profile.task_level = chapter_.level;
    StartAt("beg_" + chapter_.level, room);
    Play("tap obj_int_dialog_video_skip \n expect done " + film + " \n expect int_inventory.alpha 1");
    if (!to_the_task.empty()) Play(to_the_task);
    Play("wait 2");
    EXPECT_EQ(Object("obj_int_dialog_task").Alpha(), 1) << "the intro's task went unannounced";
    EXPECT_EQ(Object("txt_int_dialog_task_description").TextId(), "str_dialog_task_" + task);
    Play("click obj_int_dialog_task \n expect obj_int_dialog_task.alpha 0");
    EXPECT_FALSE(ox_global().task_unread);
  }

  // The chapter's intro offers its Skip 3 s after the film has faded in, and the Skip ends it.
  void ExpectTheIntroToOfferItsSkipInTime(const std::string& room, const std::string& film) {
    StartAt("beg_" + chapter_.level, room);
    Play(R"(expect int_dialog_video.alpha 1
            wait 2.9
            now expect obj_int_dialog_video_skip.input false
            wait 0.5
            now expect obj_int_dialog_video_skip.input true
            now click obj_int_dialog_video_skip
            expect done )" +
         film);
  }

  // The real window's quick click on the intro's Skip, as its trace gave it at 1366 by 768: the move, the press and the
  // release in one frame. While the Skip is offered the click ends the film and nothing else; once the film has ended
  // of itself, the same click goes to what it uncovered. `untouched` holds while what comes after the film has taken
  // no click, and `touched` once it has.
  void ExpectTheIntrosSkipToTakeAWholeQuickClick(const std::string& room, const std::string& film,
                                                 const std::string& untouched, const std::string& touched) {
    const std::string quick_click = "window motion 1288,732 press 1288,732 release 1288,732";
    StartAt("beg_" + chapter_.level, room);
    Play("expect obj_int_dialog_video_skip.input true \n " + quick_click + " \n wait 0.5 \n now expect done " + film);
    Play("wait 3 \n now expect " + untouched);
    StartAt("beg_" + chapter_.level, room);
    Play("expect done " + film + " \n expect " + untouched + " \n wait 1 \n " + quick_click + " \n wait 1");
    Play("now expect " + touched);
  }

  // A quick click on the film's Skip that comes as the film ends by itself, at any frame from a little before its end
  // until the card that its end brings has come in whole, leaves that card up: a press that came before the card
  // could be seen is no answer to it. `card` is what the card fades in.
  void ExpectACardToOutlastAClickAsTheFilmEnds(const std::string& room, const std::string& card) {
    const std::string quick_click = "now window motion 1288,732 press 1288,732 release 1288,732";
    constexpr double FRAME = 1.0 / 60;
    const auto to_the_skip = [&] {
      StartAt("beg_" + chapter_.level, room);
      Play("expect obj_int_dialog_video_skip.input true");
    };
    to_the_skip();
    int frames_to_the_end = 0;
    for (; Object("obj_int_dialog_video_skip").Input(); ++frames_to_the_end) Play("now wait " + std::to_string(FRAME));
    ASSERT_GT(frames_to_the_end, 6);
    for (int frame = frames_to_the_end - 6;; frame += 2) {
      SCOPED_TRACE("a click " + std::to_string(frame - frames_to_the_end) + " frames after the film's end");
      to_the_skip();
      Play("now wait " + std::to_string(frame * FRAME));
      const bool skipped = Object("obj_int_dialog_video_skip").Input();
      if (!skipped && Object(card).Alpha() >= 1 && !Object("obj_int_lock").Input()) break;  // Seen whole.
      Play(quick_click + " \n now wait 1.5");
      EXPECT_EQ(Object(card).Alpha(), 1) << "the card went with a click that came before it was seen";
    }
  }

  // A record of a puzzle under way as a save of an earlier build holds it. From a save at its event with the record
  // in it, `into` brings the player to the puzzle, whose look `expect_drawn` checks; the puzzle's own fields then go
  // back to the save as they came.
  void ExpectAnOlderRecordKept(const std::string& event, const std::string& room, const std::string& record,
                               const std::string& into, const std::function<void()>& expect_drawn) {
    SCOPED_TRACE(event);
    profile = {};
    profile.progress[chapter_.progress].events[event] = RecordFromJson(record);
    StartAt(event, room);
    Play(into + " \n wait 1");
    expect_drawn();
    EXPECT_EQ(OwnFields(ox_global().progress[chapter_.progress].events[event]), OwnFields(RecordFromJson(record)));
  }

  // The chapter takes over the story's progress from the one before, and keeps what the earlier chapters left in it:
  // their records and the tutorial.
  void ExpectTheStoryKeptAsTheChapterBegins(const std::vector<std::string>& earlier, const std::string& room) {
    for (const std::string& event : earlier) profile.progress[ProgressType::Std].events[event].done = true;
    profile.MakeTutorial(ProgressType::Std, {{"tutorial_page_41", {}}});
    profile.FindTutorial(ProgressType::Std)->currentpage = "tutorial_page_41";
    const std::string begins = "beg_" + chapter_.level;
    StartAt(begins, "");
    Play("expect room " + room + " \n expect done " + begins);

    Restart();
    SavedState stored = Stored();
    const ProgressStore& kept = stored.progress[ProgressType::Std];
    for (const std::string& event : earlier) EXPECT_TRUE(kept.events.at(event).done) << event;
    EXPECT_TRUE(kept.events.at(begins).done);
    EXPECT_EQ(kept.common.chapter, chapter_.level);
    const TutorialState* tutorial = stored.FindTutorial(ProgressType::Std);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->currentpage, "tutorial_page_41");
    EXPECT_THAT(tutorial->pages, testing::SizeIs(1));
  }

 private:
  ChapterRow chapter_;
};

}  // namespace casebook
