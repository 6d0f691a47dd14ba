// The frame of a close-up, with its close button. Each close-up gets a clone of its own, which zooms with it.
#pragma once

#include <optional>
#include <string>

#include "game/framework/mod_subroom.h"
#include "game/hud/widget.h"

namespace casebook {

class SubroomFrame : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::FrameSubroom;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(const std::string& close_up, FrameKind kind);
  // These two act on the frame of the latest `Show`.
  void Construct(host::Vec2 picture_size, std::optional<host::Vec2> button_position);
  void Hide();

  void BlockClose(bool block) { blocked_ = block; }

 private:
  host::Object Cloned(const std::string& name) const { return scene[name + "_" + close_up_]; }
  void ButtonCloseClick();
  void HoverCloseButton(bool over);

  std::string close_up_;
  std::string hovered_glow_;
  bool blocked_ = false;
};

}  // namespace casebook
