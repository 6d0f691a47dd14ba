// The item close-up: shows the view of one opened inventory item over the scene.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

// The code of the item "inv_<key>" is the close-up table named <key>, if its module has defined one.
class DeployInv : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::DeployInv;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(const std::string& item);  // No other view may be open.
  void Hide();
  bool IsOnScreen() const { return on_screen_; }  // From the start of the fade-in to the end of the fade-out.
  // At once while none is on screen, else once its fade-out has ended.
  void WhenClosed(host::Callback then);
  const std::string& GetCurrentName() const { return view_; }
  double ExitTop() const;  // The top edge of the way out, on the stage.

  void PreviousLoc(const std::string& minigame, const std::string& room);  // The first room given for it holds.
  std::optional<std::string> CheckPreviousLoc(const std::string& minigame) const;

 private:
  void FinishShow();
  void FinishHide();
  void FadeRoot(double from, double to, host::Callback on_end);

  bool on_screen_ = false;
  std::string key_;
  std::string view_;
  std::map<std::string, std::string> previous_loc_;
  std::vector<host::Callback> waiting_;
};

}  // namespace casebook
