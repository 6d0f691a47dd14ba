// The window that sets the helps of the custom mode. A change is in the state at once, and in the game at the close.
#pragma once

#include <string>

#include "game/dialogs/slider_window.h"

namespace casebook {

class CustomModeWindow final : public SliderWindow {
 public:
  explicit CustomModeWindow(Hub& hub);

  void Open(const std::string& sender) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void CheckDown(const std::string& name);
  void Close();

 private:
  void ShowTicks();
  void WriteValue(const host::Object& label, double share) const override;
  void SliderMoved(const std::string& slider, double share) override;
};

}  // namespace casebook
