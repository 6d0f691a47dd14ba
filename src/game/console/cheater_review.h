// The review mode of the debug console: the level stands still while the developer drops numbered marks on it, each
// with a note in a box linked to it by a band, and then asks the host for a screenshot.
#pragma once

#include <optional>
#include <string>

#include "game/framework/service.h"
#include "host/bus.h"
#include "host/geometry.h"

namespace casebook {

class ConsoleReview final : public Service {
 public:
  inline static const std::string FIELD = "obj_cheater_review_field";
  inline static const std::string LABEL = "txt_cheater_review_field";
  inline static const std::string MARK = "spr_cheater_review_field_mark_";
  inline static const std::string BACK = "spr_cheater_review_field_back_";
  inline static const std::string NOTE = "ted_cheater_review_field_text_";
  inline static const std::string TEXT = "txt_cheater_review_field_text_";
  inline static const std::string LINK = "grd_cheater_review_field_link_";
  inline static const std::string TIMER = "tmr_cheater_review_field_text_";
  // A box lies this far beside its mark, on the side of the stage's middle.
  static constexpr double BOX_DISTANCE = 186;
  static constexpr double STAGE_MIDDLE = 512;

  using Service::Service;

  void InitReviewMode();  // Binds the templates.
  void ReviewMode();      // The review key.
  void ReviewMark();      // A press on the review field.
  void ReviewBackUpdate();
  void ReviewTextEditingDone();
  void ReviewMarkDragStart(int mark);
  void ReviewMarkDrag(int mark);
  void ReviewMarkDrop(int mark);
  void ReviewBackDragStart(int mark);
  void ReviewBackDrag(int mark);
  void ReviewBackDrop(int mark);
  void ReviewLinkUpdatePos(int mark);
  void ReviewMarkUp() { ScaleDraggedMark(+SCALE_STEP); }
  void ReviewMarkDown() { ScaleDraggedMark(-SCALE_STEP); }
  void ReleaseReview();  // The host has saved the screenshot.

  bool Enabled() const { return reviewmode_enabled_; }
  bool Editing() const { return review_text_editing_; }
  int MarkCount() const { return review_mark_count_; }
  bool AwaitsScreenshot() const { return static_cast<bool>(screenshot_saved_); }

 private:
  static constexpr double SCALE_STEP = 0.1;
  void ScaleDraggedMark(double step);
  host::Vec2 Cursor() const;
  static std::string Of(const std::string& prefix, int mark) { return prefix + std::to_string(mark); }

  bool reviewmode_enabled_ = false;
  int review_mark_count_ = 0;
  bool review_text_editing_ = false;
  std::optional<int> review_mark_dragged_;
  host::Subscription screenshot_saved_;
};

}  // namespace casebook
