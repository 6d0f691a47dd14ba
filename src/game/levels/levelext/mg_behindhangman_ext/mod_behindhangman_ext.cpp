// The lamp board behind the hanged man's door in the living room. All eight lights lit, the board slides down on the
// third ritual item; taking it leads back to the living room, whose way in here is then gone.
#include "game/kit/minigame.h"
#include "game/levels/levelext/mg_behindhangman_ext/lamps_puzzle.h"
#include "game/levels/levelext/modules.h"
#include "game/rules/audio.h"

namespace casebook::levelext {
namespace {

class Lamps final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    const auto make = [](PuzzleFrame& frame) { return MakeLampsPuzzle(frame, {}); };
    here.OnPreOpen({[this] { cmn.audio.EnvPlay({"levelext/env/aud_mg_behindhangman_env"}, 0.2); }});
    // Its win has no hint of its own: while the lamps are unsolved the hint button is hidden here anyway.
    Host(make, {.parent = "livingroom_ext",
                .in_parent = {Delete("spr_livingroom_ext_zz_hangman_ext_gameclosed")},
                .hinted = false});
    Reward("ritualitem3_ext", {.in_parent = {Delete("spr_livingroom_ext_zz_hangman_ext_magnifier")}});
  }
};

}  // namespace

ModuleRow LampsGame() { return {"mg_behindhangman_ext", MakeModule<Lamps>}; }

}  // namespace casebook::levelext
