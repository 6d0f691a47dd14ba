// The emblem behind the headquarters' secret wall. Put together, it opens on a wedge.
#include "game/kit/minigame.h"
#include "game/levels/level3/mg_mgemblem/emblem_puzzle.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class Emblem final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Host(MakeEmblemPuzzle,
         {.parent = "entrancetoheadquarters",
          .in_parent = {Opaque("spr_entrancetoheadquarters_mg_3", "spr_entrancetoheadquarters_mg_wedge"),
                        Delete("spr_entrancetoheadquarters_mg_1")},
          .win_hint = "spr_mgemblem_back"});
    Reward("wedge", {.in_parent = {Delete("spr_entrancetoheadquarters_mg_wedge")}});
  }
};

}  // namespace

ModuleRow EmblemGame() { return {"mg_mgemblem", MakeModule<Emblem>}; }

}  // namespace casebook::level3
