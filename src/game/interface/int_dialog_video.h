// Shows a cut-scene video over the whole game. Whoever asks for it plays the video and decides what a skip does.
#pragma once

#include <string>

#include "game/interface/skippable_dialog.h"

namespace casebook {

class VideoDialog : public SkippableDialog {
 public:
  static constexpr auto ID = InterfaceWidget::DialogVideo;

  explicit VideoDialog(Hub& hub);
  void Init(double depth) override;

  // Ignored while another video is current. The video's coordinates are the stage's.
  void Show(const std::string& video, bool block_input, host::Callback on_skip, double skip_delay);
  void Hide();
  void SetSubtitle(const std::string& text_id);  // An empty id takes the line away.

 private:
  void Skip() override;
  void CountSkip() override;
  void KeepAwake(bool awake);

  host::Callback on_skip_;
};

}  // namespace casebook
