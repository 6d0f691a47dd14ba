// The win dialog: presents the reward of a hidden-object scene.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

// The picture, up to about 150 across, stays in the dialog until the winner's handler flies it into the inventory bar.
class DialogHo : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::DialogHo;
  using Widget::Widget;

  void Init(double depth) override;

  // The caller holds the input lock, and the dialog releases it once it has grown. A press on the button, the picture
  // or the screen around runs `on_press`, or else `MouseDown`.
  // `caption` is the text id of what the card gives; without one it names nothing.
  void Show(const std::string& picture, const std::string& ho_name, host::Callback on_press = {},
            const std::string& caption = {});
  void Hide();
  void MouseDown();  // Hides it and sends `Event_DialogHo_Hide`.

 private:
  std::string ho_name_;
};

}  // namespace casebook
