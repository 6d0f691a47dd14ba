#include "game/levels/levelext/rm_livingroom_ext/livingroom_puzzles.h"

#include <array>
#include <string>
#include <vector>

#include "game/kit/story_steps.h"
#include "game/puzzles/press_sequence.h"
#include "game/puzzles/toy_track.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::levelext {
namespace {

using puzzles::TableButtons;
using puzzles::ToyBoxButtons;
using puzzles::ToyTrack;

constexpr int FRAME_DOWN = 500;
constexpr double BUTTON_TIME = 0.3;
constexpr double STEP_TIME = 0.212;
constexpr double LEAVE_TIME = 0.3;
constexpr host::Vec2 BUTTON_OUT{0, 0};
constexpr host::Vec2 BUTTON_IN{9, -3};
constexpr std::array TRACK_X{-214.0, -140.0, -68.0, 7.0, 79.0};  // By column.
constexpr std::array TRACK_Y{-149.0, -76.0, -2.0, 70.0, 143.0};  // By row.
constexpr host::Vec2 TRACK_EXIT{151, 70};                        // Out to the right of row 4.

std::string WithNumber(const std::string& stem, int number) { return stem + std::to_string(number); }

// One of three clicks, drawn at random.
std::string OneOfThree(Hub& cmn, const std::string& stem) { return WithNumber(stem, cmn.engine.random.Between(1, 3)); }

// Nine numbered buttons under the table's top, of which four open the drawer in the order that the number set shows.
class TablePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int button = 1; button <= BUTTONS; ++button) BindPiece(Button(button), [this, button] { Click(button); });
  }

  void Update() override {
    if (!Code().IsSolved()) scene[HINT].AttachTo(Button(Code().Next()));
    for (int button = 1; button <= BUTTONS; ++button) {
      const bool down = Code().IsDown(button);
      scene[Button(button)].SetInput(!down);
      scene[Press(button)].SetFrame(down ? FRAME_DOWN : 0);
    }
  }

  void Restart() override { Code() = {}; }
  void Solve() override { Code().Solve(); }
  bool IsSolved() override { return Code().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mg"), Transparent("anm_table_lvl4_ext_drawer_lastframe", "obj_table_lvl4_ext_mmg_spr"),
            Opaque("anm_table_lvl4_ext_drawer_opening"), Sound("levelext/sfx/aud_win_table_lvl4_ext"),
            Play("anm_table_lvl4_ext_drawer_opening", "drawer_opening")};
  }

 private:
  static constexpr int BUTTONS = 9;
  static constexpr auto HINT = "obj_table_lvl4_ext_hint";

  TableButtons& Code() { return State<TableButtons>(); }
  static std::string Button(int button) { return WithNumber("obj_table_lvl4_ext_", button); }
  static std::string Press(int button) { return "anm_table_lvl4_ext_" + std::to_string(button) + "_button"; }

  void Click(int button) {
    // The press counts at once; its sound says whether it was the right one.
    const std::string sound = Code().Press(button) ? OneOfThree(cmn, "levelext/sfx/aud_clk_ritualitem1_ext_")
                                                   : std::string("levelext/sfx/aud_clk_ritualitem1_ext_4");
    Run({Locked({Sound(sound), Play(Press(button), std::to_string(button) + "_button")}), [this] { Update(); },
         [this] { CheckWin(); }});
  }
};

// Four buttons on the strange toys' box. A right press stays in; a wrong one lets every button out again.
class ToyBoxPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int button = 1; button <= ToyBoxButtons::LENGTH; ++button)
      BindPiece(Area(button), [this, button] { Click(button); });
  }

  void Update() override {
    for (int at = 1; at <= ToyBoxButtons::LENGTH; ++at) {
      const int button = ToyBoxButtons::order[static_cast<std::size_t>(at - 1)];
      const bool in = at < Code().states;
      scene[Area(button)].SetInput(!in);
      scene[Sprite(button)].SetPosition(in ? BUTTON_IN : BUTTON_OUT);
      if (at == Code().states) scene[HINT].AttachTo(Area(button));
    }
  }

  void Restart() override { Code() = {}; }
  void Solve() override { Code().Solve(); }
  bool IsSolved() override { return Code().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mg"), Sound("levelext/sfx/aud_win_strangetoys_2_ext"),
            Play("anm_strangetoys_ext_open_paper", "open_paper")};
  }
  // The open box keeps its four buttons pressed in.
  Steps SolvedLook() override {
    Steps look;
    for (int button = 1; button <= ToyBoxButtons::LENGTH; ++button)
      look += {NoInput(Area(button)), MoveTo(Sprite(button), BUTTON_IN)};
    return look;
  }

 private:
  static constexpr auto HINT = "obj_strangetoys_ext_hint";

  ToyBoxButtons& Code() { return State<ToyBoxButtons>(); }
  static std::string Area(int button) { return WithNumber("obj_strangetoys_ext_button_", button); }
  static std::string Sprite(int button) { return WithNumber("spr_strangetoys_ext_button_", button); }

  void Click(int button) {
    const std::string sound = OneOfThree(cmn, "levelext/sfx/aud_clk_password_ext_livingroom_ext_");
    Run({Locked({Sound(sound), Glide(Sprite(button), BUTTON_OUT, BUTTON_IN, BUTTON_TIME, host::Curve::EaseInOut)}),
         [this, button] { Check(button); }});
  }

  void Check(int button) {
    if (Code().Press(button)) {
      Update();
      CheckWin();
      return;
    }
    // Every button goes back out from where it stands.
    Steps out{Sound("levelext/sfx/aud_clk_password_ext_livingroom_ext_4")};
    for (int other = 1; other <= ToyBoxButtons::LENGTH; ++other) {
      const Step glide =
          Glide(Sprite(other), scene[Sprite(other)].Position(), BUTTON_OUT, BUTTON_TIME, host::Curve::EaseInOut);
      out += {other == 1 ? glide : Meanwhile({glide})};
    }
    Run({Locked(out), [this] { Update(); }});
  }
};

// The track behind the gear: a point that the player sends along the rails by the arrows lit at each stop.
class TrackPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int row = 1; row <= ToyTrack::SIZE; ++row)
      for (int column = 1; column <= ToyTrack::SIZE; ++column)
        for (int way = ToyTrack::UP; way <= ToyTrack::LEFT; ++way)
          BindPiece(Arrow("obj", {row, column}, way), [this, row, column, way] { Click({row, column}, way); });
  }

  void Update() override {
    if (!Track().out) {
      for (const int way : Track().Offered()) {
        scene[Arrow("obj", Track().pos, way)].SetInput(true);
        scene[Arrow("spr", Track().pos, way)].SetAlpha(1);
      }
    }
    scene[POINT].SetPosition(At(Track().pos));
  }

  void Restart() override {
    AllOff();
    Track().Restart();
  }
  void Solve() override {
    AllOff();
    Track().Solve();
  }
  bool IsSolved() override { return Track().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mg"), Sound("levelext/sfx/aud_win_strangetoys_1_ext"),
            Glide(POINT, At(ToyTrack::CORNER), TRACK_EXIT, LEAVE_TIME, host::Curve::EaseInOut),
            Play("anm_strangetoys_ext_2_finalgear", "finalgear")};
  }

 private:
  static constexpr auto POINT = "spr_strangetoys_ext_2_point";

  // A stop as the player sees it: where the point stands, and the arrows lit there.
  struct Stop {
    ToyTrack::Cell pos;
    std::vector<int> offered;
  };
  Stop run_from_;  // The stop that the player's last press sent the point on from.

  ToyTrack& Track() { return State<ToyTrack>(); }
  static std::string Arrow(const std::string& prefix, ToyTrack::Cell cell, int way) {
    return prefix + "_strangetoys_ext_2_mg_" + std::to_string(cell[0]) + "_" + std::to_string(cell[1]) + "_arrow" +
           std::to_string(way);
  }
  static host::Vec2 At(ToyTrack::Cell cell) {
    return {TRACK_X[static_cast<std::size_t>(cell[1] - 1)], TRACK_Y[static_cast<std::size_t>(cell[0] - 1)]};
  }

  void AllOff() {
    for (int row = 1; row <= ToyTrack::SIZE; ++row)
      for (int column = 1; column <= ToyTrack::SIZE; ++column)
        for (int way = ToyTrack::UP; way <= ToyTrack::LEFT; ++way) {
          scene[Arrow("obj", {row, column}, way)].SetInput(false);
          scene[Arrow("spr", {row, column}, way)].SetAlpha(0);
        }
  }

  // A click at a stop, or the run on through a junction with one way; each junction is one step under the lock.
  void Click(ToyTrack::Cell cell, int way, bool pressed = true) {
    if (Track().out || Track().pos != cell) return;
    if (Track().IsWayOut(cell, way)) {
      AllOff();
      Track().Move(way);
      CheckWin();
      return;
    }
    if (pressed) run_from_ = {Track().pos, Track().Offered()};
    if (!Track().Move(way)) return;
    AllOff();
    Steps step{Sound(OneOfThree(cmn, "levelext/sfx/aud_clk_cursor_") + "_mmg_strangetoys")};
    if (Track().Rests()) step += {Sound("levelext/sfx/aud_end_cursor_mmg_strangetoys")};
    step += {Glide(POINT, At(cell), At(Track().pos), STEP_TIME)};
    Run({Locked(step), [this] {
           if (!Track().Rests()) {
             Click(Track().pos, Track().Offered().front(), false);
             return;
           }
           Update();
           // A run of a few quick steps that ends at the stop it began at, with the same arrows, looks as if the press
           // did nothing.
           if (Track().pos == run_from_.pos && Track().Offered() == run_from_.offered) {
             Run({Say("bbt_strangetoys_1_ext_back_at_the_stop")});
           }
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeTableButtons(PuzzleFrame& frame) { return std::make_unique<TablePuzzle>(frame); }
std::unique_ptr<Puzzle> MakeToyBox(PuzzleFrame& frame) { return std::make_unique<ToyBoxPuzzle>(frame); }
std::unique_ptr<Puzzle> MakeToyTrack(PuzzleFrame& frame) { return std::make_unique<TrackPuzzle>(frame); }

}  // namespace casebook::levelext
