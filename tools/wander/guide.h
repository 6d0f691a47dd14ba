// Knows the next move towards a step of the story, from wherever the player is.
#pragma once

#include <string>

#include "game/rules/hints.h"
#include "wander/hand.h"

namespace wander {

// It keeps no plan, so anything may happen between two moves. They answer as those of `Hand` do.
class Guide {
 public:
  explicit Guide(Hand& hand) : hand_(hand), sight_(hand.sight()) {}

  bool MoveTowards(const casebook::NextStep& step);
  bool IsInRoomOf(const casebook::HintEntry& entry) const;

  bool PressHint();  // False, too, while it recharges.
  bool Search();     // In a hidden-object scene: asks for a hint, and acts on what it shows.
  bool IsPuzzleRunning() const;
  bool SkipPuzzle();

 private:
  bool Travel(const std::string& room);
  bool TravelByMap(const std::string& room);
  bool MoveInRoom(const casebook::NextStep& step);
  bool Perform(const casebook::NextStep& step);
  bool TakeFromOpenNote();

  bool PressHintOnce();

  Hand& hand_;
  const Sight& sight_;
  bool said_nothing_ = false;  // The last press found nothing to light, and said so.
  std::string last_drop_;      // The event of a use that was tried with the last move.
};

}  // namespace wander
