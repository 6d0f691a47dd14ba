// The box that shows one tutorial page, with its answer buttons and its arrows. What an answer means is for the rules.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/messages.h"
#include "game/framework/tutorial_record.h"
#include "game/hud/story_operations.h"
#include "game/hud/widget.h"

namespace casebook {

class TutorialBox : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Tutorial;

  using Widget::Widget;
  void Init(double depth) override;

  void Show(const TutorialRequest& request);  // Only while closed.
  // Closes the page on screen first. A later request takes the place of one that waits.
  void ShowWhenClosed(const TutorialRequest& request);
  void Hide();  // Only while fully shown.
  void MouseDown(TutorialButton button);

  bool IsActive() const { return state_ != State::Closed; }
  bool GetTutorialActive();

  // These change the state only: the fade runs on.
  void ForceShowEnd();
  void ForceHideEnd();

  // By text id: arrows for the next request of that page that brings none. They serve once.
  std::map<std::string, std::vector<TutorialArrow>> tutorial_arrows_show;

 private:
  enum class State { Closed, Showing, Shown, Closing };

  void EmptyAreaPress();
  void FollowPointer();
  void LeaveAsked();
  std::string AskedAt(host::Vec2 point) const;
  void LayOut(const TutorialRequest& request);
  void FitIntoWindow();
  void FadeUnderLock(double alpha, host::Callback on_end);
  void SetInputs(bool box, bool block, bool empty_area);
  std::vector<TutorialArrow> TakeArrows(const TutorialRequest& request);
  void ArrowShow(const TutorialArrow& arrow);

  State state_ = State::Closed;
  std::vector<host::Object> arrows_;
  std::string asked_;  // What the page points at that lies under the pointer.
  host::Vec2 point_;   // Where the page asks its box to stand, as laid out for the widest window.
  host::Vec2 size_;    // The box's own, before a narrow window has it drawn smaller.
};

}  // namespace casebook
