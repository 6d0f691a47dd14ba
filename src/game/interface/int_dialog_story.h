// The story dialog: a text under a picture, with a continue label and a skip label.
#pragma once

#include <string>

#include "game/interface/skippable_dialog.h"

namespace casebook {

class StoryDialog final : public SkippableDialog {
 public:
  static constexpr auto ID = InterfaceWidget::DialogStory;
  explicit StoryDialog(Hub& hub);

  void Init(double depth) override;

  // For the picture that is already on show, only the text changes.
  void Show(const std::string& text_id, const std::string& picture, host::Callback on_click, host::Callback on_skip,
            double skip_delay);
  void Hide();
  void ContinueClick();

 private:
  void Skip() override;
  void WideScreenUpdate() override;
  void ChangeText(const std::string& text_id);

  host::Callback on_click_;
  host::Callback on_skip_;
};

}  // namespace casebook
