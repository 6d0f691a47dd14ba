/*
 * Runs a search whose finds clear shadows from boxes. Boxes gives each box a draggable part, a
 * slot and a placing task. A find reaches AfterFind, which fades the task's shadow and, once the
 * box is full, moves its cover and frees its part. Dropping the part unmarks its placing, and when
 * no placing is left marked, FindWhole finds the final task. Restore redraws cleared shadows and
 * covers from the record.
 */
#include "game/kit/boxes_scene.h"

#include <algorithm>

#include "game/rules/items.h"

namespace casebook {
namespace {

using host::Curve;
using host::Property;

// From the find.
constexpr double TRAIL_FADES_AT = 0.8;
constexpr double TRAIL_ARRIVES_AT = 0.9;
constexpr double SHADOW_GONE_AT = 1.1;
constexpr double COVER_GONE_AT = 1.5;

constexpr double COVER_AWAY_Y = 129;
constexpr double DRAGGED_DEPTH = 1000;
constexpr double PLACING_TIME = 0.3;

constexpr auto PANEL_BODY = "int_taskpanel_impl";

}  // namespace

void BoxesScene::Boxes(const BoxesRow& row) {
  const std::string part(row.part);
  whole_ = part + "_win";
  const Step find_whole = [this] { FindWhole(); };
  // The tool unmarks its placing before its action runs, so the last part already counts here. The
  // second test keeps the opening from playing again once the whole is found.
  const Condition last_part([this](Hub&) { return IsAssembled() && !IsFound(whole_); });
  if (row.opening.Empty()) {
    open_whole_ = find_whole;
  } else if (row.opening_holds_lock) {
    open_whole_ = If(last_part, row.opening + Steps{find_whole});
  } else {
    open_whole_ = If(last_part, {Meanwhile(row.opening + Steps{find_whole})});
  }
  HoHints placings;
  for (const auto& tasks : row.boxes) {
    // Numbers start at 1: for the part "lamp", the second box gets the slot name "use_lamp_2" but
    // the placing "lamp2", without the second underscore.
    const std::string n = std::to_string(panel_boxes_.size() + 1);
    const PanelBox box{.tasks = tasks,
                       .cover = Spr("shadowbox" + n),
                       .part = Spr(part + "_panel_" + n),
                       .slot = Obj("use_" + part + "_" + n),
                       .placed = Spr(part + "_" + n),
                       .placing = part + n};
    panel_boxes_.push_back(box);
    placings.push_back({box.slot, box.part});
    // The tool's steps take open_whole_ as it stands now, so it has to be set before this loop.
    AddPart(box, std::string(row.sound_folder) + "/aud_use_" + box.placing + "_ho");
    OnPress(box.slot, {Say(Part("bbt", "use_" + part))});
  }

  Task(whole_, {.marked = true, .lead = placings});
  // Only a task that has a line can be unmarked.
  for (const PanelBox& box : panel_boxes_) Line({.name = box.placing, .count = 0, .hint = {{box.slot, box.part}}});

  OwnPanel("obj_int_taskpanel_" + frame().Key(), PANEL_BODY);
  OnRestore({[this] { Restore(); }});
  // Catches a whole that was assembled but not yet found when the player left, as during the
  // opening.
  OnOpen({[this] { FindWhole(); }});
}

// On a later visit MarkedStep runs the end steps without the action, so a placed part appears
// without its fade.
void BoxesScene::AddPart(const PanelBox& box, NameView sound) {
  const Step offer_whole = [this] {
    if (IsAssembled()) Offer(Spr(whole_));
  };
  Tool(box.placing, {.object = box.part,
                     .place = box.slot,
                     .depth = DRAGGED_DEPTH,
                     .reveals = box.placing,
                     .use = {.begin = {Delete(box.part)},
                             .sound = sound,
                             .action = {open_whole_, Show(box.placed), Fade(box.placed, 0, 1, PLACING_TIME)},
                             .end = {If(!Found(whole_), {Show(box.placed), Opaque(box.placed), offer_whole})}}});
}

void BoxesScene::AfterFind(const std::string& task) {
  const auto box = std::ranges::find_if(
      panel_boxes_, [&task](const PanelBox& each) { return std::ranges::count(each.tasks, task) > 0; });
  if (box == panel_boxes_.end()) return;
  SendTrail(task);

  cmn.items.Lock(true);
  // A container that shuts lifts the lock sooner. Lifting it again would end whatever the player has begun by then.
  host::Callback unlock;
  if (!IsOpenContainerEmptied()) unlock = [this] { cmn.items.Lock(false); };
  // One animation carries the unlock: the shadow's, which ends at 1.1, or for a full box the
  // cover's, which ends at 1.5.
  const bool full = IsFull(*box);
  scene[Shadow(task)].Animate(
      Property::Alpha,
      {{0, Curve::EaseIn, 1}, {TRAIL_ARRIVES_AT, Curve::EaseIn, 1}, {SHADOW_GONE_AT, Curve::EaseIn, 0}},
      full ? host::Callback() : unlock);
  if (!full) return;

  const host::Object cover = scene[box->cover];
  const double y = cover.Position().y;
  // The second key repeats y to hold the cover still until 1.1, when the shadow is gone; without
  // it the slide would start at once.
  cover.Animate(Property::Y,
                {{0, Curve::EaseInOut, y},
                 {SHADOW_GONE_AT, Curve::EaseInOut, y},
                 {COVER_GONE_AT, Curve::EaseInOut, COVER_AWAY_Y}},
                unlock);
  // If a container is open, Offer holds back what lies outside it until it shuts.
  FreePart(*box);
}

void BoxesScene::SendTrail(const std::string& task) {
  const host::Object trail = scene.Create(host::Kind::Particles, Part("pfx", task), PANEL_BODY);
  trail.SetRes("assets/levels/common/fx/ho_shape_effect")
      .SetInput(false)
      .Animate(host::Pair::Position, {{0, Curve::EaseInOut, scene[Spr(task)].PositionIn(PANEL_BODY)},
                                      {TRAIL_ARRIVES_AT, Curve::EaseInOut, scene[Shadow(task)].PositionIn(PANEL_BODY)}})
      .Animate(Property::Alpha,
               {{0, Curve::Linear, 1}, {TRAIL_FADES_AT, Curve::Linear, 1}, {TRAIL_ARRIVES_AT, Curve::Linear, 0}},
               [trail] { trail.Delete(); });
}

void BoxesScene::FreePart(const PanelBox& box) {
  scene[box.part].SetDraggable(true);
  Offer(box.part);
  Offer(box.slot);
}

// It counts as found as soon as it is whole.
void BoxesScene::FindWhole() {
  // Several paths lead here, so these tests make a repeated call harmless.
  if (!IsAssembled() || IsFound(whole_)) return;
  Run({Unmark(whole_)});
  Find(Spr(whole_), whole_);
}

void BoxesScene::Restore() {
  // A part already in its slot is freed here too; the begin steps run by Enter then delete it and
  // the slot.
  for (const PanelBox& box : panel_boxes_) {
    for (const std::string& task : box.tasks) {
      if (IsFound(task)) Run({Transparent(Shadow(task)), Hide(Shadow(task))});
    }
    if (!IsFull(box)) continue;
    Run({Transparent(box.cover), Hide(box.cover)});
    FreePart(box);
  }
}

// A task of three objects counts only after its third find, so a box can stay covered though all
// its tasks have been touched.
bool BoxesScene::IsFull(const PanelBox& box) const {
  return std::ranges::all_of(box.tasks, [this](const std::string& task) { return IsFound(task); });
}

bool BoxesScene::IsAssembled() const {
  return std::ranges::all_of(panel_boxes_, [this](const PanelBox& box) { return IsUnmarked(box.placing); });
}

}  // namespace casebook
