// The tab that peeks in at the right edge, and brings out the three counters together.
#pragma once

#include "game/hud/collection_operations.h"
#include "game/interface/sliding_tab.h"

namespace casebook {

class AllCollectiblesTab : public SlidingTab {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::AllCollectibles;
  using SlidingTab::SlidingTab;

  void Init(double depth) override;

  // It steps aside for a counter that comes alone, and back.
  void Hide();
  void Show();

  void Open();
  void Close();
  CollectionOperations::TabState GetState() const { return state_; }

 private:
  CollectionOperations::TabState state_{.show = true};
};

}  // namespace casebook
