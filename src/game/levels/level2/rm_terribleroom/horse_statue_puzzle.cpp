#include "game/levels/level2/rm_terribleroom/horse_statue_puzzle.h"

#include <string>

#include "game/puzzles/horse_statue.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::level2 {
namespace {

using puzzles::HorseStatue;

constexpr auto HINT = "obj_horse_hint";
constexpr auto RED_LAMP = "anm_horse_hh_light_red";
constexpr int PRESS_SOUNDS = 3;

std::string Zone(int button) { return "obj_horse_zone_" + std::to_string(button); }
std::string Down(int button) { return "hh_button_" + std::to_string(button); }
std::string Up(int button) { return Down(button) + "_end"; }
std::string Anim(const std::string& sequence) { return "anm_horse_" + sequence; }

class HorseStatuePuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    for (int button = 1; button <= HorseStatue::BUTTONS; ++button)
      BindPiece(Zone(button), [this, button] { Press(button); });
  }

  // Pressed buttons stay down and deaf; the hint waits under the next one to press.
  void Update() override {
    const HorseStatue& statue = Saved();
    if (const int next = statue.Next()) scene[HINT].AttachTo(Zone(next));
    for (int button = 1; button <= HorseStatue::BUTTONS; ++button) {
      const bool down = statue.IsDown(button);
      scene[Anim(Down(button))].SetFrame(0).SetAlpha(down ? 0 : 1);
      scene[Anim(Up(button))].SetFrame(0).SetAlpha(down ? 1 : 0);
      scene[Zone(button)].SetInput(!down);
    }
  }

  // The five buttons of the order stay down over the open box.
  Steps SolvedLook() override {
    Steps look;
    for (const int b : HorseStatue::ORDER) {
      look += Steps{Swap(Anim(Down(b)), Anim(Up(b))), Rewind(Anim(Down(b)), Anim(Up(b))), NoInput(Zone(b))};
    }
    return look;
  }

  void Restart() override { Saved() = {}; }
  void Solve() override { Saved().states = static_cast<int>(HorseStatue::ORDER.size()) + 1; }
  bool IsSolved() override { return Saved().IsSolved(); }

  // The green lamp lights while the box opens.
  Steps Finale() override {
    return {Sound("aud_win_mg"),
            Transparent("anm_horse_hh_horse_box"),
            NoInput("anm_horse_hh_horse_box"),
            Opaque("anm_horse_win_horse_box"),
            Start("anm_horse_hh_light_green", "hh_light_green"),
            Play("anm_horse_win_horse_box", "win_horse_box")};
  }

 private:
  HorseStatue& Saved() { return State<HorseStatue>(); }

  // The press is saved at once; the buttons follow. A won statue, or one being won, takes none.
  void Press(int button) {
    if (!IsRunning()) return;
    const std::vector<int> down = Saved().Down();
    const HorseStatue::Press press = Saved().Click(button);
    if (press == HorseStatue::Press::Ignored) return;

    const int sound = cmn.engine.random.Between(1, PRESS_SOUNDS);
    Steps steps{Sound("level2/sfx/aud_hh_use_hintswithsymbols" + std::to_string(sound)),
                Play(Anim(Down(button)), Down(button))};
    if (press == HorseStatue::Press::Wrong) {
      // Every pressed button comes up together with the wrong one.
      Steps up{Start(RED_LAMP, "hh_light_red")};
      for (const int b : down)
        up += Steps{Swap(Anim(Down(b)), Anim(Up(b))), Rewind(Anim(Up(b))), Start(Anim(Up(b)), Up(b))};
      up += Steps{Swap(Anim(Down(button)), Anim(Up(button))), Rewind(Anim(Up(button))),
                  Play(Anim(Up(button)), Up(button))};
      steps += up;
    }
    Run({Locked(steps), [this] {
           Update();
           CheckWin();
         }});
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeHorseStatuePuzzle(PuzzleFrame& frame) { return std::make_unique<HorseStatuePuzzle>(frame); }

}  // namespace casebook::level2
