// The message dialog: one text in a frame, which a press closes.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class MessageDialog final : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Dialog;
  using Widget::Widget;

  void Init(double depth) override;

  // With `close_anywhere`, a press beside the frame closes it too.
  void Show(const std::string& text_id, host::Vec2 position, bool close_anywhere);
  void Hide();
};

}  // namespace casebook
