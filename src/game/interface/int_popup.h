// The small framed text that names what the pointer rests on.
#pragma once

#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

class Popup : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Popup;

  using Widget::Widget;
  void Init(double depth) override;

  // It comes up after a short wait, which every request starts afresh.
  void Show(const std::string& text_id, std::vector<std::string> parameters);
  void Hide();

 private:
  void ComeUp(const std::string& text_id, const std::vector<std::string>& parameters);
  host::Vec2 NamePoint() const;
  host::Vec2 PlaceFor(host::Vec2 start, host::Vec2 size) const;

  bool hidden_ = true;
};

}  // namespace casebook
