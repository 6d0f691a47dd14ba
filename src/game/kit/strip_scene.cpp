#include "game/kit/strip_scene.h"

namespace casebook {
namespace {

using host::Curve;
using host::Property;

constexpr double HOLD_TIME = 0.4;
constexpr double GONE_TIME = 0.6;
constexpr double SLIDE_TIME = 0.4;

}  // namespace

void StripScene::Strip(const StripLayout& layout) {
  layout_ = layout;
  OwnPanel(Obj("taskpanel"), "spr_int_taskpanel");
  OnEnter({[this] { Arrange(); }});
}

void StripScene::AfterFind(const std::string& task) {
  scene[Picture(task)].Animate(Property::Alpha, {{0, {}, 1}, {HOLD_TIME, {}, 1}, {GONE_TIME, {}, 0}},
                               [this, task] { CloseGap(task); });
}

// An icon already resting in its slot, or on its way there, is left alone: finds close together slide it once.
void StripScene::CloseGap(const std::string& found_task) {
  scene[Picture(found_task)].Delete();
  heading_.erase(found_task);
  for (int slot = 0; const std::string& task : TasksLeft()) {
    const int target = slot++;
    const auto known = heading_.find(task);
    if (known != heading_.end() && known->second == target) continue;
    heading_[task] = target;
    const bool live = target < layout_.live_slots;
    scene[Picture(task)].AnimateTo(Property::X, SlotX(target), SLIDE_TIME, Curve::EaseInOut, [this, task, live] {
      if (live) GoLive(task);
    });
  }
}

std::vector<std::string> StripScene::TasksLeft() const {
  std::vector<std::string> left;
  for (const HoTask& line : lines()) {
    if (line.count > 0 && !IsFound(line.name)) left.push_back(line.name);
  }
  return left;
}

// The player may have left in the middle of a fade or a slide.
void StripScene::Arrange() {
  for (const FoundObject& found : Record().found) scene[Picture(found.task)].Delete();
  heading_.clear();
  for (int slot = 0; const std::string& task : TasksLeft()) {
    heading_[task] = slot;
    scene[Picture(task)].StopAnimation(Property::X).SetX(SlotX(slot));
    scene[Spr(task)].SetInput(false);
    if (slot++ < layout_.live_slots) GoLive(task);
  }
}

}  // namespace casebook
