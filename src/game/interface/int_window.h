// The window stack: modal windows, one above the other, over a darkened screen.
#pragma once

#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

class WindowStack final : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Window;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(const std::string& window, const host::Callback& fill, host::Vec2 from, host::Vec2 to);
  // A window that is not on the stack is left alone.
  void Hide(const std::string& window);
  bool IsEmpty() const { return stack_.empty(); }
  // The back key's first stop: closes the top window, or else the topmost panel of a game. False when none is open.
  bool GetIntShown();

 private:
  struct Entry {
    std::string window;
    host::Vec2 from;
  };

  void Push(const std::string& window, host::Vec2 from, host::Vec2 to);
  host::Callback InputIfOnTop(const std::string& window);
  void CloseTopWindow();
  bool CloseTopPanel();

  std::vector<Entry> stack_;  // Bottom first.
};

}  // namespace casebook
