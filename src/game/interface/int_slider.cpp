/*
 * Scrolls a wide room picture between its middle and its ends when the pointer rests on an arrow
 * at the screen's edge. InitSlider readies a room: it clears the old arrows, brings up the allowed
 * ones and settles both axes. ClickObj then moves the room's centre object, and Settle works out
 * from its new offset which arrows to offer next. The room name in place_ decides which scene
 * objects are moved, while up_ records which arrows are up.
 */
#include "game/interface/int_slider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/hover_glow.h"
#include "game/rules/items.h"

namespace casebook {
namespace {

using enum PanoramaSlider::Side;
using host::Property;

constexpr std::array SIDES{LEFT, RIGHT, UP, DOWN};
// Indexed by Side, so the names must keep the order of the enum's values.
constexpr std::array SIDE_NAMES{"left", "right", "up", "down"};

constexpr double SCROLL_TIME = 1;
constexpr double NARROW_SCREEN_EXTRA = (host::WIDE_STAGE_WIDTH - host::STAGE_WIDTH) / 2;
constexpr double SIDE_AREA_X = 459;
constexpr double BOB_HEIGHT = 4;
constexpr double BOB_TIME = 2;
constexpr double ARROWS_Y = 384;
constexpr double ARROWS_Y_UNDER_NARRATION = 430;
constexpr double MAKE_ROOM_TIME = 0.3;

bool IsSideways(PanoramaSlider::Side side) { return side == LEFT || side == RIGHT; }
Property AxisOf(PanoramaSlider::Side side) { return IsSideways(side) ? Property::X : Property::Y; }
// The way that the picture moves to bring that side into view.
double SignOf(PanoramaSlider::Side side) { return side == LEFT || side == UP ? 1 : -1; }

// Visibility and input change together, so an area that cannot be seen takes no pointer.
void Offer(const host::Object& click_area, bool offered) { click_area.SetInput(offered).SetAlpha(offered ? 1 : 0); }

}  // namespace

// Each entry holds the chapter, the room, the sides allowed at the start in the order of Side, and
// how far the picture moves from its middle to an end.
PanoramaSlider::PanoramaSlider(Hub& hub)
    : Widget(hub),
      panoramas_{{"level1", "rm_car", {true, true, false, false}, 256},
                 {"level2", "rm_outsidehotel", {true, true, false, false}, 256}} {}

void PanoramaSlider::Init(double depth) {
  Hang(depth);
  FollowScreen([this] { Place(); });
  for (const Side side : SIDES) {
    // Entering is enough to scroll; no press is needed. The click area and the arrow's picture
    // share both handlers.
    const auto enter = [this, side] {
      Arrow("spr", side, "_sidefocus").SetAlpha(1);
      GlowEnter(cmn, Arrow("fx", side).Name());
      ClickObj(side);
    };
    const auto leave = [this, side] { GlowLeave(cmn, Arrow("fx", side).Name()); };
    ClickArea(side).OnHover(enter, leave);
    Arrow("spr", side).OnHover(enter, leave);

    for (const host::Object& object : {Arrow("spr", side), Arrow("vid", side, "_on"), Arrow("vid", side, "_off")}) {
      // The motion is relative, so the arrows bob around wherever they stand: 4 along their own
      // axis and back within 2 seconds.
      object.Animate(AxisOf(side), {{0, {}, 0}, {BOB_TIME / 2, {}, BOB_HEIGHT}, {BOB_TIME, {}, 0}}, {},
                     {.loop = true, .relative = true});
    }
  }
}

void PanoramaSlider::InitSlider(const std::string& place) {
  // Set before anything else, because Centre and Overlay build their object names from it.
  place_ = place;
  Hide();
  if (!OnScreen()) return;
  scene["obj_int_slider"].SetInput(true);
  Show();
  // One call for each axis: LEFT also covers RIGHT, and UP covers DOWN.
  Settle(LEFT);
  Settle(UP);
  Place();
}

void PanoramaSlider::CloseSlider(const std::string& place) {
  place_ = place;
  if (!Find(place)) return;
  // The picture goes back to its middle, so a later visit does not start scrolled.
  Centre().SetPosition({});
  Overlay().SetPosition({});
  Place();
}

void PanoramaSlider::Show() {
  const Panorama* panorama = OnScreen();
  const auto is_missing = [&](Side side) { return panorama && panorama->allowed[side] && !up_[side]; };
  // With nothing to bring up, only the input returns, without sound or video.
  if (std::ranges::none_of(SIDES, is_missing)) {
    scene["obj_int_slider_root"].SetInput(true);
    return;
  }
  cmn.audio.PlaySfx("common/audio/aud_display_show_arrow");
  for (const Side side : SIDES) {
    // No arrow comes up towards an end where the view already is. At x = 256 LEFT gives 256 and is
    // skipped, RIGHT gives -256 and comes up; at 0 both do.
    if (is_missing(side) && Centre().Get(AxisOf(side)) * SignOf(side) <= 0) BringUp(side);
  }
}

void PanoramaSlider::Hide() {
  if (!AnyArrowUp()) return;
  cmn.audio.PlaySfx("common/audio/aud_display_hide_arrow");
  for (const Side side : SIDES) {
    // Away from a panorama every arrow is put away, even one that up_ does not list.
    if (!up_[side] && OnScreen()) continue;
    up_[side] = false;
    Arrow("spr", side).SetAlpha(0);
    Arrow("vid", side, "_off").SetAlpha(1).SetFrame(0).PlayVideo([this, side] {
      Offer(ClickArea(side), false);
      Arrow("vid", side, "_off").SetAlpha(0);
    });
  }
}

void PanoramaSlider::ClickObj(Side side) {
  cmn.audio.PlaySfx("common/audio/aud_display_move");
  cmn.items.Lock(true);
  const double start = Centre().Get(AxisOf(side));
  // From the middle, or from that same side, the move goes to the end; from the opposite side it
  // stops in the middle. LEFT takes 0 to 256 but -256 to 0, so crossing the whole picture takes
  // two moves.
  const double end = start * SignOf(side) >= 0 ? SignOf(side) * Reach(side) : 0;
  // No second scroll can start from the click areas during this one; Settle offers those of the
  // moved axis again.
  for (const Side each : SIDES) ClickArea(each).SetInput(false);
  Centre().AnimateTo(AxisOf(side), end, SCROLL_TIME, {}, [this, side] {
    cmn.items.Lock(false);
    Settle(side);
  });
  CarryHintAlong(AxisOf(side), end - start);
}

void PanoramaSlider::MoveBbtDown() {
  if (AnyArrowUp()) scene["obj_int_slider"].AnimateTo(Property::Y, ARROWS_Y_UNDER_NARRATION, MAKE_ROOM_TIME);
}

void PanoramaSlider::MoveBbtUp() {
  const host::Object arrows = scene["obj_int_slider"];
  if (AnyArrowUp()) {
    arrows.AnimateTo(Property::Y, ARROWS_Y, MAKE_ROOM_TIME);
  } else {
    // With no arrow up there is no motion to show, so the place is set at once.
    arrows.SetY(ARROWS_Y);
  }
}

PanoramaSlider::Panorama* PanoramaSlider::Find(const std::string& room) {
  const auto found = std::ranges::find_if(panoramas_, [&](const Panorama& panorama) {
    // Both must match: the same room in another chapter is no panorama.
    return panorama.room == room && panorama.chapter == cmn.ox_global.Common().chapter;
  });
  return found == panoramas_.end() ? nullptr : &*found;
}

PanoramaSlider::Panorama* PanoramaSlider::OnScreen() { return Find(cmn.room.GetCurrentRoom()); }

// Changes only the flags; the arrows follow at the next Show or Settle. A room that is not listed
// is ignored.
void PanoramaSlider::Allow(const std::string& room, const std::vector<Side>& sides, bool allowed) {
  Panorama* panorama = Find(room);
  if (!panorama) return;
  for (const Side side : sides) panorama->allowed[side] = allowed;
}

bool PanoramaSlider::AnyArrowUp() const { return std::ranges::count(up_, true) > 0; }

// A 4:3 screen shows less of the picture, so it scrolls further.
double PanoramaSlider::Reach(Side side) {
  // Sideways this gives 256 on a wide screen and 256 plus NARROW_SCREEN_EXTRA on a narrow one; up
  // and down never get the extra.
  const Panorama* panorama = OnScreen();
  return (panorama ? panorama->width : 0) + (IsSideways(side) && !IsWideScreen() ? NARROW_SCREEN_EXTRA : 0);
}

void PanoramaSlider::BringUp(Side side) {
  // Marked before the video ends, so that another Show meanwhile does not start the arrow again.
  up_[side] = true;
  Arrow("vid", side, "_off").SetAlpha(0).StopPlaying();
  Arrow("vid", side, "_on").SetAlpha(1).SetFrame(0).PlayVideo([this, side] {
    // The player may have left the panorama while the video ran.
    if (!OnScreen()) return;
    scene["obj_int_slider_root"].SetInput(true);
    Offer(ClickArea(side), true);
    Arrow("spr", side).SetAlpha(1);
    Arrow("vid", side, "_on").SetAlpha(0);
  });
}

// Offers those arrows of the side's axis towards which the view can still move.
void PanoramaSlider::Settle(Side side) {
  Arrow("spr", side, "_sidefocus").SetAlpha(0);
  const Panorama* panorama = OnScreen();
  const double offset = Centre().Get(AxisOf(side));
  current_pos_ = "mid";
  for (const Side each : SIDES) {
    if (AxisOf(each) == AxisOf(side)) {
      const double towards = offset * SignOf(each);
      // The way back to the middle is offered even if that side is not allowed; the flag counts
      // only in the middle. At x = 256 RIGHT is offered, LEFT is not, and current_pos_ becomes
      // "left".
      Offer(ClickArea(each), towards < 0 || (towards == 0 && panorama && panorama->allowed[each]));
      if (towards < 0) Arrow("spr", each).SetAlpha(1);
      if (towards > 0) current_pos_ = SIDE_NAMES[each];
    }
    // Read back for all four sides, so up_ agrees with what the pointer can use.
    up_[each] = ClickArea(each).Input();
  }
}

void PanoramaSlider::CarryHintAlong(Property axis, double distance) {
  const std::string target = cmn.hints.ShownTarget("rm_" + GetObjectName(place_));
  const host::Object hint = scene["obj_hint_" + target];
  // A hint on an arrow stays put, since the arrows do not scroll with the picture.
  if (hint.Exists() && target.find("spr_focus_arrow") == std::string::npos) {
    hint.AnimateTo(axis, hint.Get(axis) + distance, SCROLL_TIME);
  }
}

void PanoramaSlider::Place() {
  ClickArea(LEFT).SetX(-SIDE_AREA_X - WideOffset());
  ClickArea(RIGHT).SetX(SIDE_AREA_X + WideOffset());
  // Not every listed room switches the slider on.
  if (!OnScreen() || !Centre().Exists() || Centre().Position().x == 0) return;
  // The side is kept and only the distance is renewed: -256 becomes -(256 + NARROW_SCREEN_EXTRA)
  // when the screen turns narrow.
  const double x = std::copysign(Reach(LEFT), Centre().Position().x);
  Centre().SetX(x);
  Overlay().SetX(x);
}

host::Object PanoramaSlider::Centre() const { return scene["obj_" + GetObjectName(place_) + "_center"]; }

host::Object PanoramaSlider::Overlay() const { return scene["rm_" + GetObjectName(place_) + "_providence"]; }

host::Object PanoramaSlider::ClickArea(Side side) const {
  return scene[std::string("obj_int_slider_clk_") + SIDE_NAMES[side]];
}

host::Object PanoramaSlider::Arrow(const std::string& prefix, Side side, const std::string& suffix) const {
  return scene[prefix + "_focus_arrow_" + SIDE_NAMES[side] + suffix];
}

}  // namespace casebook
