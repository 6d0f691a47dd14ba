// How the controls of the dialog windows, and the buttons of some widgets, answer the pointer.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

// Scene files bind the enter and leave operations by these names.
class DialogHover : public Service {
 public:
  explicit DialogHover(Hub& hub);

  // The highlight is "spr_<button>_focus".
  void DialogButtonMouseEnter(const std::string& button) { HoverButton(button, true); }
  void DialogButtonMouseLeave(const std::string& button) { HoverButton(button, false); }
  void DialogCheckMouseEnter(const std::string& sender) { HoverCheck(sender, true); }
  void DialogCheckMouseLeave(const std::string& sender) { HoverCheck(sender, false); }
  void DialogScrollMouseEnter(const std::string& sender, const std::string& slider) {
    HoverScroll(sender, slider, true);
  }
  void DialogScrollMouseLeave(const std::string& sender, const std::string& slider) {
    HoverScroll(sender, slider, false);
  }
  void DialogProfileMouseEnter(const std::string& slot) { HoverProfile(slot, true); }
  void DialogProfileMouseLeave(const std::string& slot) { HoverProfile(slot, false); }

  void DialogButtonMouseDown(const std::string& dialog, const std::string& button);

 protected:
  ~DialogHover() = default;

 private:
  void HoverButton(const std::string& button, bool over);
  void HoverCheck(const std::string& sender, bool over);
  void HoverScroll(const std::string& sender, const std::string& slider, bool over);
  void HoverProfile(const std::string& slot, bool over);
};

}  // namespace casebook
