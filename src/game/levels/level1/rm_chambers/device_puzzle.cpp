/*
 * Lets the player sweep a lens over the room to find hidden knots. A timer calls Tick every 0.02
 * seconds, which moves the lens to the pointer and clips the rope's picture to a square that
 * follows it, so the rope shows only there. A press finds a knot under the lens's centre, records
 * it in the saved KnotHunt and lets Untie play the effect before the scene is updated and the win
 * checked. OnShow starts the ticking and OnHide has to end it.
 */
#include "game/levels/level1/rm_chambers/device_puzzle.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/levels/level1/rm_chambers/tracker.h"
#include "game/puzzles/knot_hunt.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::level1 {
namespace {

using host::Curve;
using host::Property;
using puzzles::KnotHunt;

const std::string STAGE = "obj_chambers_mmg_device_stage";
// The input area, and the areas that take the lens on down to the bar around the room's way back.
const std::array<std::string, 4> AREAS{
    "obj_chambers_mmg_device_area_enter_stage", "obj_chambers_mmg_device_area_left_of_way_back",
    "obj_chambers_mmg_device_area_right_of_way_back", "obj_chambers_mmg_device_area_below_way_back"};
const std::string LENS = "spr_chambers_mmg_device_tracker";
const std::string LENS_CENTRE = "obj_chambers_mmg_device_center";
const std::string ROPE_VIEW = "obj_chambers_mmg_device_rope_crop";
const std::string COUNTER = "spr_chambers_mmg_device_number";
const std::string TIMER = "tmr_chambers_mmg_device_stage";
const std::string SCAN = "anm_chambers_mmg_device_tracker_4";
const std::string BURST = "anm_chambers_mmg_device_tracker_win";
const std::string DEVICE_NUMBER_RESOURCE = "assets/levels/level1/rm_chambers/layers/mmg_device/";

// The offset from the pointer to the top left corner of the rope's clip. A pointer at (800, 600)
// gives (94, 75), and the square of 170 reaches to (264, 245).
constexpr host::Vec2 CROP_DELTA{-706, -525};
constexpr double CROP_SIDE = 170;
constexpr host::Vec2 LIONS{730, 310};
constexpr double LENS_TICK = 0.02;
constexpr double FADE_TIME = 0.3;
constexpr double GLIDE_TIME = 0.6;
// The counter hangs under the lens, and above it once the lens comes so low that the bar would hide it.
constexpr double COUNTER_DROP = 112;
constexpr double COUNTER_LOWEST = 590;

std::string Knot(int number) { return "spr_chambers_mmg_device_knot_rope" + std::to_string(number); }

// Wraps the hunt so that it is stored under the field name "device".
struct SavedHunt {
  KnotHunt device;

  template <class A>
  void Fields(A& a) {
    a("device", device);
  }
};

class DevicePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // A dialog that pauses the level stops the lens before its next tick.
    for (const std::string& area : AREAS) {
      scene[area].OnPress([this] { Press(); }).OnHover({}, [this] { cmn.cursors.ShowCursor(CURSOR_DEFAULT); });
    }
  }

  void Update() override {
    for (int knot = 1; knot <= KnotHunt::KNOTS; ++knot) scene[Knot(knot)].SetAlpha(!Hunt().IsFound(knot));
    const int count = Hunt().Count();
    scene[COUNTER].SetAlpha(count > 0);
    // The picture is chosen by the count itself, and none is asked for at zero, when the counter
    // is hidden.
    if (count > 0) scene[COUNTER].SetRes(DEVICE_NUMBER_RESOURCE + std::to_string(count));
  }

  void OnShow() override {
    Run({StartAmbience(TRACKER_AMBIENCE), BarInput(false)});
    Tick();
  }

  // Undoes what OnShow and Tick set up: without this the timer would go on arming itself, the
  // cursor could stay hidden and the bar would stay without input.
  void OnHide() override {
    scene[TIMER].SetPlaying(false);
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    Run({BarInput(true)});
  }

  void Restart() override { Hunt() = {}; }
  void Solve() override { skipped_ = true; }
  bool IsSolved() override { return skipped_ || Hunt().win; }

  Steps Finale() override {
    const Step glide = Step::Holding([](Hub& hub, host::Callback go_on) {
      // The lens may have faded out if the pointer was off the room, so it is brought back to full
      // alpha as it glides. The step goes on from the glide, which at 0.6 seconds outlasts the
      // fade of 0.3.
      hub.scene[LENS]
          .AnimateTo(Property::Alpha, 1, FADE_TIME, Curve::EaseInOut)
          .AnimateTo(host::Pair::Position, LIONS, GLIDE_TIME, Curve::EaseInOut, std::move(go_on));
    });
    return {Sound("level1/sfx/aud_win_device_lvl1"),
            Sound("aud_win_mg"),
            Fade(ROPE_VIEW, 1, 0, FADE_TIME),
            glide,
            Opaque(SCAN),
            Sound("level1/sfx/aud_see_chambers_open_zz"),
            Play(SCAN, "tracker_4"),
            Swap(SCAN, BURST),
            Play(BURST, "tracker_win"),
            Fade(STAGE, 1, 0, FADE_TIME)};
  }

 private:
  KnotHunt& Hunt() { return State<SavedHunt>().device; }

  // The lens stands in for the pointer while that is over the room.
  void Tick() {
    // The timer is armed anew by each tick, so stopping it once ends the chain.
    scene[TIMER].StartTimer(LENS_TICK, [this] { Tick(); });
    FollowPointer();
    const bool over = std::ranges::find(AREAS, cmn.engine.pointer.Hovered()) != AREAS.end();
    cmn.cursors.ShowCursor(over ? CURSOR_NULL : CURSOR_DEFAULT);
    const double alpha = scene[LENS].Alpha();
    // Both fades start from the lens's present alpha, which keeps lens and rope together and
    // avoids a jump when the next tick starts them over.
    Run({Meanwhile({Fade(LENS, alpha, over, FADE_TIME)}), Fade(ROPE_VIEW, alpha, over, FADE_TIME)});
  }

  void FollowPointer() {
    const host::Vec2 pointer = cmn.engine.pointer.Position();
    const host::Vec2 origin = pointer + CROP_DELTA;
    scene[LENS].SetPosition(pointer);
    // The position is relative to the lens. At a pointer y of 478 the sum is exactly 590 and the
    // counter stays below; from 479 on it hangs above.
    scene[COUNTER].SetPosition({0, pointer.y + COUNTER_DROP > COUNTER_LOWEST ? -COUNTER_DROP : COUNTER_DROP});
    scene[ROPE_VIEW].SetClip(host::Rect{origin.x, origin.y, CROP_SIDE, CROP_SIDE});
  }

  void Press() {
    if (!IsRunning()) return;
    FollowPointer();  // A tap comes before the next tick.
    for (int knot = 1; knot <= KnotHunt::KNOTS; ++knot) {
      // One press unties at most one knot: of several under the centre, the lowest number not yet
      // found.
      if (Hunt().IsFound(knot) || !scene[Knot(knot)].Intersects(LENS_CENTRE)) continue;
      Hunt().Find(knot);
      return Untie(Knot(knot));
    }
  }

  void Untie(const std::string& knot) {
    // The effect is named after its knot, so effects that overlap in time stay apart and each run
    // deletes its own.
    const host::Object sparks = scene.Create(host::Kind::Particles, "pfx_chambers_" + knot, STAGE);
    sparks.SetRes("assets/interface/resources/ho_collect_effect").SetAdditive(true).SetColor({0.8, 0.4, 1});
    sparks.SetAlpha(0).SetInput(false).SetDepth(10).SetPosition(scene[knot].PositionIn(STAGE));
    // The knot is already recorded as found by now; these steps only show it. The sparks stay
    // invisible for 0.2 seconds, peak at 0.3 and are gone at 0.5, when they are deleted.
    Run({Sound("level1/sfx/aud_tracker_clk"), Meanwhile({Fade(knot, 1, 0, FADE_TIME)}),
         Animate(sparks.Name(), Property::Alpha, {{0, {}, 0}, {0.2, {}, 0}, {0.3, {}, 1}, {0.5, {}, 0}}),
         Delete(sparks.Name()), [this] { Update(); }, [this] { CheckWin(); }});
  }

  bool skipped_ = false;  // A skip leaves the record as it is.
};

}  // namespace

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame) { return std::make_unique<DevicePuzzle>(frame); }

}  // namespace casebook::level1
