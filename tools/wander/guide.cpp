/*
 * Turns a step of the story into the next press or drag, judged afresh from what the game shows at
 * the time of the call. A move towards a step first clears what lies over the story (map, teleport
 * offer, portraits, another item), then travels to the step's room, opens its close-ups, and last
 * performs the step by its type. A step may take several calls, and callers let the input return
 * in between. Two notes outlive a call: whether the last hint press found nothing, and which use
 * was last dropped.
 */
#include "wander/guide.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/hud/mod_interface.h"
#include "game/rules/hint_effects.h"
#include "game/rules/notes.h"

namespace wander {
namespace {

using casebook::GetObjectName;
using casebook::HintEntry;
using casebook::HintType;
using casebook::NextStep;

const std::string CLOSE_PORTRAITS = "obj_portrait_close";
const std::string CLOSE_ITEM = "spr_int_deploy_inv_close";
const std::string CLOSE_TELEPORT = "obj_int_dialog_hint_teleport_close";

}  // namespace

bool Guide::MoveTowards(const NextStep& step) {
  const casebook::Hub& cmn = sight_.cmn();
  const HintEntry& entry = step.entry;
  const bool in_item = entry.room == casebook::ITEM_VIEW_ROOM;
  const std::string open_item = cmn.interface.GetCurrentInv();

  if (cmn.interface.IsInMap()) return IsInRoomOf(entry) ? hand_.Press(CLOSE_MAP) : TravelByMap(entry.room);
  if (cmn.hints.IsTeleportOffered() && hand_.Press(CLOSE_TELEPORT)) return true;
  if (sight_.TakesInput(PORTRAIT_PANEL) && (entry.zz != PORTRAIT_PANEL || !IsInRoomOf(entry))) {
    return hand_.Press(CLOSE_PORTRAITS);
  }
  if (!open_item.empty()) return open_item == entry.zz ? Perform(step) : hand_.Press(CLOSE_ITEM);
  if (in_item && sight_.IsInSearchScene()) return Travel(cmn.game.ExitRoom(sight_.Room()));
  if (in_item) return hand_.Press(entry.zz_gate);
  return IsInRoomOf(entry) ? MoveInRoom(step) : Travel(entry.room);
}

// An item can be opened from wherever the player is, and the `zz` of an entry can itself be the
// current room; both count as having arrived.
bool Guide::IsInRoomOf(const HintEntry& entry) const {
  return entry.room == casebook::ITEM_VIEW_ROOM || sight_.Room() == entry.room || sight_.Room() == entry.zz;
}

// True means that the button was pressed, even if it showed nothing. The run fails only after two
// empty presses for the same step with a rest between them; where the story has moved on or the
// button still recharges, the first press stands.
bool Guide::PressHint() {
  const casebook::Hub& cmn = sight_.cmn();
  const std::optional<casebook::NextStep> step = cmn.hints.Next();
  if (!PressHintOnce()) return false;
  if (!said_nothing_) return true;
  // A press in a passing moment (a win that is playing out, with the lock lifted by something else) may find nothing
  // to light, and the button says so. A player presses again once the game is at rest; it must show something then.
  hand_.Settle();
  const std::optional<casebook::NextStep> later = cmn.hints.Next();
  if (!step || !later || later->event != step->event || !PressHintOnce() || !said_nothing_) return true;
  hand_.recorder().Fail("the hint button showed nothing of " + step->event,
                        "now expect not txt_int_dialog.text_id hnt_nothing_here");
}

bool Guide::PressHintOnce() {
  const casebook::Hub& cmn = sight_.cmn();
  // The press itself does not tell whether anything was lit: a count of unshown steps that differs
  // afterwards, say 3 instead of 2, means that nothing was.
  const int unshown = cmn.hints.UnshownSteps();
  said_nothing_ = false;
  if (cmn.interface.ButtonHintGetTime() > 0 || !hand_.Press(HINT_BUTTON)) return false;
  said_nothing_ = cmn.hints.UnshownSteps() != unshown;
  return true;
}

bool Guide::Search() {
  // The hint button would shut it again.
  if (TakeFromOpenNote()) return true;
  if (!PressHint()) return false;

  std::vector<std::string> shown = sight_.Sparkling();
  if (shown.empty()) return hand_.Refuse("the hint shows nothing");
  hand_.AwaitInput();
  std::erase_if(shown, [this](const std::string& object) { return !sight_[object].Exists(); });
  const auto tool = std::ranges::find_if(shown, [this](const std::string& name) { return sight_[name].Draggable(); });
  // The tool goes to the first of the other things: from place 0 to `shown[1]`, from place 2 to
  // `shown[0]`. A tool shown alone is pressed below like the rest.
  if (tool != shown.end() && shown.size() > 1) return hand_.Carry(*tool, tool == shown.begin() ? shown[1] : shown[0]);

  bool pressed = false;
  for (const std::string& object : shown) {
    // The press stands before `||`, or the first success would keep the remaining things from
    // being pressed.
    pressed = hand_.PressAt(object) || pressed;
    hand_.AwaitInput();
  }
  return pressed;
}

bool Guide::IsPuzzleRunning() const { return sight_.HitSpot(SKIP_BUTTON).point.has_value(); }

bool Guide::SkipPuzzle() { return sight_.cmn().interface.ButtonSkipGetTime() <= 0 && hand_.Press(SKIP_BUTTON); }

bool Guide::Travel(const std::string& room) {
  const casebook::SubroomStack& close_ups = sight_.cmn().subroom;
  if (close_ups.IsInSubRoom()) return hand_.PressAt(casebook::CLOSE_BUTTON_OF + close_ups.GetCurrentSubRoom());
  const std::string passage = sight_.PassageTowards(room);
  return passage.empty() ? hand_.Press(MAP_BUTTON) : hand_.PressAt(passage);
}

// A screen of the room is pressed as soon as it is found. Otherwise the last city with a handler
// is, so that a later call can look for the room again; with neither, the map is closed.
bool Guide::TravelByMap(const std::string& room) {
  std::string city;
  for (const host::Inspector::Target& target : hand_.recorder().player().Targets()) {
    const std::string& name = target.name;
    if (name.starts_with("spr_map_screen_") && name.ends_with("_" + GetObjectName(room))) return hand_.Press(name);
    if (name.starts_with("spr_map_city_") && target.has_handler) city = name;
  }
  return hand_.Press(city.empty() ? CLOSE_MAP : city);
}

// For a step with `zz` A and `subzz` B, successive calls press A's gate with nothing open, then
// B's gate with A on top, and perform the step with B on top. Any other close-up on top is closed
// first.
bool Guide::MoveInRoom(const NextStep& step) {
  const HintEntry& entry = step.entry;
  const std::vector<std::string>& open = sight_.cmn().subroom.list_zz();
  const std::string top = open.empty() ? "" : open.back();
  if (!top.empty() && top != entry.zz && top != entry.subzz) return hand_.PressAt(casebook::CLOSE_BUTTON_OF + top);
  if (!top.empty() && top == entry.zz && !entry.subzz.empty()) return hand_.PressAt(entry.subzz_gate);

  const bool inside = !top.empty() || entry.zz.empty() || sight_.Room() == entry.zz;
  if (inside || (entry.zz == PORTRAIT_PANEL && sight_.TakesInput(PORTRAIT_PANEL))) return Perform(step);
  return hand_.PressAt(entry.zz_gate);
}

bool Guide::Perform(const NextStep& step) {
  const HintEntry& entry = step.entry;
  // Cleared at each call, so a use that stays undone alternates: a drop, then a press on the
  // place, then a drop again.
  const bool dropped_in_vain = std::exchange(last_drop_, {}) == step.event;
  switch (entry.type) {
    case HintType::Get:
    case HintType::GetSecret: return hand_.PressAt(entry.get_obj);
    case HintType::Click:
      // A loose thing that the hint shows with its place goes there.
      if (!entry.use_place2.empty() && sight_[entry.use_place].Draggable())
        return hand_.Carry(entry.use_place, entry.use_place2);
      return hand_.PressAt(entry.use_place);
    case HintType::Use:
      // Something that wants a press may lie over the place.
      if (dropped_in_vain && hand_.PressAt(entry.use_place)) return true;
      // Without a point to grab, `Carry` can at most bring the item into view or shove its cover
      // aside, which does not count as a drop.
      if (sight_.HitSpot(entry.inv_obj).point) last_drop_ = step.event;
      return hand_.Carry(entry.inv_obj, entry.use_place);
    case HintType::Win:
      if (IsPuzzleRunning()) return SkipPuzzle();
      return entry.use_place.empty() || sight_.IsInSearchScene() ? Search() : hand_.PressAt(entry.use_place);
  }
  return false;
}

bool Guide::TakeFromOpenNote() {
  if (!sight_.cmn().notes.IsOpen()) return false;
  const NameSet in_room = sight_.Pressable(sight_.Room());
  // The note itself takes the whole screen, and so comes last; its close button, if it has one, only shuts it.
  for (const host::Inspector::Target& target : hand_.recorder().player().Targets()) {
    if (in_room.contains(target.name) && !target.name.ends_with("_close")) return hand_.Press(target.name);
  }
  return false;
}

}  // namespace wander
