#include "game/rules/items.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/gates.h"
#include "game/rules/hint_effects.h"
#include "game/rules/narration.h"
#include "game/rules/notes.h"
#include "host/data_error.h"
#include "host/engine.h"
#include "host/operations.h"
#include "host/pointer.h"

namespace casebook {
namespace {

constexpr host::Rect DROP_POINT_AREA{0, 0, 2, 2};
constexpr auto BAR = "spr_int_inventory";
constexpr std::string_view ITEM_PREFIX = "inv_";
constexpr std::string_view USE_PLACE_PREFIX = "obj_";
constexpr std::string_view USE_PLACE_MARK = "_use_";
constexpr std::string_view CLOSE_UP_BACKING = "obj_int_frame_subroom_backing_";
constexpr std::string_view ITEM_VIEW_MOUNT = "spr_int_deploy_inv_mount";
constexpr host::Event ANSWERS_TO[] = {host::Event::Press, host::Event::Release, host::Event::Enter, host::Event::Drop};

}  // namespace

Items::Items(Hub& hub) : Service(hub) {
  cmn.engine.operations.Add("UseItem", [this](const host::Call& call) {
    std::vector<Use> uses;
    for (const std::string& name : call.arguments) {
      if (const auto use = uses_.find(name); use != uses_.end()) {
        uses.push_back(use->second);
      } else {
        // Reported from a callback of its own, so that the drop goes on and the item finds its way back to the bar.
        cmn.engine.Run([&] { throw host::DataError(call.where, "unknown item use '" + name + "'"); });
      }
    }
    UseItem(uses, call.sender);
  });
}

void Items::Lock(bool locked) {
  if (locked) {
    cmn.interface.LockShow();
  } else {
    cmn.interface.LockHide();
  }
}

Items::LockTicket Items::TakeLock() {
  Lock(true);
  return cmn.interface.LockTakes();
}

void Items::ReleaseLock(LockTicket ticket) {
  if (cmn.interface.LockTakes() == ticket) Lock(false);
}

void Items::GetItem() { cmn.audio.PlaySfx("aud_get_inv_sfx"); }

bool Items::ApplyObj(const std::string& dragged, const std::string& target) {
  if (cmn.subroom.IsAnim() || cmn.notes.IsOpen() || !cmn.interface.GetCurrentInv().empty()) return false;
  if (cmn.subroom.ApplyObj(dragged, target)) return true;

  // The item's picture may miss what its hot spot touches.
  return AtHotSpot(dragged, [&](const std::string& point) { return cmn.subroom.ApplyObj(point, target); });
}

bool Items::PointsAt(const std::string& dragged, const std::string& target) {
  return AtHotSpot(dragged, [&](const std::string& point) { return scene[point].DroppedOn(target); });
}

bool Items::AtHotSpot(const std::string& dragged, const std::function<bool(const std::string&)>& test) {
  const host::Object point = scene.Create(host::Kind::Area, dragged + "_focus", dragged);
  point.SetInputRect(DROP_POINT_AREA);
  const bool hit = test(point.Name());
  point.Delete();
  return hit;
}

void Items::AddUse(const std::string& module, const std::string& name, Use use) {
  uses_[module + "." + name] = std::move(use);
}

void Items::UseItem(const std::vector<Use>& uses, const std::string& item) {
  // Between two rooms the item goes back to the bar: the room that is left would run the use with its clock stopped,
  // perhaps under a lock that nothing would let go of.
  if (cmn.room.IsSwitching()) return;
  // Put down on the bar, on its own slot or an empty one, the item is put back: that is no use, and no wrong one. The
  // item that it was put down on answers as a press on it does: one that opens a view of its own opens it, so that
  // what was carried there can be laid in it; any other names itself. When the put-down was a press, as after a click
  // that took the first one up, that one is taken up in its place; let go over it at the end of a drag, the first was
  // tried on it, and that try is answered as a wrong one. A view that is open already stays open.
  if (!item.empty() && PointsAt(item, BAR)) {
    const std::string under = cmn.engine.pointer.HitTest(cmn.engine.pointer.Position());
    if (!under.starts_with(ITEM_PREFIX) || under == item) return;
    const host::Callback press = cmn.interface.InventoryClickOf(under);
    const std::string open_view = cmn.interface.GetCurrentInv();
    if (press && open_view.empty()) {
      press();
    } else {
      cmn.gates.PopupShow(under);
    }
    if (cmn.interface.GetCurrentInv() != open_view) return;  // It opened, to have the first laid in it.
    if (cmn.engine.pointer.IsDown()) {
      cmn.interface.InventoryTakeAfterDrop(under);
    } else {
      cmn.narration.WrongApply();
    }
    return;
  }
  for (const Use& use : uses) {
    if (use()) return;
  }
  // An item that the player carries onto the open close-up's close button is put back, and the close-up closes, as
  // the press that was meant.
  if (!item.empty() && cmn.subroom.IsInSubRoom() &&
      scene[item].DroppedOn(CLOSE_BUTTON_OF + cmn.subroom.GetCurrentSubRoom())) {
    return cmn.subroom.LeaveSubRoom();
  }
  // So is one carried onto the hint button: a player who is stuck asks for the hint, not for a use.
  if (cmn.interface.ButtonHintTakesDrop()) return;
  // Put down on bare wall, the item only goes back: the player has tried nothing there.
  if (!item.empty() && !Answers(cmn.engine.pointer.HitTest(cmn.engine.pointer.Position()))) return;
  cmn.narration.WrongApply();
}

// Whether the player could have meant to use something on it: a place where an item is used, or anything that
// answers the pointer. A backdrop or a drawn detail of a room answers nothing.
bool Items::Answers(const std::string& object) const {
  if (object.empty()) return false;
  if (object.starts_with(USE_PLACE_PREFIX) && object.find(USE_PLACE_MARK) != std::string::npos) return true;
  // An item carried into an open close-up is tried on what it shows, even where a use there has left only a picture
  // behind: the close-up's own ground answers too.
  if (cmn.subroom.IsInSubRoom()) {
    const std::string close_up = cmn.subroom.GetCurrentSubRoom();
    if (object == close_up || object == std::string(CLOSE_UP_BACKING) + close_up) return true;
  }
  // So is one carried into an open item's view: what the view draws lies on its mount, which the pointer reaches
  // through the drawn parts that take nothing.
  if (!cmn.interface.GetCurrentInv().empty() && object == ITEM_VIEW_MOUNT) return true;
  const host::Object hit = scene[object];
  return std::ranges::any_of(ANSWERS_TO, [&](host::Event event) { return static_cast<bool>(hit.Handler(event)); });
}

}  // namespace casebook
