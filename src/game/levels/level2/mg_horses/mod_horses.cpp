// The horse board in the terrible room. Under its cap lie a piece of the stained-glass window, a sprinkler and the
// second hint fragment.
#include "game/kit/minigame.h"
#include "game/levels/level2/mg_horses/horses_puzzle.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

class Horses final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Ambient({"anm_horses_add_light"});
    Host(MakeHorsesPuzzle, {.parent = "terribleroom",
                            .in_parent = {Delete("spr_terribleroom_zz_horse_cover_closed"),
                                          Opaque("spr_terribleroom_zz_horse_cover_open")},
                            .win_hint = "spr_horses_back"});
    Reward("stainedglasswindowpart2");
    Reward("sprinkler");
    Reward("hintfragment2");
  }
};

}  // namespace

ModuleRow HorsesGame() { return {"mg_horses", MakeModule<Horses>}; }

}  // namespace casebook::level2
