/*
 * Runs a wall of buttons that are pressed against a stored code. Bind sends each zone's press to
 * Press, which records it in the saved ArchCode, plays the steps for a right or wrong button, and
 * then calls Update and CheckWin. Update redraws the wall from that saved state, so no progress is
 * kept in the scene itself.
 */
#include "game/levels/level3/rm_storage/arch_puzzle.h"

#include <string>

#include "game/puzzles/arch_code.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level3 {
namespace {

using puzzles::ArchCode;

constexpr auto HINT = "obj_arch_hint";
constexpr auto PRESS_TEXT = "bbt_arch_use_hint_lvl3";
constexpr auto RIGHT_SOUND = "level3/sfx/aud_use_hint_lvl3";
constexpr int PRESS_SOUNDS = 3;
constexpr double GLOW_TIME = 0.3;

std::string Number(int button) { return std::to_string(button); }
std::string Zone(int button) { return "obj_arch_zone_" + Number(button); }
std::string Plain(int button) { return "anm_arch_hh_code_" + Number(button); }
std::string NumberedFace(int button) { return "anm_arch_use_number_" + Number(button); }
std::string Glow(int button) { return "spr_arch_number_add_" + Number(button); }

class ArchPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    // Until both papers lie on the wall, a press on a button only gets a line, and the pointer says so.
    for (int button = 1; button <= ArchCode::BUTTONS; ++button)
      BindPiece(
          Zone(button), [this, button] { Press(button); }, {}, [this] { return !IsRunning(); });
  }

  // The buttons of the code that this try has pressed stay in and deaf; the hint waits under the next one.
  void Update() override {
    const ArchCode& code = Saved();
    // Buttons count from 1, so a Next of 0 means no button, and the hint stays where it last was.
    if (const int next = code.Next()) scene[HINT].AttachTo(Zone(next));
    for (int button = 1; button <= ArchCode::BUTTONS; ++button) scene[Zone(button)].SetInput(!code.IsIn(button));
    for (const int button : ArchCode::CODE) {
      scene[NumberedFace(button)].SetFrame(code.IsIn(button) ? host::LAST_FRAME : 0).SetAlpha(1);
      scene[Glow(button)].SetAlpha(code.IsIn(button) ? 1 : 0);
    }
  }

  // Only the saved code changes here; the pictures follow at the next Update.
  void Restart() override { Saved() = {}; }
  void Solve() override { Saved().Solve(); }
  bool IsSolved() override { return Saved().IsSolved(); }

  Steps Finale() override {
    return {Sound("aud_win_mg"), Delete("obj_arch_mmg_buttons", "anm_arch_hh_code_wall"),
            Opaque("anm_arch_use_open_cap"), Play("anm_arch_use_open_cap", "use_open_cap")};
  }

 private:
  ArchCode& Saved() { return State<ArchCode>(); }

  std::string PressSound() const {
    // A draw of 2 gives "level3/sfx/aud_hh_use_hint2_lvl3".
    return "level3/sfx/aud_hh_use_hint" + std::to_string(cmn.engine.random.Between(1, PRESS_SOUNDS)) + "_lvl3";
  }

  void Press(int button) {
    const std::string sequence = "hh_code_" + Number(button);
    if (!IsRunning()) {
      // Until both papers lie on the wall, a button only gives way under the finger.
      return Run({Reaction({.text = PRESS_TEXT, .sound = PressSound(), .action = {Play(Plain(button), sequence)}})});
    }
    const bool has_number = ArchCode::HasNumber(button);
    const Steps right{Sound(RIGHT_SOUND), Meanwhile({Fade(Glow(button), 0, 1, GLOW_TIME)}),
                      Play(NumberedFace(button), "use_number_" + Number(button))};
    // The plain face plays the wrong press. A numbered button hides its numbered face first, so
    // that the two don't overlap, and hides the plain one afterwards; Update then brings back the
    // numbered faces of the code's buttons.
    Steps wrong{Opaque(Plain(button))};
    if (has_number) wrong += {Transparent(NumberedFace(button))};
    wrong += {Play(Plain(button), sequence)};
    if (has_number) wrong += {Transparent(Plain(button))};

    // The saved code changes before any step plays, so the pictures lag behind it until the
    // callback runs Update. CheckWin comes last, once the press has been seen.
    const bool was_right = Saved().Press(button);
    Run({Locked(Steps{Sound(PressSound())} + (was_right ? right : wrong)), [this] {
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeArchPuzzle(PuzzleFrame& frame) { return std::make_unique<ArchPuzzle>(frame); }

}  // namespace casebook::level3
