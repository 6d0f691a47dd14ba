/*
 * Borrows a scene's items for a strip and hands back those that are left. Show fills the strip,
 * lets the items be dragged and slides the panel up; Hide empties the list and ends the dragging
 * at once, but the items return to their group only after the slide down. Between the two, a
 * placed item is deleted from list and strip alike, and an empty list is reported as the scene's
 * completion.
 */
#include "game/interface/int_itempanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/framework/messages.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/hud/panel_messages.h"
#include "game/rules/hover_glow.h"
#include "host/random.h"

namespace casebook {
namespace {

using host::Curve;
using host::Property;

constexpr SlotLayout SLOTS{.item_position_offset = 76, .item_scale = 0.68, .item_scale_focus = 0.75};
constexpr double MOVE_ANIM_TIME = 0.4;
constexpr double MOVE_ANIM_POS_Y_TOP = 710;
constexpr double MOVE_ANIM_POS_Y_BOT = 811;

constexpr auto BODY = "int_itempanel_impl";
constexpr auto CONTENT = "obj_int_itempanel_impl_root";

}  // namespace

ItemPanel::ItemPanel(Hub& hub) : HoPanel(hub), strip_(hub, "int_itempanel"), drag_(hub, strip_) {}

void ItemPanel::Init(double depth) {
  strip_.Init(SLOTS);
  for (const Side side : {Side::Left, Side::Right}) {
    strip_.Arrow(side).OnPress([this, side] { ArrowClick(side); });
    BindGlow(cmn, strip_.Arrow(side).Name(), {}, EASED_GLOW);
  }
  Hang(depth);
  ListenForCheatWin();
}

void ItemPanel::Show(const HoItems& items) {
  ReturnItems();  // Of a showing whose slide-out has not ended.
  items_ = items;
  // Changed only after ReturnItems, which still needs the group of the former scene.
  items_group_ = "obj_" + GetObjectName(cmn.room.GetCurrentRoom()) + "_items";
  hidden_ = false;
  scene[items_group_].AttachTo(host::ROOM_HUB);

  std::vector<std::string> names;
  names.reserve(items_.size());
  for (const HoItem& item : items_) names.push_back(item.name);
  strip_.Fill(names);
  for (const std::string& name : names) {
    strip_.ItemCreate(name);
    drag_.Adopt(name);
  }

  scene[CONTENT].SetActive(true).SetVisible(true);
  scene[BODY]
      .SetY(MOVE_ANIM_POS_Y_BOT)
      .AnimateTo(Property::Y, MOVE_ANIM_POS_Y_TOP, MOVE_ANIM_TIME, Curve::EaseInOut,
                 [this] { scene[CONTENT].SetInput(true); });
}

void ItemPanel::Hide() {
  if (std::exchange(hidden_, true)) return;
  // The list is empty from here on, so DeleteObject and ShowHoHint find nothing, while the strip
  // keeps its items until the slide ends.
  for (const HoItem& item : std::exchange(items_, {})) drag_.Release(item.name);
  scene[CONTENT].SetInput(false);
  scene[BODY]
      .SetY(MOVE_ANIM_POS_Y_TOP)
      .AnimateTo(Property::Y, MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_TIME, Curve::EaseInOut, [this] {
        scene[CONTENT].SetEnabled(false);
        ReturnItems();
      });
}

void ItemPanel::DeleteObject(const std::string& item) {
  if (std::erase_if(items_, [&](const HoItem& each) { return each.name == item; }) == 0) return;
  drag_.Release(item);
  strip_.Remove(item);
  scene[item].Delete();
  strip_.MoveObjects();
}

void ItemPanel::ShowObject(const std::string& item) {
  // The strip is still filled during the slide-out, hence the look at hidden_.
  if (!hidden_ && strip_.Reveal(item)) strip_.MoveObjects();
}

void ItemPanel::ArrowClick(Side side) {
  if (!hidden_ && strip_.Scroll(side)) strip_.MoveObjects();
}

void ItemPanel::ShowHoHint() {
  if (items_.empty()) return;
  // The return above keeps the upper bound from falling to -1; with 5 items it is 4.
  const HoItem& item = items_[cmn.engine.random.Between(0, static_cast<int>(items_.size()) - 1)];
  cmn.engine.bus.Send(Command_Effect_ShowHoHint{{
      {.obj_name = item.name, .position = scene[item.name].StagePosition(), .itempanel = true},
      {.obj_name = item.hint, .position = scene[item.hint].StagePosition()},
  }});
}

void ItemPanel::TryCompleteHo() {
  // Hide empties the list too, so without hidden_ a closed panel would count as completed.
  if (!hidden_ && items_.empty()) cmn.engine.bus.Send(Event_DialogHo_Show{});
}

// Does nothing on an empty strip, as when Show follows a slide-out that has ended.
void ItemPanel::ReturnItems() {
  for (const std::string& item : strip_.Items()) {
    drag_.Release(item);
    strip_.Remove(item);
    scene[item].AttachTo(items_group_);
  }
}

}  // namespace casebook
