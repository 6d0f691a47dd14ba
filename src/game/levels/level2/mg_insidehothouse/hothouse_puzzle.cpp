/*
 * Runs a workshop beside a pipe grid: switched plates are welded into a piece, which is dragged
 * onto an arrow and pushed into the grid. The grid lives in the saved HothousePipes state, while
 * the plates, the waiting piece and the arrow under the drag are held in this object. A press on
 * the weld button asks the model which piece the plates make, and a drop on an arrow has the model
 * push it. The model changes at once, the pictures slide after it, and Update then redraws the
 * grid from the model and the win is tested.
 */
#include "game/levels/level2/mg_insidehothouse/hothouse_puzzle.h"

#include <optional>
#include <string>

#include "game/kit/story_steps.h"
#include "game/puzzles/hothouse_pipes.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level2 {
namespace {

using host::Curve;
using host::Vec2;
using puzzles::HothousePipes;
using Cell = HothousePipes::Cell;

constexpr double PLATE_TRAVEL = 55;  // To the left when it is switched on.
constexpr double PLATE_TIME = 0.3;
constexpr double WELD_SHOWS_AFTER = 0.45;
constexpr double PUSH_TIME = 0.5;
constexpr double ENTRY_DISTANCE = 80;  // How far outside the grid a new piece starts.
constexpr double LIGHT_TIME = 0.3;     // From dark to fully lit.
constexpr double DRAGGED_SCALE = 0.5;
constexpr int METAL_SOUNDS = 3;

std::string Place(Cell cell) { return std::to_string(cell[0]) + "_" + std::to_string(cell[1]); }

class HothousePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int plate = 1; plate <= HothousePipes::PLATES; ++plate) {
      scene[Plate(plate)].OnPress([this, plate] { SwitchPlate(plate); });
    }
    for (int piece = 1; piece <= HothousePipes::PIECES; ++piece) {
      scene[Obj("pipe", piece)]
          .On(host::Event::DragStart, [this, piece] { scene[Obj("pipe", piece)].SetScale(DRAGGED_SCALE); })
          .On(host::Event::Drop, [this, piece] { Drop(piece); });
    }
    for (int arrow = 1; arrow <= HothousePipes::ARROWS; ++arrow) {
      scene[Obj("arrow", arrow)]
          .On(host::Event::DragEnter, [this, arrow] { OverArrow(arrow); })
          .On(host::Event::DragLeave, [this, arrow] { OffArrow(arrow); });
    }
    scene[Obj("button_1")].OnPress([this] { Weld(); });
    scene[Obj("button_2")].OnPress([this] { Break(); });
  }

  void Update() override {
    // The first layout, once it stands, gives way to the empty grid within the same drawing, and the line says why.
    if (Pipes().AdvanceStage()) Run({Say(Part("bbt", "plan_2"))});
    for (int row = 1; row <= HothousePipes::SIZE; ++row) {
      for (int column = 1; column <= HothousePipes::SIZE; ++column) {
        const Cell cell{row, column};
        const host::Object holder = scene[CellObject(cell)];
        // After a push the pictures still hang under the cells they left, so each holder is
        // emptied before its piece is hung anew.
        for (const std::string& child : holder.Children()) scene[child].Delete();
        // Named after its own cell, which is the name PushIn later looks the picture up by.
        Hang(Pipes().At(cell), cell, cell);
      }
    }
    for (int stage = 1; stage <= HothousePipes::STAGES; ++stage) {
      scene[Obj("plan", stage)].SetAlpha(stage == Pipes().stage);
    }
  }

  void Restart() override {
    Pipes().Restart();
    ClearWorkshop();
  }
  void Begin() override {
    Pipes() = {};
    ClearWorkshop();
  }
  void Solve() override { Pipes().Solve(); }
  bool IsSolved() override { return Pipes().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mg"), Sound("level2/sfx/ayd_see_win_acid"), Video(Part("vid", "acid")),
            Say(Part("bbt", "acid"))};
  }

  Steps SolvedLook() override {
    return {[this] { Update(); }, Show(Spr("acid")), NoInput(Obj("workshop")), Delete(Part("vid", "acid"))};
  }

 private:
  HothousePipes& Pipes() { return State<HothousePipes>(); }
  std::string Plate(int plate) const { return Obj("part", plate) + "_i"; }
  std::string CellObject(Cell cell) const { return Obj("cell_" + Place(cell)); }

  // A copy of the piece's picture under the cell, named after the place where it is shown.
  host::Object Hang(int piece, Cell cell, Cell shown_at) const {
    return scene[Obj("cell", piece)].Clone("_" + Place(shown_at)).AttachTo(CellObject(cell)).SetPosition({});
  }

  void SwitchPlate(int plate) {
    const double x = scene[Plate(plate)].Position().x;
    // Worked out from the flag before it flips: a plate at 0 goes to -55, and the next press
    // brings it back to 0. The lock keeps a press from starting at a half-way x.
    const double to = plates_[plate - 1] ? x + PLATE_TRAVEL : x - PLATE_TRAVEL;
    const std::string sound = "level2/sfx/aud_use_metal" + std::to_string(cmn.engine.random.Between(1, METAL_SOUNDS));
    Run({Locked({Sound(sound),
                 Animate(Plate(plate), host::Property::X, {{0, Curve::Linear, x}, {PLATE_TIME, Curve::Linear, to}})}),
         [this, plate] { plates_[plate - 1] = !plates_[plate - 1]; }});
  }

  void Weld() {
    Run({Start(Anm("green_button_press"), "green_button_press")});
    const std::optional<int> piece = HothousePipes::Weld(plates_);
    // The button moves on every press, but plates that make no piece, or a piece already waiting,
    // end it here.
    if (!piece || welded_) return;
    const Step show = [this, piece = *piece] {
      scene[Obj("parts")].SetVisible(false).SetInput(false);
      scene[Obj("pipe")].SetVisible(true).SetInput(true);
      scene[Obj("pipe", piece)].SetAlpha(1).SetInput(true);
      welded_ = true;
    };
    // The piece replaces the plates 0.45 seconds into the melting, and welded_ is set only then;
    // until that moment the lock is what stops a second weld.
    Run({Locked({Sound("level2/sfx/aud_use_welding"), Meanwhile({Wait(WELD_SHOWS_AFTER), show}),
                 Play(Anm("melting"), "melting")})});
  }

  void Break() {
    ClearWorkshop();
    Run({Sound("level2/sfx/aud_use_break_welding"), Start(Anm("red_button_press"), "red_button_press")});
  }

  // Only a welded piece is broken up; plates that are merely switched on stay on.
  void ClearWorkshop() {
    if (!welded_) return;
    for (int piece = 1; piece <= HothousePipes::PIECES; ++piece) scene[Obj("pipe", piece)].SetAlpha(0).SetInput(false);
    scene[Obj("parts")].SetVisible(true).SetInput(true);
    scene[Obj("pipe")].SetVisible(false).SetInput(false);
    for (int plate = 1; plate <= HothousePipes::PLATES; ++plate) scene[Plate(plate)].SetX(0);
    plates_ = {};
    welded_ = false;
  }

  void OverArrow(int arrow) {
    arrow_ = arrow;
    const host::Object light = scene[Spr("arrow", arrow)];
    // The time shrinks with the distance left, so the light changes at a steady rate: from alpha
    // 0.5 it takes 0.15 seconds.
    light.AnimateTo(host::Property::Alpha, 1, LIGHT_TIME * (1 - light.Alpha()));
  }

  void OffArrow(int arrow) {
    // The drag may enter the next arrow before it leaves this one; the newer arrow must then stay.
    if (arrow_ == arrow) arrow_.reset();
    const host::Object light = scene[Spr("arrow", arrow)];
    light.AnimateTo(host::Property::Alpha, 0, LIGHT_TIME * light.Alpha());
  }

  void Drop(int piece) {
    scene[Obj("pipe", piece)].SetScale(1);
    if (!arrow_) return;
    // Copied, since OffArrow at the end resets arrow_, so that a later drop beside the arrows does
    // not count as one on this arrow.
    const int arrow = *arrow_;
    if (Pipes().CanPush(arrow)) {
      Run({Sound("level2/sfx/aud_use_elementh")});
      PushIn(piece, arrow);
      // The grid shows its own clone, so the dragged piece can be hidden and the plates given back
      // while the slide still runs.
      ClearWorkshop();
    } else {
      Run({Sound("level2/sfx/aud_use_elementh_wrong")});  // The piece goes on waiting.
    }
    OffArrow(arrow);
  }

  // Push has already moved the pieces in the model when the loop starts, so each picture is found
  // by the cell it slides from.
  void PushIn(int piece, int arrow) {
    for (const HothousePipes::Slide& slide : Pipes().Push(piece, arrow)) {
      const bool enters = IsOutside(slide.from);
      // The entering picture hangs under its target cell but is named after the place outside,
      // which keeps its name apart from that of the picture now leaving that cell.
      const host::Object picture =
          enters ? Hang(piece, slide.to, slide.from) : scene[Obj("cell", slide.piece) + "_" + Place(slide.from)];
      const Vec2 start = enters ? Outward(slide) * ENTRY_DISTANCE : Vec2{};
      // A picture already in the grid stays attached to its old cell while it moves, so the target
      // is measured in that cell's coordinates.
      const Vec2 end = enters ? Vec2{} : scene[CellObject(slide.to)].PositionIn(CellObject(slide.from));
      picture.Animate(host::Pair::Position, {{0, Curve::Linear, start}, {PUSH_TIME, Curve::Linear, end}});
    }
    // The wait matches the slide; an earlier Update would delete the pictures in mid-move.
    Run({Locked({Wait(PUSH_TIME)}), [this] {
           Update();
           CheckWin();
         }});
  }

  // Rows and columns count from 1, so 0 and SIZE + 1 lie outside.
  static bool IsOutside(Cell cell) {
    return cell[0] < 1 || cell[0] > HothousePipes::SIZE || cell[1] < 1 || cell[1] > HothousePipes::SIZE;
  }
  // Screen x runs with the column and y with the row.
  static Vec2 Outward(const HothousePipes::Slide& slide) {
    // From {0, 2} into {1, 2} this gives x 0 and y -1, so the piece starts 80 above the cell.
    return {static_cast<double>(slide.from[1] - slide.to[1]), static_cast<double>(slide.from[0] - slide.to[0])};
  }

  HothousePipes::Plates plates_{};  // Kept only while the level runs, as is a welded piece that waits.
  bool welded_ = false;
  std::optional<int> arrow_;  // The one that the dragged piece is over.
};

}  // namespace

std::unique_ptr<Puzzle> MakeHothousePuzzle(PuzzleFrame& frame) { return std::make_unique<HothousePuzzle>(frame); }

}  // namespace casebook::level2
