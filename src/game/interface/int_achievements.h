// The toast that announces an achievement at the left edge.
#pragma once

#include <string>

#include "game/interface/sliding_tab.h"

namespace casebook {

class AchievementToast : public SlidingTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Achievements;
  using SlidingTab::SlidingTab;

  void Init(double depth) override;
  void Show(const std::string& key);
  void Hide();
};

}  // namespace casebook
