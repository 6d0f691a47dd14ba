/*
 * Turns a wish to press or carry something into recorded clicks and drags, asking `Sight` first
 * where the pointer would hit. True means that some input was given, perhaps merely to bring an
 * item into view, so callers look again and repeat; a refused press or drag leaves its reason in
 * `obstacle_`. `AwaitInput` and `Settle` keep closing windows through `Dismiss` until the game
 * takes input or has been calm for a while, and fail once their time is up.
 */
#include "wander/hand.h"

#include <algorithm>
#include <utility>

#include "game/framework/level.h"
#include "game/framework/level_loader.h"
#include "game/hud/mod_interface.h"
#include "host/engine.h"
#include "host/pointer.h"
#include "wander/chapters.h"

namespace wander {
namespace {

const std::string INVENTORY_BAR = "spr_int_inventory";
const std::string PLAY_BUTTON = "menu_but_play";
constexpr host::Vec2 NOWHERE{512, 4};
constexpr double SHOVE = 200;
constexpr double FIRST_LOOK = 0.1;
constexpr double LONGEST_LOOK = 0.5;
constexpr double QUIET_TIME = 3;
constexpr double LONGEST_LOCK = 60;
constexpr double LONGEST_UNREST = 180;

// Of those that can be hit, the first is pressed.
const std::string DISMISSERS[] = {
    "obj_int_pause_pause",
    "wnd_int_strategy_guide_image",
    "dialog_gdpr_button_accept",
    "dialog_options_button_right",
    // Once the main story is won, its card would only offer to start it afresh.
    "dialog_playchoice_ext_button_play",
    "dialog_playchoice_std_button_play",
    PLAY_BUTTON,  // Or the chapter's own way in.
    "obj_intro_logo",
    "obj_credits_btn_quit",
    "obj_achievements_btn_exit",
    "obj_collectibles_btn_exit",
    "obj_collectibles2_btn_exit",
    "btn_int_strategy_guide_button_close",
    "obj_int_tutorial_buttons_left",
    "obj_dialog_transpanent",
    "obj_int_dialog_video_skip",
    "obj_int_dialog_story_continue",
    "obj_int_dialog_character_input",
    "obj_int_dialog_portrait_button",
    "obj_int_dialog_ho_button",
    "obj_int_dialog_task",
    "obj_int_dialog_secret_button",
    // Its questions are answered no, which changes nothing, and its notices taken.
    "dialog_common_button_right",
    "dialog_common_button_center",
};

}  // namespace

bool Hand::Press(const std::string& object) {
  if (IsOutOfView(object)) return BringIntoView(object);
  const host::Inspector::Spot spot = sight_.HitSpot(object);
  if (!spot.point) return Refuse(object + " " + spot.obstacle);
  recorder_.Click(*spot.point, object);
  return true;
}

bool Hand::PressAt(const std::string& object) {
  if (Press(object)) return true;
  if (!sight_[object].Exists()) return false;
  const host::Vec2 point = sight_.Middle(object);
  const std::string there = sight_.ObjectAt(point);
  if (there.empty() || !sight_[there].Handler(host::Event::Press)) return false;
  recorder_.Click(point, there + ", in place of " + object);
  return true;
}

// One step a call: after the item is brought into view, or a loose cover shoved off it, the drag
// itself waits for a later call. The place has only to exist; what lies over it is not looked at.
bool Hand::Carry(const std::string& object, const std::string& place) {
  if (!sight_[place].Exists()) return Refuse(place + " is missing");
  if (IsOutOfView(object)) return BringIntoView(object);
  const host::Inspector::Spot spot = sight_.HitSpot(object);
  // What lies outside the window, as an item on a bar that is still rising, is waited for rather than shoved aside.
  const bool covered = spot.obstacle.starts_with("is covered by");
  if (!spot.point) return (covered && Uncover(object)) || Refuse(object + " " + spot.obstacle);
  if (!sight_[object].Draggable()) return Refuse(object + " cannot be dragged");
  recorder_.Drag(*spot.point, sight_.Middle(place), object + " to " + place);
  return true;
}

// Success does not clear the text, so `Finisher::GiveUp` reports the latest refusal, however old.
bool Hand::Refuse(std::string obstacle) {
  obstacle_ = std::move(obstacle);
  return false;
}

// At most one click a call. A way in is listed from its last button to its first: for the hunt,
// `menu_but_extra` is pressed while nothing listed before it can be hit, and later calls take the
// others as they appear.
bool Hand::Dismiss() {
  if (const std::string held = recorder_.player().engine().pointer.Dragged(); !held.empty()) {
    recorder_.Click(NOWHERE, "lets go of " + held);
    return true;
  }
  return std::ranges::any_of(DISMISSERS, [this](const std::string& object) {
    if (object != PLAY_BUTTON || chapter_.way_in.empty()) return PressToDismiss(object);
    // A way in may list a dialogue's left button, while questions elsewhere are answered with the
    // right one, so it is tried at the menu alone.
    if (sight_.cmn().level.Name() != casebook::MENU_LEVEL) return false;
    return std::ranges::any_of(chapter_.way_in, [this](const std::string& step) { return PressToDismiss(step); });
  });
}

// Does not go through `Press`, whose refusals would overwrite the obstacle with each window that
// is simply not there.
bool Hand::PressToDismiss(const std::string& object) {
  const std::optional<host::Vec2> point = sight_.HitSpot(object).point;
  if (!point) return false;
  recorder_.Click(*point, object);
  dismissed_.push_back(object);
  return true;
}

void Hand::AwaitInput() {
  const double deadline = recorder_.player().Time() + LONGEST_LOCK;
  // The looks grow from 0.1 to 0.2 and 0.4, then stay at 0.5, so a short lock costs little time.
  for (double look = FIRST_LOOK; sight_.IsBusy(); look = std::min(2 * look, LONGEST_LOOK)) {
    if (recorder_.player().Time() > deadline) recorder_.Fail("the input stays locked", "now move " + MENU_BUTTON);
    // A window lies above the lock, and holds the game still.
    if (!Dismiss()) recorder_.Wait(look);
  }
}

void Hand::Settle() {
  const double deadline = recorder_.player().Time() + LONGEST_UNREST;
  for (double quiet = 0; quiet < QUIET_TIME && !sight_.HasHandedOver(chapter_);) {
    if (recorder_.player().Time() > deadline)
      recorder_.Fail("the game does not come to rest", "now move " + MENU_BUTTON);
    // Calm must last for six looks of 0.5 in a row; unrest at the fifth sets the count back to 0.
    // `Dismiss` stands first so that a window is closed even while the game is busy.
    const bool restless = Dismiss() || sight_.IsBusy() || !sight_.IsInStoryRoom() ||
                          !sight_.cmn().interface.GetDialogVideoActive().empty();
    recorder_.Wait(LONGEST_LOOK);
    quiet = restless ? 0 : quiet + LONGEST_LOOK;
  }
}

// Loose things stay where they fall, and so may lie on each other.
bool Hand::Uncover(const std::string& object) {
  if (!sight_.IsSwitchedOn(object)) return false;
  const host::Vec2 point = sight_.Middle(object);
  const std::string cover = sight_.ObjectAt(point);
  if (cover.empty() || !sight_[cover].Draggable()) return false;
  // The shove goes towards the centre rather than off the near edge: a cover 50 to the left of it
  // ends 150 to the right.
  const host::Vec2 aside{point.x < host::STAGE_CENTRE.x ? SHOVE : -SHOVE, 0};
  recorder_.Drag(point, point + aside, cover + " off " + object);
  return true;
}

// On a bar that hides itself, an item that is merely covered counts as out of view too.
bool Hand::IsOutOfView(const std::string& item) const {
  if (!item.starts_with("inv_") || !recorder_.player().Has(item)) return false;
  const casebook::Interface& interface = sight_.cmn().interface;
  return !interface.InventoryArrowTowards(item).empty() ||
         (interface.InventoryAutoHideGet() && !sight_.HitSpot(item).point);
}

bool Hand::BringIntoView(const std::string& item) {
  const casebook::Interface& interface = sight_.cmn().interface;
  const std::string arrow = interface.InventoryArrowTowards(item);
  // A bar that hides itself comes up at a press on its edge.
  if (!(!arrow.empty() && Press(arrow)) && !(interface.InventoryAutoHideGet() && Press(INVENTORY_BAR))) return false;
  // The bar gets a moment to move before the next call looks for the item.
  recorder_.Wait(LONGEST_LOOK / 2);
  return true;
}

}  // namespace wander
