// The fight in the storage, entered as the enhanced amulet is used there. Won, it returns the player to the storage,
// whose gate into it is gone from then on.
#include "game/kit/minigame.h"
#include "game/levels/level3/mg_bossfight/bossfight_puzzle.h"
#include "game/levels/level3/modules.h"
#include "game/rules/hints.h"

namespace casebook::level3 {
namespace {

class BossFight final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Host(MakeBossFightPuzzle,
         {.parent = "storage", .leads_to = "rm_storage", .in_parent = {Delete("gmg_storage_bossfight")}});
    // Its hint names the fight as the place where it is won, so that in the storage the hint shows the way in.
    HintEntry hint = here.Hint(HintType::Win);
    hint.use_place = hint.zz_gate;
    cmn.hints.Set("win_bossfight", hint);
  }
};

}  // namespace

ModuleRow BossFightGame() { return {"mg_bossfight", MakeModule<BossFight>}; }

}  // namespace casebook::level3
