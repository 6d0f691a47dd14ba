#include "game/levels/level1/rm_palacehall/table_puzzle.h"

#include <array>
#include <string>

#include "game/puzzles/button_code.h"

namespace casebook::level1 {
namespace {

using puzzles::ButtonCode;

constexpr std::array BUTTON_LETTERS{"r", "f", "x", "b"};
constexpr double CHECKMARK_FADE_TIME = 0.3;
// As long as the red button's own sequence, under whose lock the level's lamps go out. A press's lock lasts as long as
// its button's sequence, which is kept short (0.2 s, or 0.35 s wrong) so that a row typed at a brisk pace loses no
// press; meanwhile the other buttons stand dimmed, so that a press in it is seen to find the box busy.
constexpr double WRONG_TIME = 0.35;
constexpr double BUSY_ALPHA = 0.45;

class TablePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int button = 1; button <= std::ssize(BUTTON_LETTERS); ++button) {
      scene[Obj("button", button)].OnPress([this, button] { Click(button); });
    }
  }

  void Update() override {
    for (int press = 1; press <= ButtonCode::PRESSES; ++press) {
      scene[Spr("checkmark", press)].SetAlpha(Code().IsSolved() || Code().states[press - 1]);
    }
    ShowGraph(Code().curLevel);
    // Also after a press whose sequence was dropped as the player left.
    for (int button = 1; button <= std::ssize(BUTTON_LETTERS); ++button) scene[Obj("button", button)].SetAlpha(1);
  }

  void Restart() override { Code() = {}; }
  void Solve() override { Code().Solve(); }
  bool IsSolved() override { return Code().IsSolved(); }

  Steps Finale() override {
    return {NoInput("obj_table_buttons"),
            Sound("aud_win_mg"),
            Sound("levelext/sfx/aud_table"),
            Delete("anm_table_hh_shielf", "obj_table_graphs"),
            Show("anm_table_open_shielf"),
            Sound("level1/sfx/aud_opn_drawer1"),
            Play("anm_table_open_shielf", "open_shielf")};
  }

  Steps SolvedLook() override {
    // The close-up stays while something lies in it to take; its buttons are done with.
    return {Show("anm_table_open_shielf"), ToEnd("anm_table_open_shielf"), Delete("anm_table_hh_shielf"),
            NoInput("obj_table_buttons")};
  }

 private:
  ButtonCode& Code() { return State<ButtonCode>(); }

  void ShowGraph(int shown) {
    for (int level = 1; level <= ButtonCode::LEVELS; ++level) {
      scene[Anm("graph" + std::to_string(level) + "_static")].SetVisible(level == shown);
    }
  }

  void Click(int button) {
    if (IsSolved()) return;  // Its buttons take no input by then; a solved table takes no press either way.
    const std::string green = BUTTON_LETTERS[button - 1] + std::string("_green");
    const std::string red = BUTTON_LETTERS[button - 1] + std::string("_red");
    const int level = Code().curLevel;
    // A wrong first letter loses no lamp, and the line of the last wrong letter may still stand: it gets its own.
    const bool level_unbegun = Code().PressesMade() == ButtonCode::PRESSES_PER_LEVEL * (level - 1);

    Steps press;
    if (Code().Press(button)) {
      if (Code().curLevel != level && !IsSolved()) ChangeGraph();
      // A line about a wrong letter is stale once a right one follows.
      press = {Unsay(), Sound("level1/sfx/aud_mmg_button1"),
               Meanwhile({Fade(Spr("checkmark", Code().PressesMade()), 0, 1, CHECKMARK_FADE_TIME)}),
               Play(Anm(green), green)};
    } else {
      // A red button alone was easily missed: the level's lamps light red as they go out, and the bar says why.
      press = {Show(Anm(red)),         Hide(Anm(green)),
               Sound("aud_clk_wrong"), Say(level_unbegun ? "bbt_table_wrong_first" : "bbt_table_wrong"),
               LampsGoOut(level),      Play(Anm(red), red),
               Hide(Anm(red)),         Show(Anm(green))};
    }
    Run({Locked(Steps{Busy(button, BUSY_ALPHA)} + press + Steps{Busy(button, 1)}), [this] { Update(); },
         [this] { CheckWin(); }});
  }

  // The buttons other than the one pressed, dimmed while it plays.
  Step Busy(int pressed, double alpha) {
    Steps others;
    for (int button = 1; button <= std::ssize(BUTTON_LETTERS); ++button) {
      if (button != pressed) others += {Set(Obj("button", button), host::Property::Alpha, alpha)};
    }
    return Sequence(others);
  }

  // All at once, while the red button plays.
  Step LampsGoOut(int level) {
    Steps fades;
    for (int press = ButtonCode::PRESSES_PER_LEVEL * (level - 1) + 1; press <= ButtonCode::PRESSES_PER_LEVEL * level;
         ++press) {
      fades += {Meanwhile({Fade(Spr("wrong", press), 1, 0, WRONG_TIME, host::Curve::EaseIn)})};
    }
    return Sequence(fades);
  }

  void ChangeGraph() {
    const std::string graph = "graph" + std::to_string(Code().curLevel);
    ShowGraph(0);
    Run({Show(Anm(graph)), Locked({Play(Anm(graph), graph)}), Hide(Anm(graph))});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeTablePuzzle(PuzzleFrame& frame) { return std::make_unique<TablePuzzle>(frame); }

}  // namespace casebook::level1
