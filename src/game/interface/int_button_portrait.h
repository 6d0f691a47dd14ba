// The three small portraits at the right edge, which open the overlay when another detective is to take over.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

inline const std::string SMALL_PORTRAIT_RES = "assets/interface/resources/button_portrait/small_";
inline const std::string PORTRAIT_SOUND = "level1/sfx/aud_detectives1";

class PortraitButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::ButtonPortrait;
  using Widget::Widget;

  void Init(double depth) override;

  void Update();                      // From the progress.
  void ChangeState(bool switch_due);  // Switches the highlight.

 private:
  void MouseDown();
  void Hover(bool over);
};

}  // namespace casebook
