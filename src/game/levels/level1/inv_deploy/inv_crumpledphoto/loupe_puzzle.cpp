/*
 * Moves a magnifier over the photo with the cursor and uncovers faint signs one after another. A
 * timer that re-arms itself turns the cursor's movement into steps for the loupe, its shadow and
 * the enlarged picture. A press or release over the hidden note counts a hit in the saved
 * FaintSigns, stops the timer and plays the writing. GoOn then places the note for the next sign
 * and restarts the timer, or reports the win.
 */
#include "game/levels/level1/inv_deploy/inv_crumpledphoto/loupe_puzzle.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "game/puzzles/faint_signs.h"
#include "game/rules/cursors.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::level1 {
namespace {

using host::Property;
using host::Vec2;
using puzzles::FaintSigns;

constexpr double TICK_TIME = 0.02;
constexpr double FADE_TIME = 0.3;
// Where the cursor is taken to be before the first tick.
constexpr Vec2 LOUPE_REST = host::STAGE_CENTRE + Vec2{0, 100};
constexpr Vec2 SHADOW_OFFSET{-11, 166};
constexpr Vec2 PICTURE_FACTOR{-1.25, -1.3};  // The picture's step for each step of the loupe.
// Exclusive, on either side of zero and for each axis by itself.
constexpr double BOUND = 1000;

// By the number of signs found. The last is out of reach.
constexpr std::array<Vec2, FaintSigns::SIGNS + 1> POS_FOCUS{
    {{-108, -98}, {114, 32}, {-105, 73}, {6, 101}, {8, -98}, {118, -117}, {-13, -11}, {-2000, -2000}}};

// False, and no move, when it would leave the bounds.
bool Shift(const host::Object& object, Property axis, double step) {
  const double to = object.Get(axis) + step;
  if (std::abs(to) >= BOUND) return false;
  object.Set(axis, to);
  return true;
}

class LoupePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    scene[Obj("area_enter")]
        .OnPress([this] { CheckOnCrossing(); })
        .On(host::Event::Release, [this] { CheckOnCrossing(); })
        .OnHover([this] { inside_ = true; }, [this] { inside_ = false; });
  }

  // Derives the scene from the count alone. With two signs found it selects "writing3" at its
  // first frame and puts the note at (-105, 73).
  void Update() override {
    const int found = Signs().Found();
    scene[Anm("writing")].Select(Writing(found + 1)).SetFrame(0);
    scene[Obj("note")].SetPosition(POS_FOCUS[found]);
  }

  void OnShow() override { Tick(); }
  void OnHide() override { Timer().SetPlaying(false); }

  void Restart() override { Signs() = {}; }
  void Solve() override { Signs().Solve(); }
  bool IsSolved() override { return Signs().IsSolved(); }

  Steps Finale() override {
    // Holds the finale until the loupe has faded out, since go_on is called at the end of that
    // fade.
    const Step put_away = Step::Holding([this](Hub&, host::Callback go_on) { FadeLoupe(0, std::move(go_on)); });
    return {Sound("level1/sfx/aud_win_crumpledphoto"), Opaque(Obj("coordinates_num")), BarInput(true), put_away};
  }

 private:
  FaintSigns& Signs() { return State<FaintSigns>(); }
  static std::string Writing(int sign) { return "writing" + std::to_string(sign); }
  host::Object Timer() const { return scene[Part("tmr", "timer")]; }
  host::Object Loupe() const { return scene[Spr("loupe_moving")]; }
  host::Object Shadow() const { return scene[Spr("loupe_shadow")]; }

  void Tick() {
    Timer().StartTimer(TICK_TIME, [this] { Tick(); });
    const Vec2 offset = cmn.engine.pointer.Position() - LOUPE_REST;
    // The exchange stores the new offset and gives back the old one. From x 10 to x 14 the step is
    // 4: the loupe moves by 4 and the picture by -5. After a pause the first step covers all the
    // movement made meanwhile.
    const Vec2 step = offset - std::exchange(offset_, offset);
    scene[Spr("loupe")].SetPosition(offset);
    MoveLoupe(Property::X, step.x, SHADOW_OFFSET.x, PICTURE_FACTOR.x);
    MoveLoupe(Property::Y, step.y, SHADOW_OFFSET.y, PICTURE_FACTOR.y);

    if (!inside_) cmn.cursors.ShowCursor(CURSOR_DEFAULT);
    FadeLoupe(inside_ ? 1 : 0);
  }

  void MoveLoupe(Property axis, double step, double shadow_offset, double picture_factor) {
    // At the bound the shadow and the picture stay put as well, while the other axis can still
    // move.
    if (!Shift(Loupe(), axis, step)) return;
    Shadow().Set(axis, Loupe().Get(axis) + shadow_offset);
    Shift(scene[Spr("photo_2_zoom")], axis, step * picture_factor);
  }

  void FadeLoupe(double alpha, host::Callback on_end = {}) {
    Shadow().AnimateTo(Property::Alpha, alpha, FADE_TIME);
    // The callback hangs on one of the two fades, so it is not called twice.
    Loupe().AnimateTo(Property::Alpha, alpha, FADE_TIME, {}, std::move(on_end));
  }

  void CheckOnCrossing() {
    if (!IsRunning() || !inside_ || !scene[Obj("loupe_area")].Intersects(Obj("note"))) return;
    // Counted before the steps are built, because Writing reads the count at once: the first hit
    // plays "writing1", which Update had selected.
    Signs().Hit();
    Timer().SetPlaying(false);
    FadeLoupe(0);
    Run({BarInput(true), Locked({Sound("level1/sfx/aud_use_pencil1"), Play(Anm("writing"), Writing(Signs().Found()))}),
         [this] { GoOn(); }});
  }

  void GoOn() {
    // Has to come before the next tick, so that the note already lies at its new place. After the
    // last sign no tick follows, and the loupe stays faded.
    Update();
    if (IsSolved()) return CheckWin();
    Tick();
    FadeLoupe(1);
  }

  bool inside_ = true;  // Whether the cursor is over the photo.
  Vec2 offset_;         // The cursor's, at the last tick.
};

}  // namespace

std::unique_ptr<Puzzle> MakeLoupePuzzle(PuzzleFrame& frame) { return std::make_unique<LoupePuzzle>(frame); }

}  // namespace casebook::level1
