#include "game/kit/ho_scene.h"

#include <algorithm>
#include <memory>

#include "game/hud/mod_interface.h"
#include "game/kit/carried.h"
#include "game/rules/cursors.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/items.h"
#include "game/rules/narration.h"

namespace casebook {
void HoScene::Task(NameView task, const TaskRow& row) {
  const std::string key(task);
  std::vector<std::string>& objects = objects_[key];
  objects.assign(row.objects.begin(), row.objects.end());
  if (objects.empty()) objects.push_back(Spr(key));

  HoHints hint = row.lead;
  for (const std::string& object : objects) {
    hint.push_back({object});
    scene[object].OnPress([this, object, key, then = row.then] { Press(object, key, then); });
    ShowTakeHand(object);
  }
  Line({key, static_cast<int>(objects.size()), row.marked, std::move(hint)});
}

// As in every search, a find that a press would take now shows the take hand, and the pointer stays plain over the
// rest: what is found, what waits for its turn and what lies inside an item before its search begins. A find whose
// scene data gives it a hover of its own keeps that.
void HoScene::ShowTakeHand(const std::string& object) {
  const host::Object thing = scene[object];
  if (thing.Handler(host::Event::Enter)) return;
  thing.OnHover([this, object] { cmn.cursors.SetCursor(IsTakeable(object) ? CURSOR_GET : CURSOR_DEFAULT); },
                [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); });
}

bool HoScene::IsTakeable(const std::string& object) const {
  return Record().start && !IsObjectFound(object) && scene[object].Input();
}

void HoScene::Line(HoTask line) {
  if (line.marked) marked_.push_back(line.name);
  for (const auto& objects : line.hint) guarded_.insert(guarded_.end(), objects.begin(), objects.end());
  lines_.push_back(std::move(line));
}

void HoScene::OnceFound(NameView object, const Steps& steps) { once_found_[std::string(object)] = steps; }

Step HoScene::MarkedStep(NameView task, const MarkedStepRow& row) {
  marked_.emplace_back(task);
  OnEnter({If(Unmarked(task), row.begin + row.end)});
  const Step play = Locked(row.begin + Steps{Unmark(task), Sound(row.sound)} + row.action);
  return Meanwhile(Steps{play, [this] { LockIfWon(); }} + row.end);
}

void HoScene::Tool(NameView name, const ToolRow& row) {
  const host::Object tool = scene[row.object.empty() ? Spr(name) : std::string(row.object)];
  const std::string place = row.place.empty() ? Obj("use_" + std::string(name)) : std::string(row.place);
  const std::string shadow = tool.Name() + "_shadow";
  const std::string top = Obj("overall");
  guarded_.insert(guarded_.end(), {tool.Name(), place});
  cmn.cursors.Wants(place);

  const auto hand = std::make_shared<Carried>(cmn, tool);
  const Steps lift{Sound("aud_take_inventory"), Depth(tool.Name(), row.depth), [hand] { hand->TakeUp(); },
                   If(Exists(top), {Attach(tool.Name(), top)}), If(Exists(shadow), {Transparent(shadow)})};
  const Steps put_down{Depth(tool.Name(), tool.Depth()), If(Exists(top), {Attach(tool.Name(), tool.Parent())}),
                       If(Exists(shadow), {Opaque(shadow)})};
  MarkedStepRow use = row.use;
  use.begin = Steps{Delete(place)} + use.begin;

  tool.On(host::Event::DragStart, lift.Bound(cmn));
  tool.On(host::Event::Drop, [this, tool, hand, place, put_down, apply = MarkedStep(row.reveals, use)] {
    const bool hit = tool.DroppedOn(place);
    const bool moved = hand->PutDown();
    Run(put_down);
    // A line about a wrong place is stale once the tool is put on its own.
    if (hit) return Run({Unsay(), apply});
    // Put down on the hint button, it is the hint that the player asks for.
    if (cmn.interface.ButtonHintTakesDrop()) return;
    if (moved) cmn.narration.WrongApply();
  });
}

void HoScene::OnPress(NameView object, const Steps& steps) {
  scene[guarded_.emplace_back(object)].OnPress(steps.Bound(cmn));
}

void HoScene::OwnPanel(NameView group, NameView under, bool hides_lines) {
  const std::string name(group);
  panel_ = {name, std::string(under), scene[name].Parent(), hides_lines};
}

void HoScene::Find(const std::string& object, const std::string& task, FindEffect effect) {
  cmn.ho.HoTaskFind(object, task, {frame_.Place(), effect.no_animation, effect.no_sound});
  if (const auto steps = once_found_.find(object); steps != once_found_.end()) Run(steps->second);
}

void HoScene::Offer(const std::string& object) {
  if (IsObjectFound(object)) return;
  if (IsShutOut(object)) return frozen_.push_back(object);
  scene[object].SetInput(true);
}

Step HoScene::Uncover(const std::string& object) {
  return Meanwhile({Opaque(object), Show(object), [this, object] { Offer(object); }});
}

Step HoScene::Unmark(NameView task) {
  return [this, key = std::string(task)] { cmn.ho.UnmarkTask(frame_.Key(), key); };
}

bool HoScene::IsFound(const std::string& task) const {
  const auto line = std::ranges::find(lines_, task, &HoTask::name);
  const int needed = line == lines_.end() ? 1 : std::max(line->count, 1);
  return std::ranges::count(Record().found, task, &FoundObject::task) >= needed;
}

bool HoScene::IsUnmarked(const std::string& task) const { return cmn.ho.IsUnmarkedTask(frame_.Key(), task); }

bool HoScene::IsWaiting(const std::string& task) const { return Record().unmark.contains(task) && !IsUnmarked(task); }

Condition HoScene::Found(NameView task) const {
  return Condition([this, key = std::string(task)](Hub&) { return IsFound(key); });
}

Condition HoScene::Unmarked(NameView task) const {
  return Condition([this, key = std::string(task)](Hub&) { return IsUnmarked(key); });
}

void HoScene::Press(const std::string& object, const std::string& task, const Steps& then) {
  // The things inside an item lie there before its search begins.
  if (!Record().start || IsObjectFound(object)) return;
  Find(object, task);
  Run(then);
  AfterFind(task);
  ShutEmptiedContainer();
}

bool HoScene::IsObjectFound(const std::string& object) const {
  return std::ranges::count(Record().found, object, &FoundObject::object) > 0;
}

void HoScene::RunEach(const std::vector<Steps>& hooks) {
  for (const Steps& steps : hooks) Run(steps);
}

// The lock is a switch, so whatever ends after the last find would let the player leave before the reward shows.
void HoScene::LockIfWon() {
  if (std::ranges::all_of(lines_, [this](const HoTask& line) { return line.count == 0 || IsFound(line.name); })) {
    cmn.items.Lock(true);
  }
}

}  // namespace casebook
