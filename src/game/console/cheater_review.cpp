/*
 * Runs a review session over a paused level. The first press of the review key opens a field, a
 * press on the field drops a numbered mark with its box, note and band, and the next press of the
 * key asks for a screenshot, whose arrival takes the field down. The objects of a mark are found
 * by name, a prefix plus its number, so the scene holds their places and sizes and the class only
 * flags and counters. No mark is added while a note is open, so the open note has the newest
 * number.
 */
#include "game/console/cheater_review.h"

#include <cmath>
#include <numbers>

#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/pointer.h"
#include "host/scene.h"

namespace casebook {
namespace {

using host::Property;
using host::Vec2;

// The templates in the console's scene data, which every mark and note is copied from.
const std::string FIELD_TEMPLATE = "obj_cheater_default_review_field";
const std::string MARK_TEMPLATE = "spr_cheater_default_review_field_mark";
const std::string NOTE_TEMPLATE = "ted_cheater_default_review_field_text";
const std::string TEXT_TEMPLATE = "txt_cheater_default_review_field_text";
const std::string BACK_TEMPLATE = "spr_cheater_default_review_field_back";
const std::string LINK_TEMPLATE = "grd_cheater_default_review_field_link";

// The band's layout takes a mark as 64 by 64 and a box as 300 by 64, at scale 1.
constexpr double MARK_HALF = 32;
constexpr double BOX_HALF_WIDTH = 150;
constexpr double BOX_HALF_HEIGHT = 32;
constexpr double BOX_HEIGHT = 64;
constexpr double BAND_HALF_WIDTH = 9;
constexpr double RESIZE_PERIOD = 0.01;
constexpr double LABEL_PULSE = 1.5;
constexpr double BLINK = 0.3;
constexpr double RIGHT_ANGLE = 1.57;
constexpr double QUARTER = 0.785;
constexpr double THREE_QUARTERS = 2.355;

Vec2 Toward(Vec2 point, double direction, double distance) {
  return {point.x + distance * std::cos(direction), point.y + distance * std::sin(direction)};
}

}  // namespace

// The handlers go on the templates alone; the field and the notes copied later rely on carrying
// them over.
void ConsoleReview::InitReviewMode() {
  scene[FIELD_TEMPLATE].OnPress([this] { ReviewMark(); });
  scene[NOTE_TEMPLATE].On(host::Event::TextEnter, [this] { ReviewTextEditingDone(); });
  reviewmode_enabled_ = false;
  review_text_editing_ = false;
  review_mark_count_ = 0;
  review_mark_dragged_.reset();
}

Vec2 ConsoleReview::Cursor() const { return cmn.engine.pointer.Position(); }

void ConsoleReview::ReviewMode() {
  if (!reviewmode_enabled_) {
    reviewmode_enabled_ = true;
    scene.SetLevelPaused(true);
    const host::Object field = scene[FIELD_TEMPLATE].CopyAs(FIELD).AttachTo(host::APPLICATION_LAYER);
    scene[LABEL].AttachTo(field.Name());
    scene[LABEL].Animate(Property::Alpha,
                         {{0, host::Curve::EaseInOut, 0.5},
                          {LABEL_PULSE, host::Curve::EaseInOut, 1.0},
                          {2 * LABEL_PULSE, host::Curve::EaseInOut, 0.5}},
                         {}, {.loop = true});
    return;
  }
  // An open note is finished first, so the picture shows its text as a label, or no mark if it was
  // empty.
  ReviewTextEditingDone();
  // Subscribed before the request goes out, so that an answer sent at once is not missed.
  screenshot_saved_ = cmn.engine.bus.Subscribe<host::ScreenshotSaved>([this] { ReleaseReview(); });
  cmn.engine.bus.Send(host::ScreenshotRequest{});
}

// The mark count is kept: after three marks the next session begins with number 4. Only
// InitReviewMode sets it back to 0.
void ConsoleReview::ReleaseReview() {
  screenshot_saved_.reset();
  reviewmode_enabled_ = false;
  // The label is attached again in the next session, so it leaves the field before the field is
  // deleted.
  scene[LABEL].StopAnimation(Property::Alpha).Detach();
  scene[FIELD].Delete();
  scene.SetLevelPaused(false);
  review_text_editing_ = false;
  review_mark_dragged_.reset();
}

void ConsoleReview::ReviewMark() {
  if (review_text_editing_) return;
  const int n = ++review_mark_count_;
  const Vec2 p = Cursor();

  const host::Object mark = scene[MARK_TEMPLATE].CopyAs(Of(MARK, n)).SetPosition(p).AttachTo(FIELD);
  mark.On(host::Event::DragStart, [this, n] { ReviewMarkDragStart(n); })
      .On(host::Event::DragMove, [this, n] { ReviewMarkDrag(n); })
      .On(host::Event::Drop, [this, n] { ReviewMarkDrop(n); });
  for (const Property channel : {Property::Green, Property::Blue}) {
    mark.Animate(
        channel,
        {{0, host::Curve::EaseInOut, 0}, {BLINK, host::Curve::EaseInOut, 1}, {2 * BLINK, host::Curve::EaseInOut, 0}},
        {}, {.loop = true});
  }

  // A mark at x 600 gets its box at 414, and one at exactly 512 gets it at 698. At scale 1 this
  // leaves 186 - 150 - 32 = 4 units for the band.
  const double box_x = p.x > STAGE_MIDDLE ? p.x - BOX_DISTANCE : p.x + BOX_DISTANCE;
  const host::Object box = scene[BACK_TEMPLATE].CopyAs(Of(BACK, n)).SetPosition({box_x, p.y}).AttachTo(FIELD);
  box.On(host::Event::DragStart, [this, n] { ReviewBackDragStart(n); })
      .On(host::Event::DragMove, [this, n] { ReviewBackDrag(n); })
      .On(host::Event::Drop, [this, n] { ReviewBackDrop(n); });

  scene[NOTE_TEMPLATE].CopyAs(Of(NOTE, n)).SetPosition(box.Position()).AttachTo(FIELD).SetFocus(true);
  scene[LINK_TEMPLATE].CopyAs(Of(LINK, n)).SetPosition({0, 0}).AttachTo(FIELD);
  ReviewLinkUpdatePos(n);
  review_text_editing_ = true;
  scene.Create(host::Kind::Timer, Of(TIMER, n), FIELD).StartTimer(RESIZE_PERIOD, [this] { ReviewBackUpdate(); });
}

// Each run starts the timer again, so the box follows the text as it is typed. A note drawn 96
// high gives a scale of 96 / 64 = 1.5.
void ConsoleReview::ReviewBackUpdate() {
  if (!review_text_editing_) return;
  const int n = review_mark_count_;
  const host::Object box = scene[Of(BACK, n)];
  box.SetScale({box.Scale().x, scene[Of(NOTE, n)].DrawnSize().y / BOX_HEIGHT});
  scene[Of(TIMER, n)].StartTimer(RESIZE_PERIOD, [this] { ReviewBackUpdate(); });
}

void ConsoleReview::ReviewTextEditingDone() {
  if (!review_text_editing_) return;
  const int n = review_mark_count_;
  review_text_editing_ = false;
  scene[Of(TIMER, n)].Delete();
  const host::Object note = scene[Of(NOTE, n)];
  const std::string text = note.Text();
  const Vec2 at = note.Position();
  note.Delete();
  // An empty note takes its mark, box and band with it, but not its number: after an empty note 3
  // the next mark is 4.
  if (text.empty()) {
    for (const std::string& prefix : {MARK, BACK, LINK}) scene[Of(prefix, n)].Delete();
    return;
  }
  const host::Object mark = scene[Of(MARK, n)];
  for (const Property channel : {Property::Green, Property::Blue}) {
    mark.AnimateTo(channel, 0, BLINK, host::Curve::EaseInOut);
  }
  // The text label takes no input, so that a press on it is left to the box, which moves the label
  // along.
  mark.SetInput(true);
  scene[Of(BACK, n)].SetInput(true);
  scene[TEXT_TEMPLATE].CopyAs(Of(TEXT, n)).SetText(text).SetPosition(at).SetInput(false).AttachTo(FIELD);
}

void ConsoleReview::ReviewMarkDragStart(int mark) {
  cmn.cursors.ShowCursor(CURSOR_NULL);
  // Tells ReviewMarkUp and ReviewMarkDown which mark to scale; dragging a box does not set it.
  review_mark_dragged_ = mark;
}

void ConsoleReview::ReviewMarkDrag(int mark) {
  scene[Of(MARK, mark)].SetPosition(Cursor());
  ReviewLinkUpdatePos(mark);
}

void ConsoleReview::ReviewMarkDrop(int /*mark*/) {
  cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  review_mark_dragged_.reset();
}

void ConsoleReview::ReviewBackDragStart(int /*mark*/) { cmn.cursors.ShowCursor(CURSOR_NULL); }

void ConsoleReview::ReviewBackDrag(int mark) {
  const Vec2 p = Cursor();
  scene[Of(BACK, mark)].SetPosition(p);
  scene[Of(TEXT, mark)].SetPosition(p);
  ReviewLinkUpdatePos(mark);
}

void ConsoleReview::ReviewBackDrop(int /*mark*/) { cmn.cursors.ShowCursor(CURSOR_DEFAULT); }

void ConsoleReview::ScaleDraggedMark(double step) {
  if (!review_mark_dragged_) return;
  const host::Object mark = scene[Of(MARK, *review_mark_dragged_)];
  const double scale = mark.Scale().x + step;
  mark.SetScale({scale, scale});
}

// The angle from mark to box picks the sides that the band joins. A mark at (600, 300) with its
// box at (414, 300) gives pi, so the band runs from the mark's left edge, 568, to the box's right
// edge, 564. The left side is the last branch because its angles lie on both sides of the jump
// from pi to -pi.
void ConsoleReview::ReviewLinkUpdatePos(int mark) {
  const host::Object m = scene[Of(MARK, mark)];
  const host::Object b = scene[Of(BACK, mark)];
  const Vec2 mp = m.Position();
  const Vec2 bp = b.Position();
  const Vec2 ms = m.Scale();
  const Vec2 bs = b.Scale();
  Vec2 mark_end = mp;
  Vec2 box_end = bp;
  const double a = std::atan2(bp.y - mp.y, bp.x - mp.x);
  if (a >= -QUARTER && a < QUARTER) {  // The box lies to the right.
    mark_end.x = mp.x + MARK_HALF * ms.x;
    box_end.x = bp.x - BOX_HALF_WIDTH;
  } else if (a >= -THREE_QUARTERS && a < -QUARTER) {  // Above.
    mark_end.y = mp.y - MARK_HALF * ms.y;
    box_end.y = bp.y + BOX_HALF_HEIGHT * bs.y;
  } else if (a >= QUARTER && a < THREE_QUARTERS) {  // Below.
    mark_end.y = mp.y + MARK_HALF * ms.y;
    box_end.y = bp.y - BOX_HALF_HEIGHT * bs.y;
  } else {  // To the left.
    mark_end.x = mp.x - MARK_HALF * ms.x;
    box_end.x = bp.x + BOX_HALF_WIDTH;
  }
  // Each end is split 9 units to either side, across the band's direction, so the band is 18 wide.
  // The corners go mark, box, mark, box: one long side, then the other.
  const double along = std::atan2(box_end.y - mark_end.y, box_end.x - mark_end.x);
  scene[Of(LINK, mark)].SetCorners(
      {Toward(mark_end, along - RIGHT_ANGLE, BAND_HALF_WIDTH), Toward(box_end, along - RIGHT_ANGLE, BAND_HALF_WIDTH),
       Toward(mark_end, along + RIGHT_ANGLE, BAND_HALF_WIDTH), Toward(box_end, along + RIGHT_ANGLE, BAND_HALF_WIDTH)});
}

}  // namespace casebook
