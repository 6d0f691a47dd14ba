#include "game/interface/int_tutorial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/hud/fades.h"
#include "game/hud/frame_grid.h"
#include "game/hud/mod_interface.h"
#include "game/interface/arrow_bob.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/items.h"
#include "game/rules/tutorial_control.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using enum host::Curve;

const std::string BOX = "int_tutorial_impl";
const std::string RETRY_TIMER = "tmr_int_tutorial";
const std::string POINTER_TIMER = "tmr_int_tutorial_pointer";
const std::string EMPTY_AREA = "obj_int_tutorial_transpanent";
const std::string SHADE = "spr_int_tutorial_shade";  // Over the rest of the screen while a page blocks it.

constexpr GridSlices SLICES{.corner = {283, 141}, .mid = {2, 2}};
constexpr GridBounds BOUNDS{.fixed = {568, 0}, .border = {0, 2}, .min = {0, 284}, .max = {}};

constexpr double FADE_TIME = 0.3;
constexpr double RETRY_TIME = 0.1;
constexpr double POINTER_POLL_TIME = 0.05;
// How far along an arrow, from its picture's middle, what it points at may lie.
constexpr double ARROW_REACH_NEAR = 30;
constexpr double ARROW_REACH_FAR = 100;
// What the box keeps free between itself and the window's edge.
constexpr double WINDOW_MARGIN = 6;
constexpr double MIN_SCALE = 0.7;  // Smaller, and its text would be hard to read.

}  // namespace

void TutorialBox::Init(double depth) {
  Hang(depth);
  scene[RETRY_TIMER].AttachTo(TOP_LAYER);
  scene[POINTER_TIMER].AttachTo(TOP_LAYER);
  scene["obj_int_tutorial_buttons_left"].OnPress([this] { MouseDown(TutorialButton::Yes); });
  scene["obj_int_tutorial_buttons_right"].OnPress([this] { MouseDown(TutorialButton::No); });
  scene["obj_int_tutorial_buttons_mid"].OnPress([this] { MouseDown(TutorialButton::SkipAll); });
  scene[EMPTY_AREA].OnPress([this] { EmptyAreaPress(); });
  FollowScreen([this] {
    if (state_ != State::Closed) FitIntoWindow();
  });
}

void TutorialBox::Show(const TutorialRequest& request) {
  if (state_ != State::Closed) return;
  state_ = State::Showing;
  for (const TutorialArrow& arrow : TakeArrows(request)) ArrowShow(arrow);
  LayOut(request);
  Root().SetEnabled(true).SetAlpha(0);
  scene[SHADE].SetVisible(request.block);
  SetInputs(false, request.block, false);
  FadeUnderLock(1, [this, block = request.block] {
    state_ = State::Shown;
    SetInputs(true, block, !block);
    if (!block) FollowPointer();
  });
}

void TutorialBox::ShowWhenClosed(const TutorialRequest& request) {
  if (IsActive()) {
    Hide();
    scene[RETRY_TIMER].StartTimer(RETRY_TIME, [this, request] { ShowWhenClosed(request); });
  } else {
    scene[RETRY_TIMER].SetPlaying(false);
    Show(request);
  }
}

void TutorialBox::Hide() {
  if (state_ != State::Shown) return;
  state_ = State::Closing;
  LeaveAsked();
  for (const host::Object& arrow : std::exchange(arrows_, {})) {
    Fade(
        arrow, 0, FADE_TIME, [arrow] { arrow.Delete(); }, EaseOut);
  }
  SetInputs(false, true, false);
  FadeUnderLock(0, [this] {
    state_ = State::Closed;
    Root().SetEnabled(false);
  });
}

void TutorialBox::MouseDown(TutorialButton button) {
  cmn.audio.PlaySfx("aud_menu_click");
  if (state_ == State::Shown) cmn.engine.bus.Send(Event_Tutorial_Click{button});
}

// A press beside the box closes the page. When it lands on what the page points at, it goes on to that too: the click
// that the page asks for is not spent on closing it. Anywhere else it only closes the page.
void TutorialBox::EmptyAreaPress() {
  const std::string asked = AskedAt(cmn.engine.pointer.Position());
  cmn.tutorial.Tutorial_Click(TutorialButton::Empty);
  if (asked.empty() || state_ != State::Closing) return;
  const host::Object object = scene[asked];
  if (object.Draggable()) {
    cmn.engine.pointer.StartDrag(asked);
  } else if (const host::Callback press = object.Handler(host::Event::Press)) {
    press();
  }
}

// The empty area lies over the whole window, so the pointer over what the page points at tells, as that thing's own
// hover would, that a press acts there; anywhere else beside the box it is plain. The area takes no pointer motion of
// its own, so the pointer is looked at a few times a second while the page is up.
void TutorialBox::FollowPointer() {
  if (state_ != State::Shown || !scene[EMPTY_AREA].Input()) return LeaveAsked();
  const bool over_area = cmn.engine.pointer.Hovered() == EMPTY_AREA;
  if (const std::string asked = over_area ? AskedAt(cmn.engine.pointer.Position()) : std::string(); asked != asked_) {
    LeaveAsked();
    asked_ = asked;
    if (const host::Callback enter = asked_.empty() ? host::Callback() : scene[asked_].Handler(host::Event::Enter)) {
      enter();
    } else if (!asked_.empty()) {
      cmn.cursors.ShowCursor(CURSOR_HAND);
    }
  }
  scene[POINTER_TIMER].StartTimer(POINTER_POLL_TIME, [this] { FollowPointer(); });
}

void TutorialBox::LeaveAsked() {
  if (std::exchange(asked_, {}).empty()) return;
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  // Its own leave, to put back what its hover showed; the cursor it leaves is plain.
  if (const host::Callback leave = scene[asked_].Handler(host::Event::Leave)) leave();
}

// What lies under the point beneath the page, when one of the page's arrows points at it: it hangs from that thing or
// from something that holds it, or the line ahead of the arrow crosses it.
std::string TutorialBox::AskedAt(host::Vec2 point) const {
  const host::Object area = scene[EMPTY_AREA];
  area.SetInput(false);
  const std::string under = cmn.engine.pointer.HitTest(point);
  std::string asked;
  for (const host::Object& arrow : arrows_) {
    if (under.empty() || !asked.empty()) break;
    if (const std::string target = arrow.Parent(); target != Root().Name()) {
      if (scene[under].IsWithin(target)) asked = under;
      continue;
    }
    const host::Vec2 way{-std::sin(arrow.Angle()), -std::cos(arrow.Angle())};
    for (double along = ARROW_REACH_NEAR; along <= ARROW_REACH_FAR && asked.empty(); along += 10) {
      const host::Vec2 ahead = arrow.StagePosition() + way * along;
      if (cmn.engine.pointer.HitTest(ahead) == under) asked = under;
    }
  }
  area.SetInput(true);
  return asked;
}

bool TutorialBox::GetTutorialActive() {
  if (state_ != State::Shown) return false;
  MouseDown(TutorialButton::Yes);
  return true;
}

void TutorialBox::ForceShowEnd() {
  if (state_ == State::Showing) state_ = State::Shown;
}

void TutorialBox::ForceHideEnd() {
  if (state_ == State::Closing) state_ = State::Closed;
}

void TutorialBox::LayOut(const TutorialRequest& request) {
  const host::Vec2 text_size = scene["txt_int_tutorial"].SetTextId(request.text_id).DrawnSize();
  const host::Vec2 size = FrameGridSet(scene, "int_tutorial", GetParamsForGrid(BOUNDS, text_size), SLICES);
  scene[BOX].SetInputRect(host::Rect::Centred(size));
  point_ = request.position;
  size_ = size;
  FitIntoWindow();
  const bool is_question = request.text_id == "str_tutorial_page_1";
  scene["txt_int_tutorial_buttons_left"].SetTextId(is_question ? "str_int_tutorial_yes" : "str_int_tutorial_ok");
  scene["obj_int_tutorial_buttons_mid"].SetVisible(request.offer_skip_all).SetInput(request.offer_skip_all);
}

// A page's point is chosen beside what it points at in the widest window. A narrower window shows less of the stage
// at its sides, and there a box that would reach past the window's edge keeps its edge that faces what it points at
// and is drawn smaller towards the window's edge, so that all of it stays in sight and nothing it speaks of is covered.
void TutorialBox::FitIntoWindow() {
  const double half_shown = cmn.engine.display.StageWidth() / 2;
  const host::Vec2 low{host::STAGE_CENTRE.x - half_shown + WINDOW_MARGIN, WINDOW_MARGIN};
  const host::Vec2 high{host::STAGE_CENTRE.x + half_shown - WINDOW_MARGIN, host::STAGE_HEIGHT - WINDOW_MARGIN};
  const host::Vec2 near = point_ - size_ * 0.5, far = point_ + size_ * 0.5;
  double scale = 1;
  for (const auto axis : {&host::Vec2::x, &host::Vec2::y}) {
    if (far.*axis > high.*axis) scale = std::min(scale, (high.*axis - near.*axis) / size_.*axis);
    if (near.*axis < low.*axis) scale = std::min(scale, (far.*axis - low.*axis) / size_.*axis);
  }
  scale = std::clamp(scale, MIN_SCALE, 1.0);
  host::Vec2 middle = point_;
  for (const auto axis : {&host::Vec2::x, &host::Vec2::y}) {
    const double half = size_.*axis * scale / 2;
    if (far.*axis > high.*axis) middle.*axis = near.*axis + half;
    if (near.*axis < low.*axis) middle.*axis = far.*axis - half;
    // A box that cannot keep its edge and still fit is moved in whole.
    middle.*axis = std::clamp(middle.*axis, low.*axis + half, std::max(low.*axis + half, high.*axis - half));
  }
  scene[BOX].SetScale(scale).SetPosition(middle);
}

void TutorialBox::FadeUnderLock(double alpha, host::Callback on_end) {
  // Its own hold of the lock: what a press beside the box passed on may have taken the lock since, for longer.
  const Items::LockTicket ticket = cmn.items.TakeLock();
  const auto unlock = [this, ticket, on_end = std::move(on_end)] {
    // A scene's win holds the lock until its dialog is up, which lifts it: the scene must not be left before.
    if (!cmn.interface.IsWinAwaitingItsDialog()) cmn.items.ReleaseLock(ticket);
    on_end();
  };
  Fade(Root(), alpha, FADE_TIME, unlock, EaseOut);
}

void TutorialBox::SetInputs(bool box, bool block, bool empty_area) {
  scene[BOX].SetInput(box);
  scene["obj_int_tutorial_input"].SetInput(block);
  scene["obj_int_tutorial_transpanent"].SetInput(empty_area);
}

std::vector<TutorialArrow> TutorialBox::TakeArrows(const TutorialRequest& request) {
  if (!request.arrows.empty()) return request.arrows;
  auto stored = tutorial_arrows_show.extract(request.text_id);
  return stored ? std::move(stored.mapped()) : std::vector<TutorialArrow>();
}

void TutorialBox::ArrowShow(const TutorialArrow& arrow) {
  const host::Object picture = scene["spr_int_tutorial_arrow"].Clone("_" + std::to_string(arrows_.size() + 1));
  arrows_.push_back(picture);
  picture.AttachTo(arrow.target.empty() ? Root().Name() : arrow.target);
  StartArrowBob(picture.SetPosition(arrow.position).SetAngle(arrow.angle));
  Fade(picture.SetAlpha(0), 1, FADE_TIME, {}, EaseInOut);
}

}  // namespace casebook
