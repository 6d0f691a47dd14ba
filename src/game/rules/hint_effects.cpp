#include "game/rules/hint_effects.h"

#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/hud/widget.h"

namespace casebook {
namespace {

using enum host::Curve;

// The names of an effect's objects are these followed by the target's; the first two alone name the pattern.
const std::string GROUP = "obj_hint_";
const std::string ANIMATION = "anm_hint_";
const std::string TIMER = "tmr_inv_";

const std::string SCENE_RES = "assets/interface/resources/fx/hint/anm_hint";
const std::string INVENTORY_RES = "assets/interface/resources/fx/hint/anm_hint_inventory";

constexpr double FADE_TIME = 0.4;
constexpr double HOLD_TIME = 2.5;
constexpr double CLOSE_UP_HOLD_TIME = 2.3;
constexpr double INVENTORY_TIME = 2.8;
// A carried glow rests on what is to be carried, moves over slowly enough to be followed, and rests where it goes for
// as long again, so that the eye finds the end of the way and not only its start.
constexpr double PICK_UP_TIME = 1;
constexpr double CARRY_TIME = 1.2;
constexpr double PUT_DOWN_TIME = 1.8;

}  // namespace

void HintEffects::Init() { scene.Load("assets/levels/common/hint_effect"); }

bool HintEffects::IsShowing(const std::string& target) const {
  return !target.empty() && scene[GROUP + target].Exists();
}

bool HintEffects::CanShow(const std::string& target) const {
  return !target.empty() && scene[target].Exists() && !scene[GROUP + target].Exists();
}

void HintEffects::ShowInScene(const std::string& target, const std::string& parent) {
  const bool within_close_up = GetObjectPrefix(parent) == "zz" && !target.starts_with(CLOSE_BUTTON_OF);
  Glow(target, parent, within_close_up ? CLOSE_UP_HOLD_TIME : HOLD_TIME);
}

void HintEffects::ShowCarried(const std::string& from, const std::string& to, const std::string& parent) {
  const double set_out = FADE_TIME + PICK_UP_TIME;
  const double arrival = set_out + CARRY_TIME;
  Glow(from, parent, arrival + PUT_DOWN_TIME);
  cmn.engine.bus.Send(Event_Hint_Shown{to});
  const host::Vec2 start = scene[from].PositionIn(parent);
  const host::Vec2 end = scene[to].PositionIn(parent);
  scene[GROUP + from].Animate(host::Pair::Position,
                              {{0, Linear, start}, {set_out, Linear, start}, {arrival, EaseInOut, end}});
}

void HintEffects::Glow(const std::string& target, const std::string& parent, double hold) {
  cmn.engine.bus.Send(Event_Hint_Shown{target});
  target_by_parent_[parent] = target;
  Create(target, SCENE_RES)
      .AttachTo(parent)
      .SetPosition(scene[target].PositionIn(parent))
      .Animate(host::Property::Alpha,
               {{0, Linear, 0}, {FADE_TIME, Linear, 1}, {hold, Linear, 1}, {hold + FADE_TIME, Linear, 0}},
               [this, target] { End(target); });
}

void HintEffects::ShowInInventory(const std::string& item) {
  cmn.engine.bus.Send(Event_Hint_Shown{item});
  cmn.interface.InventoryOpen();
  cmn.interface.InventoryShowObject(item);
  Create(item, INVENTORY_RES)
      .AttachTo(item)
      .Animate(host::Property::Alpha, {{0, Linear, 1}, {HOLD_TIME, Linear, 1}, {INVENTORY_TIME, Linear, 0}});
  // The item may be parked, and so frozen, before its effect is over.
  scene.Create(host::Kind::Timer, TIMER + item, TOP_LAYER).StartTimer(INVENTORY_TIME, [this, item] { End(item); });
}

void HintEffects::Clear() {
  while (!targets_.empty()) End(std::string(*targets_.begin()));
}

std::string HintEffects::ShownTarget(const std::string& parent) const {
  const auto found = target_by_parent_.find(parent);
  return found == target_by_parent_.end() ? std::string() : found->second;
}

host::Object HintEffects::Create(const std::string& target, const std::string& res) {
  targets_.insert(target);
  host::Object group = scene[GROUP].Clone(target);
  scene[ANIMATION + target].SetRes(res).Play("DoAnim");
  return group;
}

void HintEffects::End(const std::string& target) {
  scene[GROUP + target].Delete();
  if (scene[TIMER + target].Exists()) scene[TIMER + target].Delete();
  std::erase_if(target_by_parent_, [&](const auto& mark) { return mark.second == target; });
  targets_.erase(target);
}

}  // namespace casebook
