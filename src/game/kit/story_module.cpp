/*
 * Turns rows of story data into step lists and registers them as press handlers, item uses, event
 * subscribers and hints. Most builders wrap their steps in `Once`, which skips them when the event
 * is already done. `Outcome` and `Animated` subscribe the lasting changes to the event, so that a
 * replay can bring them about without the animation, and `LeaveEmptied` then closes a close-up
 * that the event has emptied. Many handlers refer to views and to the module itself, so these must
 * stay at their addresses for as long as the handlers can run.
 */
#include "game/kit/story_module.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/kit/puzzle.h"
#include "game/kit/story_steps.h"
#include "game/rules/audio.h"
#include "game/rules/gates.h"
#include "game/rules/items.h"
#include "game/rules/notes.h"
#include "game/rules/videos.h"
#include "host/engine.h"

namespace casebook {
namespace {

constexpr double SKIP_FADE_TIME = 0.2;
// How long a line said of what emptied a view stands with the view still in sight: its fade-in, and a moment more.
constexpr double LINE_IN_SIGHT = 1;

std::string Or(NameView given, const std::string& usual) { return given.empty() ? usual : std::string(given); }
// Only a missing value falls back here. A given empty string is kept, unlike in the overload
// above, where empty means the usual name.
std::string Or(const std::optional<NameView>& given, const std::string& usual) {
  return given ? std::string(*given) : usual;
}

}  // namespace

// What a use and a click have in common: an animation between a `_beg` and an `_end` step.
struct StoryModule::Action {
  Steps bar;
  Steps begin;
  // The sound and the animation are not subscribed to any event, so a replay passes over them.
  std::string sound;
  Steps animation;
  Steps end;
  // Runs in live play only, after the `_end` step and once an emptied view has been dealt with.
  Steps then;
};

StoryModule::StoryModule(Hub& hub, const std::string& name) : Module(hub, name) {}
StoryModule::~StoryModule() = default;

Step StoryModule::PickUp(NameView name, const View& view, const PickUpRow& row) {
  // With the name "key" and the stem "desk" the defaults are the event "get_key", the object
  // "spr_desk_key" and the item "inv_key".
  const std::string key(name);
  const std::string event = "get_" + key;
  const std::string object = Or(row.object, "spr_" + view.stem + "_" + key);
  const std::string from = Or(row.from, object);
  const std::string sparkle = "gfx_" + GetObjectName(object);

  const std::string item = Or(row.item, "inv_" + key);
  // A puzzle piece goes by its event instead of an item name, so `row.item` plays no part in
  // giving it.
  const Step give = LevelInventory::Of(cmn).IsPiece(event) ? GivePiece(event, from) : Give(item, from, row.picture);
  const Step opens = row.opens ? OpensOnClick(item) : Nothing();
  const Step finish =
      Outcome(event, Steps{give, opens} + row.bar, Steps{If(Exists(sparkle), {Delete(sparkle)})} + row.scene);
  // What the bar said is stale once something is taken.
  const Step take =
      Once(event, Steps{Unsay()} + row.first + Steps{Show(from), finish, [this] { cmn.items.GetItem(); }} +
                      LeaveEmptied(event, row.then));

  HintEntry hint = view.Hint(HintType::Get);
  hint.get_obj = object;
  cmn.hints.Set(event, hint);
  // The same step is bound to the press and returned, so another list can also trigger the
  // pick-up. Whichever comes after the event is done has no effect.
  OnPress(object, {take}, CURSOR_GET);
  return take;
}

void StoryModule::Use(NameView name, const View& view, const UseRow& row) {
  // With the name "key" and the stem "door" the defaults are the event "use_key", the item
  // "inv_key" and the place "obj_door_use_key".
  const std::string key(name);
  const std::string event = "use_" + key;
  const std::string item = Or(row.item, "inv_" + key);
  const std::string place = Or(row.place, "obj_" + view.stem + "_" + event);

  const std::string also_place(row.also_place);

  // A refusal said before is no answer to this drop: it goes as the use begins.
  const Steps use{
      Unsay(),
      Animated(event, view,
               {.bar = Steps{If(row.spent, {TakeAway(item)})} + row.bar,
                .begin = Steps{If(row.place_spent, {also_place.empty() ? Delete(place) : Delete(place, also_place)})} +
                         row.begin,
                .sound = Or(row.sound, SoundOf(event)),
                .animation = row.action,
                .end = row.end,
                .then = row.then})};
  struct Answer {
    std::string item;
    Condition when;
    Steps steps;
  };
  std::vector<Answer> answers;
  // On the close-up's gate, another item with its own line gets only the line: its sound and action are the close-up's.
  std::vector<Answer> gate_answers;
  for (const WrongItem& wrong : row.wrong) {
    // Without a sound or an action nothing is locked, and the refusal comes down to its line and
    // `answer`.
    const Steps refusal =
        wrong.sound.empty() && wrong.action.Empty() ? Steps{} : Steps{Locked(Steps{Sound(wrong.sound)} + wrong.action)};
    answers.push_back({std::string(wrong.item), wrong.when, refusal + Steps{Say(wrong.text)} + wrong.answer});
    if (!wrong.text.empty()) gate_answers.push_back({std::string(wrong.item), wrong.when, {Say(wrong.text)}});
  }
  // The right item comes last and without a condition. A row in `wrong` that names the same item
  // is therefore tried first, and can turn it down while its `when` holds.
  answers.push_back({item, {}, use});
  std::vector<std::string> places{place};
  if (!also_place.empty()) places.push_back(also_place);

  const auto on_place = [&view, places](const std::string& dropped) {
    return std::ranges::any_of(places, [&](const std::string& at) { return view.Dropped(dropped, at); });
  };
  // A refusal is heard on the place, and where the row says, for a place that stays hidden while the guard fails.
  const auto heard = [&view, on_place, at = std::string(row.refused_at)](const std::string& dropped) {
    return on_place(dropped) || (!at.empty() && view.Dropped(dropped, at));
  };
  cmn.items.AddUse(
      UseOwner(), event,
      [this, &view, guard = row.guard, refused = row.refused, event, item, heard, on_place, answers, gate_answers] {
        // The checks run from here down, and the first that fits takes the drop by returning true.
        // Once the event is done this row answers nothing, so its wrong items get no lines from it
        // either.
        if (IsDone(event)) return false;
        if (!guard.Holds(cmn)) {
          // While the guard fails only the right item can get an answer, and only where `refused`
          // is heard. Wrong items and gates are not looked at.
          if (refused.Empty() || !heard(item)) return false;
          Run(refused);
          return true;
        }
        for (const View::Gate& gate : view.gates) {
          // The right item dropped on a gate is not used there: the close-up opens and the event
          // stays undone.
          if (!view.Dropped(item, gate.name)) continue;
          cmn.gates.GotoZz(gate.close_up);
          // The item goes back to the bar: a line says that it is to be used up close.
          Run({Say("bbt_use_up_close")});
          return true;
        }
        for (const Answer& answer : answers) {
          // An answer whose condition fails is passed over, so several rows for one item can each
          // cover a different state of the story.
          if (!on_place(answer.item) || !answer.when.Holds(cmn)) continue;
          Run(answer.steps);
          return true;
        }
        for (const Answer& answer : gate_answers) {
          const auto on_gate = [&](const View::Gate& gate) { return view.Dropped(answer.item, gate.name); };
          if (!std::ranges::any_of(view.gates, on_gate) || !answer.when.Holds(cmn)) continue;
          Run(answer.steps);
          return true;
        }
        return false;
      });

  HintEntry hint = view.Hint(HintType::Use);
  hint.inv_obj = item;
  hint.use_place = place;
  cmn.hints.Set(event, hint);

  // The pointer asks for something from the bag over the place, whether or not a press there says what it wants.
  cmn.cursors.Wants(place);
  if (!also_place.empty()) cmn.cursors.Wants(also_place);
  // Without feedback the place keeps its pointer but gets no press handler from this row.
  if (row.feedback.Empty()) return;
  const std::string text = Or(row.feedback_text, "bbt_" + GetObjectName(place));
  const std::string sound = Or(row.feedback_sound, SoundOf("hh_" + event));
  Step feedback = Reaction({.text = text, .sound = sound, .action = row.feedback});
  if (!row.feedback_ready.empty()) {
    const Step ready = Reaction({.text = row.feedback_ready, .sound = sound, .action = row.feedback});
    // The guard is asked at each press, so the line changes from `feedback_text` to
    // `feedback_ready` as soon as the guard holds.
    feedback = If(row.guard, {ready}, {feedback});
  }
  // The empty hand only gets a line of what the place wants, and the pointer asks for something from the bag.
  OnPress(place, {feedback}, CURSOR_USE);
  if (!also_place.empty()) OnPress(also_place, {feedback}, CURSOR_USE);
  if (!row.feedback_area.empty()) OnPress(row.feedback_area, {feedback}, CURSOR_USE);
}

void StoryModule::UseSet(const View& view, const UseSetRow& set) {
  std::vector<std::string> events;
  for (const SetUse& use : set.uses) events.push_back("use_" + std::string(use.name));
  const auto all_but = [&events](const std::string& event) {
    std::vector<std::string> others;
    std::ranges::copy_if(events, std::back_inserter(others), [&](const std::string& one) { return one != event; });
    // The condition outlives this call, so it takes its own copy of the names and none of the
    // local `events`.
    return Condition([others](Hub& cmn) {
      return std::ranges::all_of(others, [&](const std::string& one) { return casebook::IsDone(cmn, one); });
    });
  };
  // The empty name matches none of the events, so this one asks for all of them.
  const Condition complete = all_but({});

  for (const SetUse& use : set.uses) {
    const std::string event = "use_" + std::string(use.name);
    const Condition last = all_but(event);
    UseRow row = use.row;
    if (!set.place.empty()) {
      row.place = set.place;
      // A shared place has to take every item of the set, so only the use that finds all the
      // others done deletes it.
      row.place_spent = last;
    }
    // The animation runs before the use's own event is marked, so it asks about the others. With
    // uses a, b and c, of which a and c are done, using b finds `last` true and plays the finale.
    row.action += Steps{If(last, Steps{Sound(set.sound)} + set.finale)};
    // By now the event is marked, so the whole set can be asked. When the events are replayed with
    // all of them done, this holds for each use, so `set.end` must bear being run more than once.
    row.end += Steps{If(complete, set.end)};
    row.then += Steps{If(complete, set.then)};
    Use(use.name, view, row);
  }
}

Step StoryModule::Click(NameView name, const View& view, const ClickRow& row) {
  const std::string event = "clk_" + std::string(name);
  // With the name "drawer" and the stem "desk" the event is "clk_drawer" and the area
  // "obj_desk_clk_drawer".
  const std::string area = Or(row.area, "obj_" + view.stem + "_" + event);

  // What the bar said is stale once the press is taken.
  const Step click = Animated(event, view,
                              {.bar = row.bar,
                               .begin = Steps{Unsay()} + (row.keeps_area ? row.begin : Steps{Delete(area)} + row.begin),
                               .sound = Or(row.sound, SoundOf(event)),
                               .animation = row.action,
                               .end = row.end,
                               .then = row.then});
  if (row.hinted) HintAtPress(event, view, area);
  OnPress(area, {click});
  return click;
}

Step StoryModule::CutScene(NameView name, const View& view, const CutSceneRow& row) {
  const std::string event = "see_" + std::string(name);
  const bool has_area = !row.area.empty();

  const Step begin = row.begin.Empty() ? Nothing() : Raise(event + "_beg", Name());
  if (!row.begin.Empty()) {
    // `_beg` brings `begin` ahead of the action. The event itself brings it in a replay, and also
    // when `Outcome` raises it after the action, so these steps must bear a second run.
    On(event, row.begin);
    On(event + "_beg", row.begin);
  }
  const Steps end = has_area ? Steps{Delete(row.area)} + row.end : row.end;
  // What the player has set going is the news now: a line from before would stand over it until its own line came.
  const Steps action = Steps{Unsay(), begin, Sound(Or(row.sound, SoundOf(event)))} + row.action;
  // A close-up can finish closing as its room is left, where the action would stand still under the lock.
  const Condition in_sight([&view](Hub& hub) {
    return view.IsItem() || (hub.room.GetCurrentRoom() == view.place && !hub.room.IsLeaving());
  });
  const Step play =
      Once(event, {If(in_sight, Steps{Locked(action), Outcome(event, row.bar, end)} + LeaveEmptied(event, row.then))});

  if (has_area) OnPress(row.area, {play});
  if (has_area && row.hinted) HintAtPress(event, view, row.area);
  return play;
}

Step StoryModule::Film(NameView name, const FilmRow& row) {
  const std::string event = "see_" + std::string(name);
  // For the name "intro" the event is "see_intro", and the voice is "aud_see_intro_voc" in the
  // level's "voc" folder.
  const std::string voice = Or(row.voice, cmn.level.Name() + "/voc/aud_" + event + "_voc");
  const std::string sound = Or(row.sound, SoundOf(event));

  // Holds until the video reports its end, whether played out or skipped. On a skip with
  // `skip_silences` the sound fades over 0.2 and the voice does too, unless `skip_cuts_voice`
  // makes its fade 0. Without `skip_silences` neither is stopped here.
  const Step watch =
      Step::Holding([voice, sound, video = std::string(row.video), silences = row.skip_silences,
                     voice_fade = row.skip_cuts_voice ? 0 : SKIP_FADE_TIME](Hub& cmn, host::Callback go_on) {
        cmn.videos.PlayDialogVideo(video,
                                   [&cmn, voice, sound, silences, voice_fade, go_on = std::move(go_on)](bool skipped) {
                                     if (skipped && silences) {
                                       cmn.audio.StopAudio(Channel::Voc, voice, voice_fade);
                                       cmn.audio.StopAudio(Channel::Sfx, sound, SKIP_FADE_TIME);
                                     }
                                     go_on();
                                   });
      });
  const bool has_area = !row.area.empty();
  const Steps end = has_area ? Steps{Delete(row.area)} + row.end : row.end;
  // The task is saved with the event, since what `then` holds back is lost to a game closed meanwhile.
  const Steps task = row.task.empty() ? Steps{} : Steps{TakeTask(row.task)};
  const Steps announce = row.task.empty() ? Steps{} : Steps{AnnounceTask()};
  const Step play = Once(event, Steps{Voice(voice), Sound(sound), watch, Outcome(event, row.bar, end)} + task +
                                    LeaveEmptied(event, row.then) + announce);
  if (has_area) OnPress(row.area, {play});
  // A film belongs to no view of its own, so its hint goes by the first one. A row with a hinted
  // area needs at least one view to be in `views_` already.
  if (has_area && row.hinted) HintAtPress(event, views_.front(), row.area);
  return play;
}

Step StoryModule::Glimpse(NameView name, NameView animation, NameView sequence) {
  const std::string event = "see_" + std::string(name);
  // Marked done before the animation and not after it, so a glimpse that is broken off still
  // counts as seen.
  return Once(event, {MarkDone(event), Raise(event), Sound(SoundOf(event)), Play(animation, sequence)});
}

Step StoryModule::Embed(NameView key, View& view, const PuzzleFactory& make, const PuzzleRow& row) {
  const std::string event = "win_" + std::string(key);
  const Steps ending = LeaveEmptied(event, row.then);
  // A puzzle on an item takes the item's stem, and one in another view takes its own key.
  const std::string stem = view.IsItem() ? view.stem : std::string(key);
  // The frames are held by pointer, so the references that the handlers below keep stay good when
  // `puzzles_` grows.
  PuzzleFrame& frame = *puzzles_.emplace_back(
      std::make_unique<PuzzleFrame>(cmn, std::string(key), stem, view.place, ending, make, row.style));

  // The event may be raised without the puzzle being won; the test keeps the solved look and the
  // rewards back until it is marked done.
  On(event, {If(Done(event), row.bar)}, INSTANT);
  On(event, {If(Done(event), frame.SolvedLook() + row.end + Steps{ShutEmptied(event)})});
  view.OnPreOpen({[&frame] { frame.Enter(); }});
  view.OnOpen({[&frame] { frame.CheckWin(); }});  // No sooner: the opening ends by lifting the input lock.
  view.OnPreClose({[&frame] { frame.Leave(); }});
  view.OnReset({[&frame] { frame.Reset(); }});
  view.OnSkip({[&frame] { frame.Skip(); }});

  HintEntry hint = view.Hint(HintType::Win);
  hint.use_place = row.hint;
  cmn.hints.Set(event, hint);
  return [&frame] { frame.Start(); };
}

void StoryModule::Note(NameView small_picture, NameView big_picture) {
  const std::string small(small_picture);
  // "spr_letter" is paired with "spr_letter_big" unless the row names another picture.
  const std::string big = big_picture.empty() ? small + "_big" : std::string(big_picture);
  const Step toggle = [this, small, big] { cmn.notes.NoteScale(small, big); };
  // Both pictures get the same toggle, so a press on either one calls `NoteScale` with the same
  // pair.
  OnPress(small, {toggle});
  OnPress(big, {toggle});
}

void StoryModule::Note(NameView small_picture, View& close_up) {
  Note(small_picture);
  // Closing the view also closes its note, which could otherwise be left open.
  close_up.OnPreClose({CloseNote(small_picture)});
}

void StoryModule::OnPress(NameView object, const Steps& steps, std::optional<Cursor> cursor) {
  scene[std::string(object)].OnPress(steps.Bound(cmn));
  // Without a given cursor the choice rests on whether the steps only tell. Steps wrapped in
  // `Once` never count as telling, since `Meanwhile` makes a plain step of them.
  cmn.cursors.ShowOver(std::string(object), Cursors::ForPress(cursor, steps.OnlyTell()));
}

void StoryModule::On(NameView event, const Steps& steps, NameView place) {
  // An omitted place means the module's own name.
  cmn.events.AddSubscriber(std::string(event), steps.Bound(cmn), Or(place, Name()));
}

void StoryModule::HintAtPress(const std::string& event, const View& view, NameView area) {
  HintEntry hint = view.Hint(HintType::Click);
  hint.use_place = area;
  cmn.hints.Set(event, hint);
}

Step StoryModule::ShutEmptied(const std::string& event) {
  return [this, event] {
    for (const View& view : views_) {
      // The views are searched when the step runs, so those added after it was made count too. A
      // close-up that an event empties must have at least one gate, and the last one is deleted.
      if (!view.IsItem() && view.IsEmptiedBy(event)) scene[view.gates.back().name].Delete();
    }
  };
}

Step StoryModule::RetireEmptiedItem(const std::string& event) {
  return [this, event] {
    for (const View& view : views_) {
      // The counterpart of `ShutEmptied` for views on items: these have their item taken off the
      // bar instead of a gate deleted.
      if (view.IsItem() && view.IsEmptiedBy(event)) cmn.interface.InventoryItemRemove(view.way.zz_gate);
    }
  };
}

Steps StoryModule::LeaveEmptied(const std::string& event, const Steps& then) {
  // The leading steps that only tell run while the view is still open, and the rest waits until it
  // is told to close. For `then` made of a line and a deletion, the order is line, leave,
  // deletion.
  const auto [told, rest] = then.SplitTold();
  // Shared by the step that notes the time and the one that leaves, as both outlive this call.
  auto told_at = std::make_shared<double>();
  const Step leave = Step::Holding([this, event, told_at](Hub&, host::Callback go_on) {
    // An outer close-up comes first, and takes the inner one with it.
    const auto emptied = std::ranges::find_if(views_, [&](const View& view) { return view.IsEmptiedBy(event); });
    // No view is emptied by this event, so the rest follows at once.
    if (emptied == views_.end()) return go_on();
    const View& view = *emptied;
    const auto close = [this, &view, told_at] {
      // The view leaves only after all of `before_leaving` has ended. The rest of the story does
      // not wait for that: `close` returns at the first step that holds.
      view.before_leaving.Run(cmn, [this, &view, told_at] {
        cmn.interface.BBTKeepSince(*told_at);
        view.Leave();
      });
    };
    // Nothing was said since `told` began, so there is no line to wait for.
    if (!cmn.interface.BBTSaidSince(*told_at)) {
      close();
      return go_on();
    }
    // Input is locked for the length of the wait, and the lock is lifted again before `close`
    // runs.
    Steps{Locked({Wait(LINE_IN_SIGHT)})}.Run(cmn, [close, go_on = std::move(go_on)] {
      close();
      go_on();
    });
  });
  // The time is taken right before `told`, so a line from earlier does not delay the leaving.
  return Steps{[this, told_at] { *told_at = cmn.engine.Now(); }} + told + Steps{leave} + rest;
}

Step StoryModule::Outcome(const std::string& event, const Steps& bar, const Steps& end) {
  // Subscribes while the module is being built and not when the returned step runs, so a replay
  // finds the subscribers even if the step never ran in this session.
  On(event, bar + Steps{RetireEmptiedItem(event)}, INSTANT);
  On(event, end + Steps{ShutEmptied(event)});
  // Marked before it is raised, so that subscribers which ask `Done(event)` find it true.
  return Meanwhile({MarkDone(event), Raise(event, Name())});
}

// The event is tested at each run, so `steps` have to mark it themselves or they will run again.
// `Meanwhile` lets the calling list go on without waiting for them.
Step StoryModule::Once(const std::string& event, const Steps& steps) { return Meanwhile({If(!Done(event), steps)}); }

std::string StoryModule::SoundOf(const std::string& name) const { return cmn.level.Name() + "/sfx/aud_" + name; }

// Play raises the steps one by one around the animation; the event's own list of them serves the replay.
Step StoryModule::Animated(const std::string& event, const View& view, const Action& action) {
  const std::string& begin_place = view.IsItem() ? INSTANT : view.place;
  const Steps end = action.end + Steps{ShutEmptied(event)};
  // For "clk_drawer" the first pass subscribes all three lists to "clk_drawer" itself, and the
  // second subscribes them to "clk_drawer_beg", "clk_drawer_inv" and "clk_drawer_end". Live play
  // raises only the latter three, so no list runs twice.
  for (const bool replay : {true, false}) {
    On(replay ? event : event + "_beg", action.begin, begin_place);
    On(replay ? event : event + "_inv", action.bar, INSTANT);
    On(replay ? event : event + "_end", end, view.place);
  }
  // The order matters: the bar changes first, then the scene, then the animation plays under the
  // lock. `MarkDone` stands between the animation and `_end`, so `UseSet` can ask about the other
  // uses in the one and about the whole set in the other.
  return Once(event, Steps{Raise(event + "_inv", view.place), Raise(event + "_beg", view.place),
                           Locked(Steps{Sound(action.sound)} + action.animation), MarkDone(event),
                           Raise(event + "_end", view.place)} +
                         LeaveEmptied(event, action.then));
}

}  // namespace casebook
