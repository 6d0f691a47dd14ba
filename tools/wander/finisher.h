// Plays a chapter to its hand-over from any state, by following the hints.
#pragma once

#include "wander/chapters.h"
#include "wander/guide.h"

namespace wander {

class Finisher {
 public:
  Finisher(Hand& hand, const Chapter& chapter) : hand_(hand), sight_(hand.sight()), guide_(hand), chapter_(chapter) {}

  // Each throws `Failure` when the input stays locked, or the hints lead nowhere.
  void Finish();
  void Advance();  // Only until there is something new.

 private:
  bool Move();
  [[noreturn]] void GiveUp();

  Hand& hand_;
  const Sight& sight_;
  Guide guide_;
  const Chapter& chapter_;
  std::string asked_for_;  // The event for which the hint button was last pressed.
};

// The game's options for a run that ends with a finisher, whose hint and skip buttons recharge in a second.
host::Options WithQuickRecharge(host::Options options);

}  // namespace wander
