#include "wander/quit_anywhere.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/notes.h"
#include "game/shared/mod_subroom.h"
#include "game/shared/names.h"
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

enum class Ending { Close, Kill };

// What a player would miss after a relaunch.
struct Standing {
  explicit Standing(const Sight& sight)
      : room(sight.Room()),
        inventory(sight.Inventory()),
        done(sight.DoneEvents()),
        pieces(sight.TakenPieces()),
        pressable(sight.Pressable(room)),
        in_close_up(sight.cmn().subroom.IsInSubRoom()),
        in_note(sight.cmn().notes.IsOpen()) {}

  std::string room;
  NameSet inventory;
  NameSet done;
  NameSet pieces;
  NameSet pressable;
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
    return Finish(Relaunch(ending));
  }

  std::string QuitAtRest(Ending ending) {
    hand_.Settle();
    const bool over = sight_.HasHandedOver(chapter_);
    const std::optional<Standing> before = over ? std::nullopt : std::optional<Standing>(sight_);
    const bool is_new = Relaunch(ending);
    if (before) {
      hand_.Settle();
      Compare(*before, Standing(sight_), ending);
    }
    return Finish(is_new);
  }

 private:
  // Nothing but the files outlasts it, so the same files need be finished only once.
  bool Relaunch(Ending ending) {
    if (ending == Ending::Close) recorder_.player().Close();
    const bool is_new = workers_.ClaimSave();
    recorder_.Do(ending == Ending::Close ? "restart" : "kill");
    return is_new;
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
    const double half_way = playtest::ParseNumber(length).value_or(SHORTEST_ANIMATION) / 2;
    for (const Ending ending : {Ending::Close, Ending::Kill}) {
      const std::string name = line.place + (ending == Ending::Close ? " closed" : " killed");
      workers.Start(name + " half-way", in_copy([&, ending] { return point.QuitAfter(half_way, ending); }));
      workers.Start(name + " at rest", in_copy([&, ending] { return point.QuitAtRest(ending); }));
    }
  }
}

}  // namespace wander
