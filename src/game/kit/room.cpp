/*
 * Turns the rows of a concrete room into views, press bindings, hints and steps. `Init` sets the
 * defaults and then runs `Script`, whose calls fill the tables that the later calls read:
 * `PreOpen` chooses among the ambiences, `Open` plays the first visit and raises the update
 * events, `SwitchFrase` and `Perform` look up steps by phrase and by event. Many of the steps
 * built here capture the room or one of its searches and run long after `Script` has returned, so
 * both must stay in place for as long as the steps can run.
 */
#include "game/kit/room.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "game/dialogs/profile_keeper.h"
#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/kit/sparkles.h"
#include "game/rules/audio.h"
#include "game/rules/collectibles.h"
#include "game/rules/dialogues.h"
#include "game/rules/gates.h"
#include "game/rules/map_rules.h"
#include "game/rules/morphs.h"
#include "game/rules/scene_effects.h"
#include "host/engine.h"
#include "host/random.h"
#include "host/settings.h"

namespace casebook {
namespace {

constexpr double CLOSE_UP_AMBIENCE_FADE_TIME = 0.5;
constexpr double INTRO_DELAY = 0.001;
constexpr std::array AGENT_KEYS{"agent", "james", "zada"};

// What every chapter plays as the skull's ghost comes and goes, and as the player changes agent.
constexpr auto GHOST_COMES = "level2/sfx/aud_see_ghost_come";
constexpr auto GHOST_GOES = "level2/sfx/aud_see_ghost_out";
constexpr auto CHANGE_OF_AGENT = "level1/sfx/aud_replace";

// What is put away for the intro, as far as the level has it.
constexpr std::array INTRO_HIDDEN{InterfaceWidget::Inventory,       InterfaceWidget::BtnHint,
                                  InterfaceWidget::BtnMap,          InterfaceWidget::BtnGuide,
                                  InterfaceWidget::Morph,           InterfaceWidget::BtnMenu,
                                  InterfaceWidget::AllCollectibles, InterfaceWidget::ButtonPortrait};

// `shown` serves as `fade` too: the widgets fade in as they come back, but vanish without a fade.
Step ShowHud(bool shown) {
  return Step::AtOnce([=](Hub& cmn) {
    for (const InterfaceWidget widget : INTRO_HIDDEN) {
      cmn.interface.WidgetSetVisible(widget, shown, /*fade=*/shown);
      cmn.interface.WidgetSetInput(widget, shown);
    }
  });
}

}  // namespace

SubRoomLook Frameless(host::Vec2 from, host::Vec2 to, host::Vec2 button) {
  return {FrameKind::NotFrame, from, to, button};
}

SubRoomLook UnderFrame(std::optional<host::Vec2> from, std::optional<host::Vec2> to) {
  return {FrameKind::UnderFrame, from, to};
}

Room::Room(Hub& hub, const std::string& name) : StoryModule(hub, name), here(AddView(hooks())) {
  here.stem = GetObjectName(name);
  here.place = name;
  here.way.room = name;
}

void Room::Init() {
  // Set before `Script()`, so that a call of `Ambience` there replaces it.
  ambience_ = {cmn.level.Name() + "/env/aud_" + here.stem + "_env"};
  On("update_game_mode_" + here.stem, {[this] { UpdateGameMode(); }});
  On("update_performance_mode_" + here.stem, {[this] { UpdatePerformanceMode(); }});
  for (const char* step : {"", "_map"}) {
    // "opn_<room>" is marked once, inside the `Once` of `Open`, while its "_map" event is raised
    // at each opening; bound to both, the map hears of later visits too.
    On("opn_" + here.stem + step, {[this] { cmn.map.VisitMapRoom(here.stem); }}, INSTANT);
  }
  Script();
  // Bound only after `Script()`, when both the close-ups and the steps are complete, so the order
  // of `CloseUp` and `WhenCloseUpCloses` in a script does not matter.
  if (!close_up_closes_.Empty()) {
    for (View* close_up : CloseUps()) close_up->OnClose(close_up_closes_);
  }
}

void Room::PreOpen() {
  Run({Whiten(Name())});  // A film may have left it black.
  // While random ambience holds, the room's own loops stay out of the way: the draw that
  // `RandomAmbience` binds to the opening plays a clip instead.
  if (!random_ambience_ || !random_ambience_->Holds(cmn)) {
    // Asked afresh at each opening, so a return to the room after the event starts the later loops
    // without the step that `AmbienceOnceDone` answered with.
    const bool later = !later_ambience_event_.empty() && IsDone(later_ambience_event_);
    cmn.audio.EnvPlay(later ? later_ambience_ : ambience_, ambience_fade_);
  }
  cmn.morphs.MorphItemMorphing();
  cmn.collectibles.CollectItemMorphing();
  StoryModule::PreOpen();
}

void Room::Open() {
  const std::string visit = "opn_" + here.stem;
  // The `Once` covers only the mark, "_loc" and the first-visit steps. The other three events are
  // raised at each opening, which brings sparkles and ambient animations in line with settings
  // that may have changed since the last visit.
  Run({Once(visit, Steps{MarkDone(visit), Raise(visit + "_loc")} + first_visit_), Raise(visit + "_map"),
       Raise("update_game_mode_" + here.stem), Raise("update_performance_mode_" + here.stem)});
  StoryModule::Open();
}

// A phrase without steps is no error: the lookup adds an empty entry and nothing runs.
void Room::SwitchFrase(const std::string& who, int phrase) { Run(phrases_[who][phrase]); }

void Room::Perform(const std::string& event) {
  if (const auto entry = entries_.find(event); entry != entries_.end()) Run(entry->second);
}

// The table is shared with skull dialogues and `PlayAs`; a second entry for the same event
// replaces the first.
void Room::Entry(NameView event, const Step& step) { entries_[std::string(event)] = {step}; }

// From a room with the stem "hall", `CloseUp("desk")` gives the gate "gzz_hall_desk" and the
// close-up "zz_desk". With `inside` pointing at that view, "drawer" gives "gzz_desk_drawer" and
// "zz_drawer".
View& Room::CloseUp(NameView name, const CloseUpRow& row) {
  const View& outer = row.inside ? *row.inside : here;
  const std::string stem(name);
  const View::Gate gate{"gzz_" + outer.stem + "_" + stem, "zz_" + stem};
  scene[gate.close_up].AttachTo(host::ROOM_HUB);
  cmn.gates.DescribeCloseUp(gate.close_up, row.look);

  // `outer` is read again below, and scripts keep the references they get, so adding a view must
  // not move the earlier ones.
  View& view = AddView(cmn.modules.DefineCloseUp(gate.close_up));
  view.stem = stem;
  view.place = Name();
  // Copied from the outer view, so a nested close-up keeps the `zz` pair that leads to it and
  // fills in only the `subzz` pair.
  view.way = outer.way;
  (row.inside ? view.way.subzz : view.way.zz) = gate.close_up;
  (row.inside ? view.way.subzz_gate : view.way.zz_gate) = gate.name;
  // The gates run from the room inwards. `CloseUps` goes by their number and `UpdateGameMode` by
  // the last one, so this order must be kept.
  view.gates = outer.gates;
  view.gates.push_back(gate);
  view.emptied_by.assign(row.emptied_by.begin(), row.emptied_by.end());
  if (!row.ambience.empty()) {
    view.OnPreOpen({StartAmbience(row.ambience, CLOSE_UP_AMBIENCE_FADE_TIME)});
    view.OnPreClose({StopAmbience(row.ambience, CLOSE_UP_AMBIENCE_FADE_TIME)});
  }
  return view;
}

// The room's own view gets no gate and a nested close-up has at least two, so exactly one gate
// marks those that open from the room.
std::vector<View*> Room::CloseUps() {
  std::vector<View*> outermost;
  for (View& view : views()) {
    if (view.gates.size() == 1) outermost.push_back(&view);
  }
  return outermost;
}

Step Room::Search(View& close_up, MiniSceneRow row) {
  // The returned step keeps a reference to this element. Adding at the end of a deque leaves the
  // others where they are; a vector could move them and leave that reference dangling.
  MiniScene& search = searches_.emplace_back(cmn, close_up, std::move(row));
  return [&search] {
    search.Prepare();
    search.SlidePanel(true);
  };
}

// The search is looked up by stem when the step runs, so the step may be built before `Search`
// adds it. Without a match nothing happens.
Step Room::RedrawSearch(const View& close_up) {
  return [this, stem = close_up.stem] {
    for (MiniScene& search : searches_) {
      if (search.Stem() == stem) search.Redraw();
    }
  };
}

// The talk is built once as `play` and hung on whatever may start it: the skull's entry in
// `entries_`, or the presses on the area and its parts. The `Once` under the event keeps these
// starters from playing it twice.
Step Room::Dialogue(NameView who, const DialogueRow& row) {
  const std::string key(who);
  const std::string event = "dlg_" + here.stem + "_" + key;
  const std::string area = "obj_" + here.stem + "_clk_" + key;

  // A reference into the table, so the videos added below reach `SwitchFrase`.
  std::map<int, Steps>& phrases = phrases_[key] = row.at_phrase;
  std::string last_video;
  // For "guard" in "hall" with two phrases, phrase 1 speaks "vid_hall_guard_1" with no video
  // before it, and phrase 2 speaks "vid_hall_guard_2" in place of the first. The video goes ahead
  // of the row's own steps for that phrase.
  for (int phrase = 1; row.lip_sync && phrase <= row.phrases; ++phrase) {
    const std::string video = "vid_" + here.stem + "_" + key + "_" + std::to_string(phrase);
    phrases[phrase] = Steps{Speak(video, last_video)} + phrases[phrase];
    last_video = video;
  }

  // Holds until the dialogue calls `on_end`. The closing step lies one past the last phrase: with
  // 4 phrases it is 5.
  const Step talk = Step::Holding(
      [key, closing_step = row.phrases + 1, idle = std::string(row.idle)](Hub& cmn, host::Callback go_on) {
        cmn.dialogues.DialogCharacterStart(
            {.who = key, .closing_step = closing_step, .idle_object = idle, .on_end = std::move(go_on)});
      });

  if (row.by_skull) {
    const Step play = Once(
        event, Steps{Sound(GHOST_COMES), talk, Outcome(event, {OfferSkullTalk(false)}, row.end), Sound(GHOST_GOES)} +
                   row.then);
    // With no area to press, the talk is started through `Perform`, which finds it here.
    entries_[event] = {play};
    cmn.hints.Set(event, {.use_place = "int_button_skull",
                          .room = Name(),
                          .zz = "int_button_skull",
                          .zz_gate = "obj_int_inventory_skull"});
    return play;
  }

  const std::vector<std::string> also(row.also.begin(), row.also.end());
  // The objects in `also` are not deleted with the area; they only stop taking input, and the
  // row's `end` decides what else becomes of them.
  const Step deaf = [this, also] {
    for (const std::string& name : also) scene[name].SetInput(false);
  };
  const Step play = Once(event, Steps{talk, Outcome(event, {}, Steps{Delete(area), deaf} + row.end)} + row.then);
  OnPress(area, {play});
  // What lies on the one to speak with, such as a speech bubble, answers as the area does, with its hover.
  const host::Object speaker = scene[area];
  std::vector<std::string> parts = speaker.Children();
  parts.insert(parts.end(), also.begin(), also.end());
  for (const std::string& part : parts) {
    // A part with its own hover keeps it; the others borrow the handlers that the area has by now.
    // The press below is bound either way.
    if (!scene[part].Handler(host::Event::Enter)) {
      scene[part].OnHover(speaker.Handler(host::Event::Enter), speaker.Handler(host::Event::Leave));
    }
    OnPress(part, {play});
  }
  cmn.hints.Set(event, {.use_place = area + "_focus", .room = Name()});
  return play;
}

void Room::PlayAs(NameView name, const PlayAsRow& row) {
  const std::string event = "see_" + std::string(name);
  const Steps change_agent{BecomeAgent(row.agent), OfferAgentSwitch(false)};
  const Step finish = Outcome(event, change_agent, row.end);
  // What was said before the switch is about the agent who hands over: it goes as the other takes over.
  const Step swap = Locked(Steps{Unsay(), Sound(CHANGE_OF_AGENT)} + row.action);
  // The portrait opens first, then `announce` starts; only the portrait's callback ends the step,
  // however long `announce` takes.
  const Step card = Step::Holding([announce = row.announce](Hub& cmn, host::Callback go_on) {
    cmn.interface.DialogPortraitShow(std::move(go_on));
    announce.Run(cmn);
  });

  // With `done_with_card` the agent changes before the action, and the event is finished after the
  // card. Otherwise the change comes with `finish`, after the action and before the card opens.
  const Steps steps = row.done_with_card ? change_agent + Steps{swap, card, finish} : Steps{swap, finish, card};
  entries_[event] = {Once(event, steps + row.then)};
  // Agents count from 1: agent 2 reads index 1 and gives "obj_portrait_james". `at` throws for a
  // number outside 1 to 3, which includes the row's default of 0.
  cmn.hints.Set(event, {.use_place = std::string("obj_portrait_") + AGENT_KEYS.at(row.agent - 1),
                        .room = Name(),
                        .zz = "int_portrait",
                        .zz_gate = "obj_int_button_portrait"});
}

void Room::Intro(NameView name, const FilmRow& row) {
  FilmRow film = row;
  // The room came into view in black, which no card shows: it is kept as it shows itself now.
  film.then = Steps{Whiten(Name()), ShowHud(true), [this] { cmn.profile.KeepSmallFrame(); }} + row.then;
  // Once the film counts as seen, none of this runs, so a later opening neither blackens the room
  // nor hides the display. Both happen before the short wait, ahead of the film.
  here.OnPreOpen(
      {Unless("see_" + std::string(name), ShowHud(false), Blacken(Name()), Wait(INTRO_DELAY), Film(name, film))});
}

void Room::FirstVisit(const Steps& steps, const Steps& lasting) {
  // Only kept here, for `Open` to put inside its `Once`; a second call replaces these steps.
  first_visit_ = steps;
  for (const char* step : {"", "_loc"}) On("opn_" + here.stem + step, lasting, INSTANT);
}

void Room::Ambient(Names objects) { ambient_.insert(ambient_.end(), objects.begin(), objects.end()); }

void Room::Ambience(Names loops, double fade) {
  ambience_.assign(loops.begin(), loops.end());
  ambience_fade_ = fade;
}

Step Room::AmbienceOnceDone(NameView event, Names loops) {
  later_ambience_event_ = event;
  later_ambience_.assign(loops.begin(), loops.end());
  // Loops and fade are read when the step runs, so an `Ambience` call later in the script still
  // sets the fade.
  return [this] { cmn.audio.EnvPlay(later_ambience_, ambience_fade_); };
}

// One function, `draw`, picks a clip, sets the timer that calls it again, and plays the clip. The
// opening and the returned step both start it; closing stops only the timer.
Step Room::RandomAmbience(const RandomAmbienceRow& row) {
  const Condition drawing = row.until.empty() ? Condition() : !Done(row.until);
  random_ambience_ = drawing;
  const std::string timer = "tmr_" + here.stem + "_randenv";
  const std::string clip = cmn.level.Name() + "/env/aud_" + here.stem + "_env_";
  // The opening step and the returned step own the function; it and its timer hold it weakly. If
  // it owned itself, the cycle would never be freed.
  const auto draw = std::make_shared<std::function<void()>>();
  *draw = [this, timer, clip, draw = std::weak_ptr(draw), clips = row.clips, period = row.period,
           lightning = std::string(row.lightning), drawing] {
    // Checked at every draw: once the event is done, the next tick neither plays a clip nor sets
    // the timer again.
    if (!drawing.Holds(cmn)) return;
    // Draws an index, not a clip number: with clips {1, 2, 2} it runs from 0 to 2, and two of the
    // three lead to clip 2.
    const int number = clips.at(cmn.engine.random.Between(0, static_cast<int>(clips.size()) - 1));
    host::Object tick = scene[timer];
    if (!tick.Exists()) tick = cmn.scene.Create(host::Kind::Timer, timer, Name());
    tick.StartTimer(period, [draw] {
      if (const auto again = draw.lock()) (*again)();
    });
    // The flash plays once and ends dark: only setting its frame would leave a finished one lit on its first frame.
    if (const host::Object flash = scene[lightning]; !lightning.empty() && !flash.Sequence().empty()) {
      flash.Play(flash.Sequence());
    }
    cmn.audio.EnvPlay({clip + std::to_string(number)});
  };
  const Step stop_drawing = [this, timer] { scene[timer].StopPlaying(); };
  here.OnPreOpen({[draw] { (*draw)(); }});
  if (row.stops_at_close) {
    here.OnClose({stop_drawing});
  } else {
    here.OnPreClose({stop_drawing});
  }
  // Needs at least one clip, as the largest element is read without a check.
  const int last = *std::ranges::max_element(row.clips);
  return [this, clip, last, draw, drawing] {
    if (!drawing.Holds(cmn)) return;
    // Goes by number, not by the list: clips {2, 5} stop 1 to 5, whether listed or not.
    for (int number = 1; number <= last; ++number) cmn.audio.StopAudio(Channel::Env, clip + std::to_string(number));
    (*draw)();
  };
}

// The press only hands the find to the rules; the deletion hangs on the event, as it does in
// `Collectible`.
void Room::Morph(int number) {
  const std::string event = "get_collect_morph_item_" + std::to_string(number);
  OnPress("spr_" + here.stem + "_collect_morph_item", {[this, event] { cmn.morphs.GetMorphItem(event); }});
  On(event, {Delete("obj_" + here.stem + "_morph")});
}

void Room::Collectible(int number) {
  OnPress("spr_" + here.stem + "_collect_item", {[this, number] { cmn.collectibles.GetCollectItem(number); }});
  On("get_collect_item_" + std::to_string(number), {Delete("obj_" + here.stem + "_collect")});
}

void Room::PuzzlePiece(int number, const View& view, const Steps& scene_steps) {
  const std::string event = "get_collect2_item_" + std::to_string(number);
  const std::string piece = "spr_" + view.stem + "_" + GetObjectName(event);
  // The find is counted at once, but the event's handlers, which delete the piece, wait for the
  // effect's callback, since the effect still works on the piece.
  const Step take = [this, event, piece] {
    cmn.effects.PlayEffectHO(piece, [this, event] { cmn.events.CallEventHandler(event); });
    cmn.collectibles.GetCollect2Done(event);
  };
  OnPress(piece, Steps{take} + LeaveEmptied(event));
  On(event, Steps{Delete(piece)} + scene_steps + Steps{ShutEmptied(event)});
}

void Room::UpdateGameMode() {
  std::vector<std::string> parents;
  // A view without gates stands for the room itself; any other is represented by its innermost
  // close-up, the last gate.
  for (const View& view : views()) parents.push_back(view.gates.empty() ? Name() : view.gates.back().close_up);
  UpdateSparkles(cmn, Name(), parents);
}

void Room::UpdatePerformanceMode() {
  // Only mode 1 stills them; every other value sets them active again.
  for (const std::string& object : ambient_) scene[object].SetActive(cmn.engine.settings.performance_mode != 1);
}

}  // namespace casebook
