// The talking skull, which sits on the inventory bar while the story has given it.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class SkullButton : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::ButtonSkull;
  using Widget::Widget;

  void Init(double depth) override;

  void Show();  // Plays its arrival.
  void Hide();  // Plays its leaving.
  void ChangeState(bool dialogue_due);
  void Update();  // Shows or hides it at once, by the progress.

 private:
  void MouseDown();
  void Play(const std::string& animation, const std::string& sequence);
  void ReturnToIdle();

  bool shown_ = false;
  bool arriving_ = false;  // It holds the input lock meanwhile.
  bool dialogue_due_ = false;
};

}  // namespace casebook
