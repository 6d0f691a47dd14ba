// When the inventory bar is up and when it is down.
#include <utility>

#include "game/hud/mod_interface.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_taskheader.h"

namespace casebook {
namespace {

using host::Curve;

struct Slide {
  double time;
  double show_pos_y;
  double hide_pos_y;
};

// A smaller y is higher on the stage: the normal bar rises 73 units, from 781 to 708, and the
// header layout 89, from 803 to 714.
constexpr Slide SlideOf(bool header_layout) { return header_layout ? Slide{0.6, 714, 803} : Slide{0.4, 708, 781}; }

constexpr double BELOW_HEADER = 37;
constexpr double CLOSE_DELAY = 0.1;
constexpr double OPEN_TIME = 10;

constexpr auto BODY = "int_inventory_impl";
constexpr auto BACKGROUND = "spr_int_inventory";
constexpr auto TAB = "spr_int_inventory_header";
constexpr auto OPEN_TIMER = "int_inventory_timer_active_portable";

}  // namespace

// On an open bar the flag set here is cleared again by Hide, so in the normal layout a second
// press on the background asks for a close.
void Inventory::Show(bool mouse_over) {
  held_open_ = mouse_over;
  if (opened_ || (flights_ == 0 && autohide_ && !mouse_over)) {
    Hide();
    return;
  }
  // Until AnimEnded, a press during the rise cannot reach the background and be taken for the
  // closing one.
  background_blocked_ = true;
  scene[BACKGROUND].SetInput(false);
  scene[OPEN_TIMER].StartTimer(OPEN_TIME, [this] { Hide(); });
  opened_ = true;
  ShowAnim();
}

void Inventory::HoldOpen() {
  // Show would ask an open bar to close, so only a closed one goes through it.
  if (!opened_) return Show(true);
  held_open_ = true;
  scene[OPEN_TIMER].StartTimer(OPEN_TIME, [this] { Hide(); });
}

void Inventory::Hide() {
  held_open_ = false;
  RequestClose();
}

void Inventory::ShowAnim() {
  const Slide slide = SlideOf(header_layout_);
  SlideTo(slide.show_pos_y, slide.time, Curve::EaseOut);
}

void Inventory::SetAutohide(bool autohide, bool force) {
  autohide_ = autohide;
  if (autohide || !force) return;
  // Marked as open and set in place without a slide, so that a later Show does not raise it again.
  opened_ = true;
  scene[BODY].SetY(SlideOf(header_layout_).show_pos_y);
}

// The bar sinks out of sight, and rises again together with the header.
void Inventory::ShowForTaskHeader() {
  if (!header_layout_) return;
  SlideTo(TaskHeader::MOVE_ANIM_POS_Y_BOT + BELOW_HEADER, TaskHeader::MOVE_ANIM_TIME_BEG, Curve::EaseIn, [this] {
    scene[TAB].SetEnabled(false);
    SlideTo(TaskHeader::MOVE_ANIM_POS_Y_TOP + BELOW_HEADER,
            TaskHeader::MOVE_ANIM_TIME_END - TaskHeader::MOVE_ANIM_TIME_BEG, Curve::EaseOut);
  });
  // Set before the slide has ended, so that a close timer running out meanwhile is refused and
  // does not replace the slide.
  opened_ = opened_for_taskheader_ = true;
}

void Inventory::HideForTaskHeader() {
  if (!header_layout_) return;
  SlideTo(TaskHeader::MOVE_ANIM_POS_Y_BOT + BELOW_HEADER, TaskHeader::MOVE_ANIM_TIME_BEG, Curve::EaseIn, [this] {
    scene[TAB].SetEnabled(true);
    SlideTo(SlideOf(true).hide_pos_y, TaskHeader::MOVE_ANIM_TIME_BEG, Curve::EaseIn, [this] { opened_ = false; });
  });
  opened_ = opened_for_taskheader_ = false;
}

void Inventory::Switch() {
  if (auto* header = cmn.interface.Find<TaskHeader>()) header->MouseDown(TaskHeader::Tab::Inventory);
}

void Inventory::RequestClose() {
  scene[INVENTORY_TIMER].StartTimer(CLOSE_DELAY, [this] { StartHide(); });
}

// A refused close is not tried again: whatever keeps the bar up asks anew when it ends.
void Inventory::StartHide() {
  // Judged when the delay is over, not when the close was asked for: a flight that began in
  // between still keeps the bar up.
  const bool kept_up = opened_for_taskheader_ || held_open_ || flights_ > 0 || !autohide_ || !drag_.Dragged().empty();
  if (!opened_ || kept_up) return;
  opened_ = false;
  const Slide slide = SlideOf(header_layout_);
  SlideTo(slide.hide_pos_y, slide.time, Curve::EaseIn);
}

void Inventory::SlideTo(double y, double time, Curve curve, host::Callback then) {
  if (!header_layout_) scene["obj_int_inventory_fairy"].SetActive(true);
  scene[BODY].AnimateTo(host::Property::Y, y, time, curve, [this, then = std::move(then)] {
    // Comes before then, which may start the next slide.
    AnimEnded();
    if (then) then();
  });
}

// The first of the bar's animations to end after an opening gives the background its input back.
void Inventory::AnimEnded() {
  if (!std::exchange(background_blocked_, false)) return;
  // Starts the time over, so that OPEN_TIME counts from here and not from the start of the rise.
  scene[OPEN_TIMER].StartTimer(OPEN_TIME, [this] { Hide(); });
  scene[BACKGROUND].SetInput(true);
}

}  // namespace casebook
