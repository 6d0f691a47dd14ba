#include "wander/quit_anywhere.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/collection_records.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/notes.h"
#include "host/engine.h"
#include "playtest/words.h"
#include "wander/finisher.h"
#include "wander/walkthrough.h"
#include "wander/workers.h"

namespace wander {
namespace {

constexpr double LOOK_TIME = 0.1;
constexpr double SHORTEST_ANIMATION = 0.4;  // Items and finds fly without the lock.
constexpr double LONGEST_ANIMATION = 60;
// Inside the shortest effect: a find is written down at the press, and more of it as its effect ends.
constexpr double EARLY = LOOK_TIME;

const std::string NO_TASK = "none";
const std::string TASK_DIALOG = "obj_int_dialog_task";
const std::string NEW_TASK_HEADER = "str_dialog_task_header_new_task";
const std::string TUTORIAL_ANSWER = "obj_int_tutorial_buttons_left";

enum class Ending { Close, Kill };

// What a player would miss after a relaunch.
struct Standing {
  explicit Standing(const Sight& sight)
      : room(sight.Room()),
        inventory(sight.Inventory()),
        done(sight.DoneEvents()),
        pieces(sight.TakenPieces()),
        pressable(sight.Pressable(room)),
        task(sight.cmn().ox_global.task_current),
        in_close_up(sight.cmn().subroom.IsInSubRoom()),
        in_note(sight.cmn().notes.IsOpen()) {}

  std::string room;
  NameSet inventory;
  NameSet done;
  NameSet pieces;
  NameSet pressable;
  std::string task;
  bool in_close_up;
  bool in_note;
};

class QuitPoint {
 public:
  QuitPoint(Workers& workers, Recorder& recorder, const Chapter& chapter)
      : workers_(workers), recorder_(recorder), hand_(recorder, chapter), sight_(hand_.sight()), chapter_(chapter) {}

  std::string MeasureAnimation() {
    double time = 0;
    for (; (time < SHORTEST_ANIMATION || sight_.IsBusy()) && time < LONGEST_ANIMATION; time += LOOK_TIME) {
      recorder_.Wait(LOOK_TIME);
    }
    return playtest::FormatNumber(time);
  }

  std::string QuitAfter(double delay, Ending ending) {
    recorder_.Wait(delay);
    const bool announcing = IsAnnouncingTask();
    const bool asking = IsAskingFirstQuestion();
    const bool is_new = Relaunch(ending);
    hand_.Settle();
    CheckPromises(ending == Ending::Close && announcing, ending == Ending::Close && asking);
    return Finish(is_new);
  }

  std::string QuitAtRest(Ending ending) {
    hand_.Settle();
    const bool over = sight_.HasHandedOver(chapter_);
    const std::optional<Standing> before = over ? std::nullopt : std::optional<Standing>(sight_);
    const bool is_new = Relaunch(ending);
    hand_.Settle();
    CheckPromises(false, false);
    if (before) Compare(*before, Standing(sight_), ending);
    return Finish(is_new);
  }

 private:
  // Nothing but the files outlasts it, so the same files need be finished only once.
  bool Relaunch(Ending ending) {
    if (ending == Ending::Close) recorder_.player().Close();
    const bool is_new = workers_.ClaimSave();
    recorder_.Do(ending == Ending::Close ? "restart" : "kill");
    hand_.TakeDismissed();
    return is_new;
  }

  bool IsAnnouncingTask() const {
    // Not every level has the dialog.
    return sight_[TASK_DIALOG].Exists() && sight_[TASK_DIALOG].Alpha() > 0 &&
           sight_["txt_int_dialog_task_header"].TextId() == NEW_TASK_HEADER;
  }

  // Until its first answer, a tutorial shows no page but its question, which the rest of it waits for.
  bool IsAskingFirstQuestion() const {
    const casebook::SavedState& saved = sight_.cmn().ox_global;
    const casebook::ProgressStore& store = saved.progress[saved.currentprogress];
    const auto tutorial = store.events.find(casebook::TutorialEvent(saved.currentprogress));
    return tutorial != store.events.end() && !tutorial->second.start && sight_.cmn().interface.IsTutorialActive();
  }

  // What holds after any relaunch, at any moment and however the game ended. A new task whose dialog was up as the
  // game was closed is announced again, and so is the tutorial's question.
  void CheckPromises(bool task_was_announced, bool question_was_asked) {
    const std::vector<std::string> dismissed = hand_.TakeDismissed();
    if (task_was_announced && std::ranges::find(dismissed, TASK_DIALOG) == dismissed.end()) {
      recorder_.Fail("the new task's dialog was open as the game was closed, and is not shown again",
                     "now expect " + TASK_DIALOG + "_root.input true");
    }
    if (question_was_asked && std::ranges::find(dismissed, TUTORIAL_ANSWER) == dismissed.end()) {
      recorder_.Fail("the tutorial's question was on screen as the game was closed, and is not asked again",
                     "now expect " + TUTORIAL_ANSWER + ".input true");
    }
    if (!sight_.IsIn(chapter_) || sight_.HasHandedOver(chapter_)) return;
    const casebook::SavedState& saved = sight_.cmn().ox_global;
    const casebook::ProgressStore& story = saved.progress[chapter_.progress];
    const auto is_done = [&story](const std::string& event) {
      const auto record = story.events.find(event);
      return record != story.events.end() && record->second.done;
    };
    const auto agree = [&](const casebook::Series& series, const std::string& record_path, auto taken) {
      for (int number = 1; number <= series.count; ++number) {
        const std::string event = series.Event(number);
        // An event that the chapter's order lacks belongs to another chapter.
        if (!story.events.contains(event) || taken(event) == is_done(event)) continue;
        const std::string path = record_path + "." + event + ".done";
        recorder_.Fail("the record of " + event + " says " + (taken(event) ? "taken" : "not taken") +
                           ", and the story has it " + (is_done(event) ? "done" : "not done"),
                       taken(event) ? "now expect done " + event : "now expect state " + path + " true");
      }
    };
    // Copies, since a record answers only to those who may change it.
    auto collectibles = saved.collectibles.item;
    auto morphs = saved.morph.event;
    agree(casebook::COLLECTIBLES, "collectibles.item",
          [&](const std::string& event) { return collectibles[event].done; });
    agree(casebook::MORPHS, "morph.event", [&](const std::string& event) { return morphs[event].done; });

    // Once the intro has given the chapter's first task, the task is the chapter's own.
    const std::string& task = saved.task_current;
    if (!chapter_.intro.empty() && is_done(chapter_.intro) && task != NO_TASK && !task.starts_with(chapter_.tasks)) {
      recorder_.Fail("the task is " + task + ", which is not one of this chapter's",
                     "now expect not state task_current " + task);
    }
  }

  std::string Finish(bool is_new) {
    if (!is_new) return "left the same files as another";
    Finisher(hand_, chapter_).Finish();
    return "finished";
  }

  void Compare(const Standing& before, Standing after, Ending ending) {
    if (after.room != before.room) recorder_.Fail("it was quit in " + before.room, "now expect room " + before.room);
    // The game saves as a room is entered, so a kill may lose what was done there.
    if (ending == Ending::Kill) return;
    // Neither a close-up nor a note is open after a launch. Leaving the one may start a cut-scene, and the other has
    // kept the input from all around it.
    const auto is_new_cut_scene = [&](const std::string& event) {
      return event.starts_with("see_") && !before.done.contains(event);
    };
    const bool moved_on = before.in_close_up && std::erase_if(after.done, is_new_cut_scene) > 0;
    // A minigame takes a move into its record at once, and plays it out after, without the lock: quit while its last
    // moves are still under way, it is won at the launch.
    const std::string win_here = "win_" + casebook::GetObjectName(before.room);
    if (casebook::GetObjectPrefix(before.room) == "mg" && !before.done.contains(win_here)) after.done.erase(win_here);
    Compare("done events", before.done, after.done, "now expect done %", "now expect not done %");
    Compare("inventory", before.inventory, after.inventory, "now expect has %", "now expect not has %");
    // A piece leaves the scene once taken.
    Compare("pieces taken", before.pieces, after.pieces, "now expect %.exists false", "now expect %.exists true");
    if (after.task != before.task)
      recorder_.Fail("the relaunch changed the task", "now expect state task_current " + before.task);
    if (before.in_note || moved_on) return;
    NameSet pressable = before.pressable;
    const auto is_redrawn = [this](const std::string& name) {
      return std::ranges::any_of(chapter_.redrawn,
                                 [&name](const std::string& start) { return name.starts_with(start); });
    };
    std::erase_if(pressable, is_redrawn);
    std::erase_if(after.pressable, is_redrawn);
    Compare("things to press", pressable, after.pressable, "now move %", "now expect not %.input true");
  }

  // The commands fail for a name, written in place of the %, that the set has lost or gained.
  void Compare(const std::string& what, const NameSet& before, const NameSet& after, const std::string& if_lost,
               const std::string& if_gained) {
    const auto command = [](std::string form, const std::string& name) {
      return form.replace(form.find('%'), 1, name);
    };
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    if (lost.empty() && gained.empty()) return;
    const std::string reason = "the relaunch changed the " + what + ": lost [" + playtest::Join(lost) + "], gained [" +
                               playtest::Join(gained) + "]";
    recorder_.Fail(reason, lost.empty() ? command(if_gained, gained.front()) : command(if_lost, lost.front()));
  }

  Workers& workers_;
  Recorder& recorder_;
  Hand hand_;
  const Sight& sight_;
  const Chapter& chapter_;
};

}  // namespace

void QuitAnywhere(Workers& workers, const host::Options& options, const Chapter& chapter, int stride) {
  Recorder recorder(WithQuickRecharge(options), AppendToRecord);
  QuitPoint point(workers, recorder, chapter);
  int actions = 0;
  for (const Line& line : ReadWalkthrough(chapter.walkthrough)) {
    recorder.Play(line);
    if (!line.IsAction() || !Sight(recorder.player()).IsIn(chapter) || ++actions % stride != 0) continue;

    // Each copy plays on in a copy of the folder, and leaves the original's to it.
    const auto in_copy = [&recorder](std::function<std::string()> trial) {
      return [&recorder, trial = std::move(trial)] {
        recorder.player().engine().LetGoOfDataFolder();
        return trial();
      };
    };
    const std::string length = workers.Ask(in_copy([&] { return point.MeasureAnimation(); }));
    const double whole = playtest::ParseNumber(length).value_or(SHORTEST_ANIMATION);
    const double half_way = whole / 2;
    for (const Ending ending : {Ending::Close, Ending::Kill}) {
      const std::string name = line.place + (ending == Ending::Close ? " closed" : " killed");
      workers.Start(name + " early", in_copy([&, ending] { return point.QuitAfter(EARLY, ending); }));
      workers.Start(name + " half-way", in_copy([&, ending] { return point.QuitAfter(half_way, ending); }));
      workers.Start(name + " at rest", in_copy([&, ending] { return point.QuitAtRest(ending); }));
    }
    // As the effect ends, before anything that it has put up is answered: what a close keeps of it is all there.
    workers.Start(line.place + " closed as it ends",
                  in_copy([&, whole] { return point.QuitAfter(whole, Ending::Close); }));
  }
}

}  // namespace wander
