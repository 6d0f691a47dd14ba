// The kitchen's gears: four coupled gears to be lined up with the fourth. Won, the chain runs and the way up to the
// attic is open from the kitchen, whose gate to the gears is gone.
#include "game/kit/minigame.h"
#include "game/levels/levelext/mg_chains_lvl4_ext/gears_puzzle.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

class Gears final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    const auto make = [](PuzzleFrame& frame) {
      return MakeGearsPuzzle(frame, {.sounds = "levelext/sfx/", .final_stem = "chains_lvl4_ext"});
    };
    Host(make, {.stem = "chains_lvl4",
                .parent = "kitchen_ext",
                .passage = "attic_ext",
                .leads_to = "rm_kitchen_ext",
                .progress = ProgressType::Ext});
  }
};

}  // namespace

ModuleRow GearsGame() { return {"mg_chains_lvl4_ext", MakeModule<Gears>}; }

}  // namespace casebook::levelext
