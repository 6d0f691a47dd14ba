// The rating room: three slides to leaf through, and the question whether the player likes the game.
#include <array>
#include <optional>
#include <string>

#include "game/dialogs/dialogs.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/port.h"
#include "game/levels/menu/rooms.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/operations.h"
#include "host/texts.h"

namespace casebook::menu {
namespace {

using enum host::Curve;
using enum host::Pair;
using enum host::Property;
using host::STAGE_CENTRE;
using Page = host::Bridge::Page;

struct Slide {
  // Where the thumbnail rests when the slide is not zoomed.
  host::Vec2 home;
  // The depth it returns to after having been raised to ZOOMED_DEPTH.
  double depth;
  // Where the marker stands among the dots while this slide is shown.
  double marker_x;
};
constexpr std::array<Slide, 3> SLIDES{{{{230, 640}, 3, -48}, {{230, 400}, 2, 0}, {{230, 160}, 1, 47}}};
constexpr int SLIDE_COUNT = SLIDES.size();

constexpr host::Vec2 THUMBNAIL{0.3, 0.3};
constexpr host::Vec2 ARRIVING{0.4, 0.4};
constexpr host::Vec2 FULL_SIZE{1, 1};
constexpr double ZOOMED_DEPTH = 11;
constexpr double BACKDROP_ALPHA = 0.6;
constexpr double BACKDROP_FADE_TIME = 0.2;
constexpr double ZOOM_TIME = 0.3;
constexpr double LEAVE_TIME = 1;
constexpr double LEAVE_DISTANCE = 1100;
constexpr double LEAF_TIME = 1.3;

// A slide is either a thumbnail at home or full size in the centre. ScreenDown switches between
// the two, and ArrowDown swaps the full-size slide for a neighbour. Both set busy_ and ignore
// calls until the last of their animations clears it.
class Rating : public Module {
 public:
  Rating(Hub& hub, const std::string& name) : Module(hub, name) {
    host::Operations& operations = cmn.engine.operations;
    // With a number the call means that slide; without one it means the slide that is current.
    operations.Add("ScreenDown", [this](const host::Call& call) {
      ScreenDown(call.Has(0) ? static_cast<int>(call.Number(0)) : screen_curr_);
    });
    operations.Add("ArrowDown", [this](const host::Call& call) { ArrowDown(static_cast<int>(call.Number(0))); });
    operations.Add("BackDown", [this] { Leave({}); });
    operations.Add("SequelDown", [this] { Leave(Page::Rating); });
    operations.Add("SequelFeedbackDown", [this] { Leave(Page::Feedback); });
  }

  void Init() override {
    const host::Texts& texts = cmn.engine.texts;
    scene["txt_sequel_text"].SetText(texts.Get("str_sequel_text_1") + texts.Get("window_title_ce") + "?");
    scene["txt_sequel_sneakpeak"].SetAlpha(0);
  }

 private:
  host::Object Picture(int number) { return scene["spr_sequel_screen_" + std::to_string(number)]; }
  // Needs a current slide: at 0 the index wraps round and at() throws.
  const Slide& Current() const { return SLIDES.at(screen_curr_ - 1); }

  void ScreenDown(int number) {
    if (busy_) return;
    cmn.dialog.button_click_sound();
    cmn.port.TapDown();
    busy_ = true;
    screen_curr_ = number;
    // The scale itself tells the state: 1 is full size and zooms out, the 0.3 of a thumbnail zooms
    // in. The busy_ check keeps this from being read halfway through a zoom.
    Picture(number).Scale().x == 1 ? ZoomOut() : ZoomIn();
  }

  void ZoomIn() {
    backdrop_.SetInput(true).AnimateTo(Alpha, BACKDROP_ALPHA, BACKDROP_FADE_TIME);
    controls_.SetEnabled(true).Animate(Alpha, {{0, Linear, 0}, {0.1, Linear, 0}, {0.4, Linear, 1}});
    // Raised before it grows, so that it passes over the backdrop and the other slides.
    Picture(screen_curr_).SetDepth(ZOOMED_DEPTH);
    Zoom(STAGE_CENTRE, FULL_SIZE, 1);
    marker_.SetX(Current().marker_x);
  }

  void ZoomOut() {
    backdrop_.SetInput(false).AnimateTo(Alpha, 0, BACKDROP_FADE_TIME);
    controls_.SetEnabled(false);
    // Lowered after 0.1 seconds, while the slide is still shrinking.
    SinkAfter(0.1);
    Zoom(Current().home, THUMBNAIL, 0);
  }

  void Zoom(host::Vec2 place, host::Vec2 scale, double dots_alpha) {
    Picture(screen_curr_)
        .AnimateTo(Position, place, ZOOM_TIME, EaseInOut)
        .AnimateTo(Scale, scale, ZOOM_TIME, EaseInOut);
    // The dots take as long as the picture does, so the end of their fade also marks the end of
    // the zoom.
    scene["spr_sequel_circles"].AnimateTo(Alpha, dots_alpha, ZOOM_TIME, Linear, [this] { busy_ = false; });
  }

  // The current slide goes back behind the backdrop.
  void SinkAfter(double time) {
    scene["tmr_sequel_depth"].StartTimer(
        time, [picture = Picture(screen_curr_), depth = Current().depth] { picture.SetDepth(depth); });
  }

  void ArrowDown(int way) {
    if (busy_) return;
    cmn.dialog.button_click_sound();
    cmn.port.TapDown(LEAF_TIME);
    busy_ = true;

    // The handle, its home and the timer in SinkAfter all belong to the old slide, so they must be
    // taken before screen_curr_ moves on.
    const host::Object leaving = Picture(screen_curr_);
    leaving.AnimateTo(Scale, THUMBNAIL, LEAVE_TIME, EaseInOut)
        .AnimateTo(Position, STAGE_CENTRE + host::Vec2{LEAVE_DISTANCE * way, 0}, LEAVE_TIME, EaseInOut,
                   [leaving, home = Current().home] { leaving.SetPosition(home); });
    SinkAfter(0.9);

    // Goes round at both ends: from slide 1 with -1, (0 - 1 + 3) % 3 + 1 is 3, and from slide 3
    // with 1 it is 1. Without the added count the remainder would be negative.
    screen_curr_ = (screen_curr_ - 1 + way + SLIDE_COUNT) % SLIDE_COUNT + 1;
    // Moving to its own place only measures out 0.3 seconds. By then the marker has faded out, so
    // its jump to the new dot isn't seen.
    marker_.AnimateTo(X, marker_.Position().x, ZOOM_TIME, Linear, [this] { marker_.SetX(Current().marker_x); })
        .Animate(Alpha, {{0, EaseInOut, 1}, {ZOOM_TIME, EaseInOut, 0}, {LEAVE_TIME, EaseInOut, 1}});
    // The buttons are gone while the slides pass and are fully back at 1.3 seconds, just as busy_
    // is cleared.
    controls_.Animate(Alpha, {{0, Linear, 1}, {ZOOM_TIME, Linear, 0}, {LEAVE_TIME, Linear, 0}, {LEAF_TIME, Linear, 1}});
    Picture(screen_curr_)
        .SetDepth(ZOOMED_DEPTH)
        .SetScale(ARRIVING)
        .AnimateTo(Position, STAGE_CENTRE, ZOOM_TIME, EaseInOut)
        .AnimateTo(Scale, FULL_SIZE, LEAF_TIME, EaseInOut, [this] { busy_ = false; });
  }

  // An empty value goes straight back to the menu; otherwise the page is opened first.
  void Leave(std::optional<Page> by_way_of) {
    cmn.dialog.button_click_sound();
    if (by_way_of) cmn.engine.bridge.OpenPage(*by_way_of);
    cmn.room.GotoRoom(MAIN_MENU_ROOM);
  }

  const host::Object backdrop_ = scene["spr_sequel_screen_black"];
  const host::Object controls_ = scene["obj_sequel_btn_screen_hub"];
  const host::Object marker_ = scene["spr_sequel_circle"];
  int screen_curr_ = 0;  // From 1; 0 before any slide has been zoomed.
  bool busy_ = false;
};

}  // namespace

std::unique_ptr<Module> MakeRating(Hub& hub, const std::string& name) { return MakeModule<Rating>(hub, name); }

}  // namespace casebook::menu
