// The counter at the left edge that shows the current task of the secret-room hunt.
#pragma once

#include <string>

#include "game/interface/sliding_tab.h"

namespace casebook {

class SecretCounter : public SlidingTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::MorphSecret;
  using SlidingTab::SlidingTab;

  void Init(double depth) override;
  void Show();
  void Hide();

  void SetTaskText(const std::string& task);
  void SetTaskCount(const std::string& task);
  void UpdateTaskIcon(const std::string& task);  // Dimmed when nothing is left to find in this room.
};

}  // namespace casebook
