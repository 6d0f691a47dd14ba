#include "game/levels/level2/rm_study2/device_puzzle.h"

#include <array>
#include <string>
#include <utility>

#include "game/framework/hub.h"
#include "game/puzzles/tile_swap.h"
#include "game/rules/cursors.h"

namespace casebook::level2 {
namespace {

using host::Curve;
using host::Pair;
using host::Property;
using host::Vec2;
using puzzles::TileSwap;

const std::string PANEL = "obj_study2_device_lvl2_mmg";
const std::string DUSK =
    "spr_study2_device_lvl2_dusk";  // Over the room, beside the panel: it goes as the panel leaves.
const std::string CLOSE = "obj_study2_device_lvl2_close";
const std::string ASIDE = "spr_study2_device_lvl2_aside";  // The gadget on the desk, while the panel is put aside.
const std::string GATES = "obj_study2_gates";
const std::string LAMP_PATH = "assets/levels/level2/rm_study2/layers/mmg_device_lvl2/";

// Where each position lies on the panel: a honeycomb of five columns.
constexpr std::array<Vec2, TileSwap::TILES> COORDS{{{305, 209},
                                                    {363, 175},
                                                    {421, 209},
                                                    {479, 175},
                                                    {537, 209},
                                                    {305, 277},
                                                    {363, 243},
                                                    {421, 277},
                                                    {479, 243},
                                                    {537, 277},
                                                    {305, 346},
                                                    {363, 311},
                                                    {421, 346},
                                                    {479, 311},
                                                    {537, 346},
                                                    {363, 381},
                                                    {479, 381}}};

constexpr double HOVER_TIME = 0.3;
constexpr double SELECT_TIME = 0.2;
constexpr double SELECTED_SCALE = 1.05;
constexpr double SELECTED_DEPTH = 5;
constexpr double PASSING_DEPTH = 50;  // The tile that was pressed passes over the one that was chosen before.
constexpr double LIFT_TIME = 0.3;
constexpr double LAND_TIME = 0.6;
constexpr double SWAP_TIME = 0.9;
constexpr double LIFTED_SCALE = 1.5;
constexpr double LAMP_FADE_TIME = 0.2;

constexpr Vec2 PANEL_AWAY{0, 420};  // Where it slides in from, and back to when it is put aside.
constexpr double AWAY_TIME = 0.6;
constexpr double AWAY_FADE_TIME = 0.3;

constexpr Vec2 PANEL_ASIDE{-61, 220};
constexpr double ASIDE_TIME = 0.5;
constexpr Vec2 PANEL_SHRUNK_AT{376, 260};
constexpr Vec2 PANEL_SHRUNK_SCALE{0.11, 0.11};
constexpr double PANEL_SHRUNK_ANGLE = 0.15;
constexpr double SHRINK_TIME = 0.3;

std::string Tile(int tile) { return "spr_study2_device_lvl2_part_" + std::to_string(tile); }
std::string Light(int tile) { return Tile(tile) + "_light"; }
std::string Lamp(int tile) { return Tile(tile) + "_light_check"; }
std::string Rim(int tile) { return Tile(tile) + "_chosen"; }  // Marks the tile that was picked first.
Vec2 At(int position) { return COORDS.at(position - 1); }

struct SavedDevice {
  TileSwap device_lvl2;

  template <class A>
  void Fields(A& a) {
    a("device_lvl2", device_lvl2);
  }
};

class DevicePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int tile = 1; tile <= TileSwap::TILES; ++tile) {
      scene[Tile(tile)].SetInput(true);
      BindPiece(
          Tile(tile), [this, tile] { Press(tile); }, [this, tile](bool over) { Hover(tile, over); });
    }
    // The player may leave the panel by its close button or by a press on the room around it, and take it up again
    // from the desk.
    BindPiece(CLOSE, [this] { SetAside(); });
    const host::Object dusk = scene[DUSK];
    dusk.SetInputRect(dusk.InputRect()).SetInput(false).OnPress([this] { SetAside(); });
    cmn.cursors.ShowOver(DUSK, CURSOR_DOWN);
    BindPiece(ASIDE, [this] {
      if (aside_) TakeUp();
    });
  }

  // The tiles as the record has them. A tile that was chosen stays chosen, and keeps its rim, though it is drawn at
  // rest.
  void Update() override {
    working_ = Saved();
    for (int tile = 1; tile <= TileSwap::TILES; ++tile) {
      scene[Light(tile)].SetAlpha(0);
      scene[Rim(tile)].SetAlpha(tile == chosen_ ? 1 : 0);
      scene[Tile(tile)].SetPosition(At(working_.PositionOf(tile))).SetScale({1, 1});
    }
    ShowLamps();
  }

  void OnShow() override {
    Run({BarInput(false), Input(DUSK)});
    if (std::exchange(aside_, false)) {
      Run({Conceal(ASIDE, GATES), Deactivate(GATES), Transparent(ASIDE),
           Locked({Meanwhile({Fade(PANEL, 0, 1, AWAY_FADE_TIME)}), Meanwhile({Fade(DUSK, 0, 1, AWAY_FADE_TIME)}),
                   Glide(PANEL, PANEL_AWAY, {0, 0}, AWAY_TIME)}),
           Input(PANEL)});
    }
  }
  void OnHide() override { Run({BarInput(true)}); }

  void Restart() override {
    chosen_ = 0;
    Saved() = {};
  }
  void Solve() override { Saved().Solve(); }
  bool IsSolved() override { return Saved().IsSolved(); }

  // The panel settles, steps aside, and folds up into the device that it was.
  Steps Finale() override {
    const Step shrink = Step::Holding([](Hub& hub, host::Callback go_on) {
      hub.scene[PANEL]
          .AnimateTo(Pair::Scale, PANEL_SHRUNK_SCALE, SHRINK_TIME)
          .AnimateTo(Property::Angle, PANEL_SHRUNK_ANGLE, SHRINK_TIME)
          .AnimateTo(Pair::Position, PANEL_SHRUNK_AT, SHRINK_TIME, {}, std::move(go_on));
    });
    // The dusk stays under the panel and its card for as long as they stand over the room, and goes as they fold.
    return {Sound("level2/sfx/aud_see_gadget1_end"),
            Play("anm_study2_mmg_device_win", "win"),
            Glide(PANEL, {0, 0}, PANEL_ASIDE, ASIDE_TIME, Curve::EaseInOut),
            Transparent("anm_study2_mmg_device_win", "anm_study2_mmg_device_hint", "anm_study2_mmg_device_nois",
                        "anm_study2_mmg_device_light"),
            Opaque("anm_study2_mmg_device_win2"),
            Play("anm_study2_mmg_device_win2", "win2"),
            BarInput(true),
            Meanwhile({Fade(DUSK, 1, 0, SHRINK_TIME)}),
            shrink};
  }

  Steps SolvedLook() override { return {ToEnd("anm_study2_mmg_device")}; }

 private:
  TileSwap& Saved() { return State<SavedDevice>().device_lvl2; }

  // The panel slides off the room, which is the player's again, and the gadget lies on the desk meanwhile. Its tiles
  // and the one that was chosen stay as they are.
  void SetAside() {
    if (!IsRunning() || aside_) return;
    aside_ = true;
    PutAside();
    Run({NoInput(PANEL, DUSK), Sound("aud_menu_click"),
         Locked({Meanwhile({Fade(PANEL, 1, 0, AWAY_FADE_TIME)}), Meanwhile({Fade(DUSK, 1, 0, AWAY_FADE_TIME)}),
                 Glide(PANEL, {0, 0}, PANEL_AWAY, AWAY_TIME)}),
         Reveal(GATES), Activate(GATES), Reveal(ASIDE), Opaque(ASIDE), Say("bbt_study2_device_lvl2_aside")});
  }

  void Hover(int tile, bool over) {
    const host::Object light = scene[Light(tile)];
    const double alpha = light.Alpha();
    const double to = over ? 1 : 0;
    light.AnimateTo(Property::Alpha, to, HOVER_TIME * std::abs(to - alpha));
  }

  void Press(int tile) {
    if (!IsRunning()) return;
    if (chosen_ == 0) return Choose(tile);
    if (chosen_ == tile) return LetGo(tile);
    Swap(chosen_, tile);
  }

  void Choose(int tile) {
    chosen_ = tile;
    Run({Sound("level2/sfx/aud_use_sixgran_select"), Depth(Tile(tile), SELECTED_DEPTH), Deactivate(Light(tile)),
         Opaque(Rim(tile))});
    scene[Tile(tile)].AnimateTo(Pair::Scale, {SELECTED_SCALE, SELECTED_SCALE}, SELECT_TIME);
  }

  void LetGo(int tile) {
    chosen_ = 0;
    Run({Sound("level2/sfx/aud_use_sixgran_unselect"), Depth(Tile(tile), 0), Activate(Light(tile)),
         Transparent(Rim(tile))});
    scene[Tile(tile)].AnimateTo(Pair::Scale, {1, 1}, SELECT_TIME);
  }

  // The chosen tile and the pressed one rise, trade places and come down. Only then is the swap saved.
  void Swap(int chosen, int pressed) {
    const int from = working_.PositionOf(pressed);
    const int to = working_.PositionOf(chosen);
    working_.Swap(chosen, pressed);
    Run({Activate(Light(chosen)), Transparent(Rim(chosen)), Depth(Tile(pressed), PASSING_DEPTH),
         Sound("level2/sfx/aud_use_sixgran_switch")});

    const auto lift = [this](int tile, Vec2 start, Vec2 end, host::Callback on_end) {
      const host::Object piece = scene[Tile(tile)];
      const Vec2 scale = piece.Scale();
      const double lamp = scene[Lamp(tile)].Alpha();
      piece.Animate(Pair::Position, {{0, {}, start}, {LIFT_TIME, {}, start}, {LAND_TIME, {}, end}});
      scene[Lamp(tile)].Animate(Property::Alpha, {{0, {}, lamp}, {LAMP_FADE_TIME, {}, 0}, {SWAP_TIME, {}, 0}});
      piece.Animate(Pair::Scale,
                    {{0, {}, scale},
                     {LIFT_TIME, {}, {LIFTED_SCALE, LIFTED_SCALE}},
                     {LAND_TIME, {}, {LIFTED_SCALE, LIFTED_SCALE}},
                     {SWAP_TIME, {}, {1, 1}}},
                    std::move(on_end));
    };
    Run({Locked({Step::Holding([=](Hub&, host::Callback go_on) {
           lift(pressed, At(from), At(to), {});
           lift(chosen, At(to), At(from), std::move(go_on));
         })}),
         [this, chosen, pressed] { Land(chosen, pressed); }});
  }

  void Land(int chosen, int pressed) {
    for (const int tile : {chosen, pressed}) scene[Tile(tile)].SetDepth(0).SetScale({1, 1});
    Saved().Swap(chosen, pressed);
    chosen_ = 0;
    ShowLamps();
    CheckWin();
  }

  void ShowLamps() {
    for (int tile = 1; tile <= TileSwap::TILES; ++tile) {
      const std::string colour = working_.IsInPlace(tile) ? "green" : "red";
      scene[Lamp(tile)].SetRes(LAMP_PATH + colour).SetAlpha(1).SetActive(true).SetVisible(true);
    }
  }

  TileSwap working_;
  int chosen_ = 0;      // Kept for as long as the level runs, even while the player is elsewhere.
  bool aside_ = false;  // Not saved: at the next load the panel lies over the room again.
};

}  // namespace

std::unique_ptr<Puzzle> MakeDevicePuzzle(PuzzleFrame& frame) { return std::make_unique<DevicePuzzle>(frame); }

}  // namespace casebook::level2
