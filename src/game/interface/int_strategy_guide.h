// The viewer of the strategy guide, whose document is assets/interface/guide/guide.xml.
#pragma once

#include <optional>
#include <string>

#include "game/hud/widget.h"
#include "game/interface/guide_book.h"

namespace casebook {

class StrategyGuide final : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::StrategyGuide;
  using Widget::Widget;

  void Init(double depth) override;

  void Show(int page);
  void Hide();
  bool isActive() const { return open_; }  // From the opening to the start of the closing.

  // The enlarged picture of a slot, counted from 1.
  void ImageShow(int slot);
  void ImageHide();

 private:
  void Bind(const std::string& control, const std::string& sound, host::Callback action);
  GuideBook ReadBook() const;
  void TurnTo(int page);
  void ShowSheet(int page);
  void FillContents();
  void FillPage(const GuideBook::Page& page);
  void Hidden();

  std::optional<GuideBook> book_;  // Read at the first opening.
  int page_ = GuideBook::CONTENTS_PAGE;
  std::string sheet_;  // The object on screen: the contents, the page or the empty page. None right after the opening.
  bool open_ = false;
};

}  // namespace casebook
