// The lock of the trap in the hospital's lift. Opening it is the way to the study.
#include "game/kit/minigame.h"
#include "game/levels/level1/mg_trapdeactivation/trap_puzzle.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class TrapDeactivation final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Music();
    Host(MakeTrapPuzzle, {.parent = "complexbuilding",
                          .passage = "study",
                          .bar = {LockOnMap("pier", false), LockOnMap("complexbuilding", false)}});
  }
};

}  // namespace

ModuleRow TrapDeactivationGame() { return {"mg_trapdeactivation", MakeModule<TrapDeactivation>}; }

}  // namespace casebook::level1
