// The hotel's crest on the second floor, behind which the clown's hammer is kept.
#include "game/kit/minigame.h"
#include "game/levels/level2/mg_crest/crest_puzzle.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

class Crest final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Ambient({"anm_crest_background", "anm_crest_add", "obj_crest_lights", "anm_crest_addwing", "obj_crest_owl_backs"});
    Host(MakeCrestPuzzle,
         {.parent = "secondfloor",
          .in_parent = {Delete("spr_secondfloor_zz_hotelcrest_owls"), Opaque("spr_secondfloor_zz_hotelcrest_owl1")},
          .win_hint = "spr_crest_back"});
    Reward("clownhammer", {.in_parent = {Delete("spr_secondfloor_zz_hotelcrest_hammer")}});
  }
};

}  // namespace

ModuleRow CrestGame() { return {"mg_crest", MakeModule<Crest>}; }

}  // namespace casebook::level2
