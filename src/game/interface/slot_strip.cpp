/*
 * Keeps a row of items, shows a window of neighbouring slots from it, and builds and moves the
 * scene groups that carry them. A slot's index minus the window's start gives its position,
 * clamped to one step beyond either end of the window. Append, Remove, Scroll and Reveal change
 * the list or the window's start, while the arrows and the slots already built stay as they are
 * until MoveObjects runs. Init has to come first, as it sets the layout and the window's size.
 */
#include "game/interface/slot_strip.h"

#include <algorithm>
#include <utility>

#include "game/framework/names.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

using host::Curve;
using host::Kind;
using host::Pair;
using host::Property;

constexpr int DRAWN_SLOTS = 7;
constexpr double HOLDER_DEPTH = 13;
constexpr auto ITEM_BACK = "assets/interface/resources/inventory/item_back";

}  // namespace

SlotStrip::SlotStrip(Hub& hub, std::string widget) : Service(hub), widget_(std::move(widget)) {}

void SlotStrip::Init(const SlotLayout& layout) {
  layout_ = layout;
  // At least one slot: Reveal clamps between index - size + 1 and index, and a size of 0 would put
  // the lower bound above the upper, which std::clamp does not allow.
  window_size_ = std::max(1, cmn.engine.platform.ConfigInteger("inventory.slots", DRAWN_SLOTS));
}

std::vector<std::string> SlotStrip::Items() const {
  std::vector<std::string> items;
  items.reserve(slots_.size());
  for (const Slot& slot : slots_) items.push_back(slot.item);
  return items;
}

std::optional<Side> SlotStrip::HiddenTowards(const std::string& item) const {
  const auto index = IndexOf(item);
  if (!index || IsInWindow(PositionOf(*index))) return std::nullopt;
  return *index < window_start_ ? Side::Left : Side::Right;
}

host::Object SlotStrip::Arrow(Side side) const {
  return scene["obj_" + widget_ + (side == Side::Left ? "_btn_left" : "_btn_right")];
}

void SlotStrip::Fill(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    // Count() is read before the slot goes in, so it is the new slot's own index. With a window of
    // 7 starting at 0, the tenth item has index 9, gets position 7 and is built out of sight.
    slots_.push_back({item, PositionOf(Count())});
    BuildSlot(Count() - 1);
  }
  UpdateArrows();
}

void SlotStrip::ItemCreate(const std::string& item) const {
  // The parent is the sub-hub, so BuildSlot must have run for this item. The backdrop stays in the
  // slot when the holder is carried off.
  scene.Create(Kind::Picture, Part("spr", item).Name() + "_back", SubHub(item).Name())
      .SetRes(ITEM_BACK)
      .SetInput(false)
      .SetAdditive(true);
}

void SlotStrip::Append(const std::string& item, bool build) {
  slots_.push_back({item});
  // The window has to move before the position is worked out. With 8 items in a window of 7, a
  // ninth moves the start to 2 and gets position 8 - 2 = 6, the last one shown.
  Reveal(item);
  slots_.back().position = PositionOf(Count() - 1);
  if (build) BuildSlot(Count() - 1);
}

void SlotStrip::BuildWaiting() {
  for (int index = 0; index < Count(); ++index) {
    if (!slots_[index].built) BuildSlot(index);
  }
}

void SlotStrip::Remove(const std::string& item) {
  const auto index = IndexOf(item);
  if (!index) return;
  // The window stays full: a slot from its left takes the place of the one that goes.
  if (window_start_ > 0 && *index < window_start_ + window_size_) --window_start_;
  if (slots_[*index].built) {
    // The item comes out of its holder first, so that deleting the holder and the hub does not
    // take it along.
    scene[item].Detach();
    Holder(item).Delete();  // It is not under the hub while it is carried.
    Part("hub", item).Delete();
  } else {
    TakeIn(item).Detach();
  }
  slots_.erase(slots_.begin() + *index);
}

bool SlotStrip::Scroll(Side side) {
  if (!CanScroll(side)) return false;
  window_start_ += side == Side::Left ? -1 : 1;
  return true;
}

bool SlotStrip::Reveal(const std::string& item) {
  const auto index = IndexOf(item);
  if (!index) return false;
  // Moves the window by the least that brings the item in. With a window of 7 starting at 0, index
  // 9 gives clamp(0, 3, 9) = 3, while index 2 gives clamp(0, -4, 2) = 0 and nothing moves.
  const int start = std::clamp(window_start_, *index - window_size_ + 1, *index);
  return std::exchange(window_start_, start) != start;
}

void SlotStrip::MoveObjects(const host::Callback& on_slot_moved) {
  UpdateArrows();
  for (int index = 0; index < Count(); ++index) {
    Slot& slot = slots_[index];
    // Read before the position is overwritten: comparing the old place with the new one tells
    // which slots enter or leave the window and so need the zoom and fade.
    const bool was_shown = IsInWindow(slot.position);
    slot.position = PositionOf(index);
    const host::Object hub = Part("hub", slot.item);
    // The callback goes to the move of each slot, not to the row as a whole.
    hub.AnimateTo(Property::X, layout_.item_position_offset * slot.position, ITEM_MOVE_ANIM_TIME, Curve::EaseInOut,
                  on_slot_moved);

    const bool shown = IsInWindow(slot.position);
    if (shown == was_shown) continue;
    const double look = shown ? 1 : 0;
    const Curve curve = shown ? Curve::EaseIn : Curve::EaseOut;
    hub.AnimateTo(Pair::Scale, {look, look}, ITEM_MOVE_ANIM_TIME, curve)
        .AnimateTo(Property::Alpha, look, ITEM_MOVE_ANIM_TIME, curve);
  }
}

host::Object SlotStrip::Part(const std::string& prefix, const std::string& item) const {
  return scene[prefix + "_" + widget_ + "_" + GetObjectName(item)];
}

std::optional<int> SlotStrip::IndexOf(const std::string& item) const {
  const auto slot = std::ranges::find(slots_, item, &Slot::item);
  if (slot == slots_.end()) return std::nullopt;
  return static_cast<int>(slot - slots_.begin());
}

// The slots beyond the window all wait one step outside it.
int SlotStrip::PositionOf(int index) const { return std::clamp(index - window_start_, -1, window_size_); }

bool SlotStrip::CanScroll(Side side) const {
  // With 10 items and a window of 7, the start can run from 0 to 3.
  return side == Side::Left ? window_start_ > 0 : window_start_ + window_size_ < Count();
}

void SlotStrip::BuildSlot(int index) {
  Slot& slot = slots_[index];
  slot.built = true;
  // Uses the stored position, not a fresh one, so a slot that waited appears where Append or the
  // last MoveObjects put it.
  const double look = IsInWindow(slot.position) ? 1 : 0;
  const std::string hub = Part("hub", slot.item).Name();
  const std::string sub_hub = SubHub(slot.item).Name();
  const std::string holder = Holder(slot.item).Name();

  scene.Create(Kind::Group, hub, "obj_" + widget_)
      .SetX(layout_.item_position_offset * slot.position)
      .SetScale(look)
      .SetAlpha(look);
  scene.Create(Kind::Group, sub_hub, hub);
  scene.Create(Kind::Group, holder, sub_hub).SetDepth(HOLDER_DEPTH).SetScale(layout_.item_scale);
  TakeIn(slot.item).AttachTo(holder);
}

// What a slot does to its item, which the item keeps when it leaves.
host::Object SlotStrip::TakeIn(const std::string& item) const { return scene[item].SetInput(true).SetPosition({}); }

void SlotStrip::UpdateArrows() const {
  for (const Side side : {Side::Left, Side::Right}) {
    const bool usable = CanScroll(side);
    const host::Object arrow = Arrow(side);
    arrow.SetInput(usable);
    if (layout_.hides_arrows) arrow.SetVisible(usable);
    scene["spr_" + GetObjectName(arrow.Name()) + "_na"].SetVisible(!usable);
  }
}

}  // namespace casebook
