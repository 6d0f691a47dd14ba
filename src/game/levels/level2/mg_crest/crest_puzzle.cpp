/*
 * Draws a crest of owls cut into parts, which the player turns with two arrows and rearranges by
 * pressing parts in the middle. OwlCrest holds the arrangement and the selection; each press
 * changes it first, and Update then redraws the whole crest from it. Every part has a separate
 * sprite for each side, so turning means showing other sprites, not moving them. A win is checked
 * after a press that the state accepts without selecting a part, not after an arrow.
 */
#include "game/levels/level2/mg_crest/crest_puzzle.h"

#include <string>

#include "game/framework/log.h"
#include "game/puzzles/owl_crest.h"

namespace casebook::level2 {
namespace {

using puzzles::OwlCrest;

constexpr int LEFT = 1;  // The arrow that turns the crest to the left; 2 turns it to the right.
// Wings are parts 3 and 4 of an owl. The ending takes them off their owl, so Deaf has to treat
// them separately.
constexpr int LEFT_WING = 3;
constexpr int RIGHT_WING = 4;
constexpr host::Vec2 LEFT_WING_OFFSET{-28, 70};

// Parts 1 and 2 have an eye animation to go with the sprite; for the wings no eye must be looked
// up.
bool HasEye(int part) { return part <= 2; }

class CrestPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (const int arrow : {1, 2}) BindPiece(Button(arrow), [this, arrow] { ClickArrow(arrow); });
    for (int owl = 1; owl <= OwlCrest::OWLS; ++owl) {
      for (int side = 1; side <= OwlCrest::SIDES; ++side) {
        for (int part = 1; part <= OwlCrest::PARTS; ++part) {
          // The side is left out of the call: Update gives input to parts in the middle alone, so
          // owl and part are enough to tell what was pressed.
          BindPiece(Part(owl, side, part), [this, owl, part] { Click(owl, part); });
        }
      }
    }
  }

  // Works in two passes. First every sprite of an owl is hidden and made deaf on all sides, then
  // each part is shown on the one side where the state has it. Without the first pass a turned
  // part would stay visible on its old side too.
  void Update() override {
    for (int owl = 1; owl <= OwlCrest::OWLS; ++owl) {
      // The flag serves as the alpha, 1 or 0, so the back is shown for the owl at the middle and
      // hidden for the others.
      const bool home_in_middle = owl == Crest().OwlAtMiddle();
      scene[Spr("owl_back", owl)].SetAlpha(home_in_middle);
      scene[Spr("owl_back", owl) + "_patch"].SetAlpha(home_in_middle);
      for (int side = 1; side <= OwlCrest::SIDES; ++side) {
        for (int part = 1; part <= OwlCrest::PARTS; ++part) {
          scene[Part(owl, side, part)].SetAlpha(0).SetInput(false);
          scene[Part(owl, side, part) + "_sh"].SetAlpha(0);
          if (HasEye(part)) scene[Eye(owl, side, part)].SetAlpha(0);
        }
      }
      for (int part = 1; part <= OwlCrest::PARTS; ++part) {
        const int side = Crest().SideOf(owl, part);
        scene[Part(owl, side, part)].SetAlpha(1).SetInput(side == OwlCrest::MIDDLE);
        if (HasEye(part)) scene[Eye(owl, side, part)].SetAlpha(1).SetFrame(0);
        // The sprite ending in _sh marks the selected part; the first pass has cleared it
        // everywhere else.
        if (Crest().IsSelected(owl, part)) scene[Part(owl, side, part) + "_sh"].SetAlpha(1);
      }
    }
  }

  void Restart() override { Crest() = {}; }
  void Solve() override { Crest().Solve(); }
  bool IsSolved() override { return Crest().IsSolved(); }

  // The owl that is whole in the middle spreads its wings.
  Steps Finale() override {
    const int owl = Crest().OwlAtMiddle();
    const std::string left_wing = Part(owl, OwlCrest::MIDDLE, LEFT_WING);
    const std::string right_wing = Part(owl, OwlCrest::MIDDLE, RIGHT_WING);
    const std::string spread = Anm("victory1");
    // The wings are hung on the victory animation and follow its tags, so this must run before
    // that animation plays. The left one needs an offset of (-28, 70) from its tag, the right one
    // none.
    const Step lift_wings = [this, left_wing, right_wing, spread] {
      cmn.log.Debug("the owl spreads its wings " + left_wing + " and " + right_wing);
      scene[left_wing].AttachTo(spread).FollowTag("animtag_opengreen2").SetOffset(LEFT_WING_OFFSET);
      scene[right_wing].AttachTo(spread).FollowTag("animtag_opengreen1").SetOffset({});
    };
    return Steps{Sound("aud_win_mg"), lift_wings} + Deaf() +
           Steps{Sound("level2/sfx/ayd_see_win_owl"), Play(spread, "victory1"), Play(Anm("victory2"), "victory2")};
  }

  // The picture is redrawn first, since Solve changes the state alone. Both animations are then
  // put at their end, with no sound or playing.
  Steps SolvedLook() override {
    return Steps{[this] { Update(); }} + Deaf() + Steps{ToEnd(Anm("victory1"), Anm("victory2"))};
  }

 private:
  OwlCrest& Crest() { return State<OwlCrest>(); }
  static std::string Numbers(int owl, int side, int part) {
    return std::to_string(owl) + "_" + std::to_string(side) + "_" + std::to_string(part);
  }
  std::string Part(int owl, int side, int part) const { return Spr("part" + Numbers(owl, side, part)); }
  std::string Button(int arrow) const { return Spr("button" + std::to_string(arrow)); }
  std::string Eye(int owl, int side, int part) const { return Anm("eye_" + Numbers(owl, side, part)); }

  // The spread wings have left their owl, and so are silenced on their own, once it is known which owl that is.
  Steps Deaf() {
    // The owl is looked up when the step runs, not when the list is built, so it fits the state of
    // that moment.
    const Step wings = [this] {
      const int owl = Crest().OwlAtMiddle();
      for (const int wing : {LEFT_WING, RIGHT_WING}) scene[Part(owl, OwlCrest::MIDDLE, wing)].SetInput(false);
    };
    return {NoInput(Obj("owl_1"), Obj("owl_2"), Obj("owl_3")), NoInput(Button(1), Button(2)), wings};
  }

  // An ignored press changes nothing and makes no sound. Selecting a part redraws the crest to
  // show the mark; any other accepted press redraws it and may complete an owl, so the win is
  // checked there.
  void Click(int owl, int part) {
    const OwlCrest::Press press = Crest().Choose(owl, part);
    if (press == OwlCrest::Press::Ignored) return;
    const bool selected = press == OwlCrest::Press::Selected;
    Run({Sound(selected ? "level2/sfx/aud_use_hotellogopart_select" : "level2/sfx/aud_use_hotellogopart_unselect")});
    Update();
    if (!selected) CheckWin();
  }

  // The crest turns at the press; the picture follows once the button is up again.
  void ClickArrow(int arrow) {
    const bool left = arrow == LEFT;
    // The state is already turned while the button animation plays. The lock keeps presses out
    // meanwhile, since the parts on screen still show the old side.
    left ? Crest().TurnLeft() : Crest().TurnRight();
    // Left goes with the names ending in 2 and right with those ending in 1, the reverse of the
    // arrows' own numbers, where left is 1.
    const std::string pressed = Anm(left ? "buttondepression2" : "buttondepression1");
    const std::string light = Anm(left ? "button1light2" : "buttonlight1");
    const std::string sound = left ? "level2/sfx/aud_use_skip_left" : "level2/sfx/aud_use_skip_right";
    // Both buttons are put back to rest whichever was pressed, so the step needs no arrow number;
    // Update then shows the turned crest.
    const Step button_up = [this] {
      for (const char* press : {"buttondepression1", "buttondepression2"}) scene[Anm(press)].SetAlpha(0);
      for (const char* idle : {"button1light2", "buttonlight1"}) scene[Anm(idle)].SetAlpha(1).SetFrame(0);
      Update();
    };
    Run({Locked({Opaque(pressed), Transparent(light), Sound(sound),
                 Play(pressed, left ? "buttondepression2" : "buttondepression1")}),
         button_up});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeCrestPuzzle(PuzzleFrame& frame) { return std::make_unique<CrestPuzzle>(frame); }

}  // namespace casebook::level2
