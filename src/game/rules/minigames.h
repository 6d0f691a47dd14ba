// The info, reset and skip buttons, which stand in for the hint button while a puzzle is shown. A `name` is that of the
// puzzle's "win_" event without the prefix; an empty one means the room on screen.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class Minigames : public Service {
 public:
  using Service::Service;

  // True when this is the puzzle's first showing.
  bool MiniGameShow(const std::string& name = {});
  // Does nothing to the buttons, and says so, unless the puzzle is started and not done: call it before marking a win.
  bool MiniGameHide(const std::string& name = {});
  const std::string& GetCurrentMgName() const { return current_; }  // Empty for none.

  void ButtonInfo_Click(const std::string& name = {});
  // These call `Reset` and `Skip` of the place in front: the top close-up, else the opened item, else the room. An
  // opened item without a puzzle to skip takes a ready skip's press and leaves the charge as it is.
  void ButtonReset_Click();
  void ButtonSkip_Click(bool charged);

 private:
  std::string PlaceInFront() const;
  bool CanSkip(const std::string& place) const;  // For a close-up or an opened item.
  std::string RulesName(const std::string& name) const;

  std::string current_;
};

}  // namespace casebook
