#include "game/kit/mini_scene.h"

#include <algorithm>
#include <map>

#include "game/framework/event_queue.h"
#include "game/framework/progress_record.h"
#include "game/hud/mod_interface.h"
#include "game/kit/level_inventory.h"
#include "game/kit/scene_steps.h"
#include "game/kit/story_steps.h"
#include "game/rules/cursors.h"
#include "game/rules/gates.h"
#include "game/rules/hover_glow.h"
#include "game/rules/items.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "host/engine.h"
#include "host/texts.h"

namespace casebook {
namespace {

constexpr double PANEL_SLIDE_TIME = 0.6;

}  // namespace

struct MiniScene::State {
  int cur_task = 1;                                        // From 1; past the last once all is found.
  std::map<std::string, std::vector<std::string>> states;  // By task, what has been found.

  template <class A>
  void Fields(A& a) {
    a("cur_task", cur_task);
    a("states", states);
  }
};

MiniScene::MiniScene(Hub& hub, View& view, MiniSceneRow row)
    : Service(hub),
      stem_(view.stem),
      event_(row.win_event.empty() ? "win_" + view.stem : row.win_event),
      row_(std::move(row)) {
  if (row_.prefix.empty()) row_.prefix = "spr_" + stem_ + "_ho_";
  const Condition running = row_.enabled && !Done(event_);
  view.OnPreOpen({If(running, {[this] { Prepare(); }})});
  view.OnOpen({If(running, {[this] { SlidePanel(true); }})});
  view.OnPreClose({If(running, {[this] { SlidePanel(false); }})});

  const std::string layer = "obj_" + stem_ + "_ho";
  const Steps clear_away{Transparent(layer, layer + "_items"), Conceal(layer, layer + "_items")};
  cmn.events.AddSubscriber(event_, Steps{If(Done(event_), clear_away + row_.end)}.Bound(cmn), view.place);
}

void MiniScene::Prepare() {
  for (const MiniSceneRow::Task& task : row_.tasks) {
    for (int number = 1; number <= task.count; ++number) {
      const std::string thing = Thing(task, number);
      scene[thing].OnPress([this, &task, thing] { Find(task, thing); });
    }
  }
  Update();
}

void MiniScene::SlidePanel(bool in) {
  scene["spr_" + stem_ + "_panel"].Animate(
      host::Property::X, {{0, host::Curve::EaseOut, in ? row_.panel_out : row_.panel_in},
                          {PANEL_SLIDE_TIME, host::Curve::EaseOut, in ? row_.panel_in : row_.panel_out}});
}

MiniScene::State& MiniScene::GetState() const { return cmn.progress.Record(event_).State<State>(); }

std::string MiniScene::Thing(const MiniSceneRow::Task& task, int number) const {
  return row_.prefix + task.key + "_" + std::to_string(number);
}

void MiniScene::Find(const MiniSceneRow::Task& task, const std::string& thing) {
  State& state = GetState();
  if (&task - row_.tasks.data() != state.cur_task - 1 || !row_.first_ready.Holds(cmn)) return;

  cmn.interface.BBTHide();  // A line about the search so far is stale once the next thing is found.
  cmn.effects.PlayEffectHO(thing, [this] {
    cmn.items.Lock(false);
    Update();
  });
  cmn.items.Lock(true);
  std::vector<std::string>& found = state.states[task.key];
  found.push_back(thing);
  // The card counts the find while it fades, and only then turns to the next thing.
  scene["txt_" + stem_ + "_panel_ho_count"].SetText(std::to_string(found.size()) + "/" + std::to_string(task.count));
  if (std::ssize(found) >= task.count) ++state.cur_task;
}

void MiniScene::Update() {
  State& state = GetState();
  state.cur_task = std::max(state.cur_task, 1);

  const bool ready = row_.first_ready.Holds(cmn);
  if (HintEntry* hint = cmn.hints.Find(row_.reward); hint && !row_.waiting_hint.empty()) {
    hint->type = ready ? HintType::Get : HintType::Click;
    hint->use_place = ready ? "" : row_.waiting_hint;
    hint->use_place2 = ready ? "" : row_.waiting_hint2;
  }
  // The pointer stays plain over all that the search lays out, but for the things that a press would take now.
  const std::string layer = "obj_" + stem_ + "_ho";
  QuietPointerOver(layer);
  QuietPointerOver(layer + "_items");
  for (int index = 0; const MiniSceneRow::Task& task : row_.tasks) {
    const bool waiting = index == 0 && !ready;
    const bool wanted = ++index == state.cur_task;
    const std::vector<std::string>& found = state.states[task.key];
    // Backwards, so that the hint ends up on the first one that is left.
    for (int number = task.count; number >= 1; --number) {
      const host::Object thing = scene[Thing(task, number)];
      const bool left = std::ranges::find(found, thing.Name()) == found.end() && !waiting;
      thing.SetAlpha(left).SetVisible(left).SetInput(left).OnHover({}, {});
      if (!wanted || !left) continue;
      // Set directly, as a puzzle's pieces are: the hand shows in every game mode and for every detective.
      BindCursor(cmn, thing.Name(), CURSOR_HAND);
      cmn.hints.Find(row_.reward)->get_obj = thing.Name();
    }
    if (!wanted) continue;
    scene["spr_" + stem_ + "_panel_picture"].SetRes(row_.icon_prefix + task.key + row_.icon_suffix);
    scene["txt_" + stem_ + "_panel_ho_count"].SetText(std::to_string(found.size()) + "/" + std::to_string(task.count));
  }
  if (state.cur_task > std::ssize(row_.tasks) && !cmn.progress.IsEventDone(event_)) Win();
}

// What only answers a press there shows the plain pointer while the search is on, as the things not yet wanted do; once
// the search is won, its layers are cleared away with all that they hold. What lies there to be taken keeps its hand.
void MiniScene::QuietPointerOver(const std::string& group) {
  const host::Object holder = scene[group];
  if (!holder.Exists()) return;
  for (const std::string& child : holder.Children()) {
    const host::Object thing = scene[child];
    if (cmn.cursors.ShowsAnswerOver(child)) thing.OnHover({}, {});
    QuietPointerOver(child);
  }
}

void MiniScene::Win() {
  SlidePanel(false);
  // The reward counts as taken from here on: a game that is closed on the dialog has it in the bar at the next load.
  cmn.progress.SetEventDone(row_.reward);
  const Steps hand_over{[this] { cmn.items.GetItem(); }, Raise(row_.reward), [this] { cmn.interface.DialogHoHide(); }};
  // The card names what it gives by the item's own name in the bar; a piece, by the name of the item that it is a
  // piece of, since a piece has no name of its own.
  const LevelInventory* inventory = LevelInventory::Find(cmn);
  const std::string whole = inventory ? inventory->ItemOfPiece(row_.reward) : std::string();
  const std::string item = whole.empty() ? "inv_" + row_.reward.substr(row_.reward.find('_') + 1) : whole;
  const std::string name = cmn.gates.NameId(item);
  cmn.interface.DialogHoShowReward("spr_" + stem_ + "_win", hand_over.Bound(cmn),
                                   cmn.engine.texts.Has(name) ? name : std::string());
  cmn.items.Lock(true);  // Until the dialog has grown.
  Steps{Sound("aud_win_miniho"), MarkDone(event_), Raise(event_)}.Run(cmn);
}

}  // namespace casebook
