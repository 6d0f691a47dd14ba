// The small things that a player does without thinking: press this, carry that there, put a dialog away, wait.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "wander/recorder.h"
#include "wander/sight.h"

namespace wander {

// A move that answers false has done nothing, and `obstacle` says why. True means only that something was done about
// it, such as scrolling the bar by a slot: ask again until the game shows the result.
class Hand {
 public:
  // The chapter says how to find the way back into it.
  Hand(Recorder& recorder, const Chapter& chapter)
      : recorder_(recorder), sight_(recorder.player()), chapter_(chapter) {}

  Recorder& recorder() const { return recorder_; }
  const Sight& sight() const { return sight_; }
  const std::string& obstacle() const { return obstacle_; }

  bool Press(const std::string& object);
  // Where the object cannot be hit, presses whatever lies at its place.
  bool PressAt(const std::string& object);
  bool Carry(const std::string& object, const std::string& place);
  bool Refuse(std::string obstacle);

  // Puts away a window, a dialog, a page or a film that is in front of the game, and so also leads from a launch
  // through the menu back into the story.
  bool Dismiss();
  // Fails when the game does not give the input back.
  void AwaitInput();
  // Dismisses and waits until the player has had a quiet moment in a room, or the story is left for good.
  void Settle();
  // What it has put away since the last call, in order.
  std::vector<std::string> TakeDismissed() { return std::exchange(dismissed_, {}); }

 private:
  bool PressToDismiss(const std::string& object);
  bool Uncover(const std::string& object);
  bool IsOutOfView(const std::string& item) const;
  bool BringIntoView(const std::string& item);

  Recorder& recorder_;
  Sight sight_;
  const Chapter& chapter_;
  std::string obstacle_;
  std::vector<std::string> dismissed_;
};

}  // namespace wander
