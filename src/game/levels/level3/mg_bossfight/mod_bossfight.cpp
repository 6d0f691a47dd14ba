// The fight in the storage, entered as the enhanced amulet is used there. Won, it returns the player to the storage,
// whose gate into it is gone from then on.
#include "game/kit/minigame.h"
#include "game/levels/level3/mg_bossfight/bossfight_puzzle.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class BossFight final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Host(MakeBossFightPuzzle,
         {.parent = "storage", .leads_to = "rm_storage", .in_parent = {Delete("gmg_storage_bossfight")}});
  }
};

}  // namespace

ModuleRow BossFightGame() { return {"mg_bossfight", MakeModule<BossFight>}; }

}  // namespace casebook::level3
