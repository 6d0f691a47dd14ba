// The narration bar. A line stays until the next press on the rooms or the things carried, until it is replaced or
// until it is hidden.
#pragma once

#include <string>

#include "game/hud/widget.h"

namespace casebook {

class NarrationBar : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::BlackBarText;

  using Widget::Widget;
  void Init(double depth) override;

  // A line that is on show fades out first. `icon` is a picture's path, or empty.
  void Show(const std::string& text_id, const std::string& icon);
  void Hide();
  // A line said before this moment goes: it was about a place that the player is leaving. A line said in the same
  // moment as the leaving is what the story says on the way, and stays.
  void HideStale();
  // Whether a line said at or after `moment` is on show, or on its way.
  bool SaidSince(double moment) const;
  // Such a line counts as said now, so that a leaving in this moment leaves it up: the story closes a place after
  // what the line told of it, and the line tells of it still.
  void KeepSince(double moment);
  bool IsOnScreen() const;  // From the start of the fade-in to the end of the fade-out.

 private:
  void FadeIn(const std::string& text_id, const std::string& icon);
  void FadeTo(double alpha, host::Callback on_end);
  // The rooms with their close-ups, and the things carried in the bar.
  bool OnTheWorld(const std::string& pressed) const;

  bool shown_ = false;
  double said_at_ = 0;
};

}  // namespace casebook
