#include "wander/finisher.h"

#include <optional>

#include "game/hud/mod_interface.h"

namespace wander {
namespace {

const std::string TELEPORT = "obj_int_dialog_hint_teleport";
constexpr double PATIENCE = 120;  // For anything new to happen; a dialogue or a film must fit into it.
constexpr double IDLE_TIME = 0.3;

}  // namespace

void Finisher::Finish() {
  while (!sight_.HasHandedOver(chapter_)) Advance();
}

void Finisher::Advance() {
  const playtest::Player& player = hand_.recorder().player();
  const std::size_t achieved = sight_.Achieved();
  const double deadline = player.Time() + PATIENCE;
  while (!sight_.HasHandedOver(chapter_) && sight_.Achieved() == achieved) {
    if (player.Time() > deadline) GiveUp();
    if (!Move()) hand_.recorder().Wait(IDLE_TIME);
    hand_.AwaitInput();
  }
}

bool Finisher::Move() {
  if (hand_.Dismiss()) return true;
  if (!sight_.IsIn(chapter_) || !sight_.IsInStoryRoom()) return hand_.Refuse("there is no way back into the story");
  const casebook::Hub& cmn = sight_.cmn();
  const std::optional<casebook::NextStep> step = cmn.hints.Next();
  if (!step) return hand_.Refuse("the hint button has nothing left to show");

  if (cmn.interface.IsInMap()) return hand_.Press(CLOSE_MAP);
  if (cmn.hints.IsTeleportOffered() && hand_.Press(TELEPORT)) return true;
  // An item opened over the puzzle covers it, and takes the skip's press.
  const std::string open_item = cmn.interface.GetCurrentInv();
  if (!open_item.empty() && open_item != step->entry.zz) return guide_.MoveTowards(*step);
  if (guide_.IsPuzzleRunning()) return guide_.SkipPuzzle();
  if (sight_.TakesInput(PORTRAIT_PANEL)) return guide_.MoveTowards(*step);
  if (sight_.IsInSearchScene()) return guide_.Search();
  if (asked_for_ == step->event && guide_.IsInRoomOf(step->entry)) return guide_.MoveTowards(*step);

  // The entry tells what the button would show, but the button has to be there too.
  const bool pressed = guide_.PressHint();
  if (pressed) asked_for_ = step->event;
  return pressed;
}

void Finisher::GiveUp() {
  const std::optional<casebook::NextStep> step = sight_.cmn().hints.Next();
  hand_.recorder().Fail(
      "no progress" + (step ? " towards " + step->event : "") + "; the last obstacle: " + hand_.obstacle(),
      step ? "expect done " + step->event
      : chapter_.next_level.empty()
          ? "expect state progress." + casebook::NameOf(chapter_.progress) + ".common.gamewin true"
          : "expect state progress." + casebook::NameOf(chapter_.progress) + ".common.chapter " + chapter_.next_level);
}

host::Options WithQuickRecharge(host::Options options) {
  options.config["hint.casual"] = options.config["skip.casual"] = "2";  // The casual mode halves them.
  return options;
}

}  // namespace wander
