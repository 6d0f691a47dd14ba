// The pipe workshop inside the greenhouse's hothouse. The finished pipes distil the acid.
#include "game/kit/minigame.h"
#include "game/levels/level2/mg_insidehothouse/hothouse_puzzle.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

class InsideHothouse final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Ambient({"anm_insidehothouse_grass_anim"});
    Host(MakeHothousePuzzle, {.parent = "greenhouse", .hinted = false});
    Reward("acid");
  }
};

}  // namespace

ModuleRow InsideHothouseGame() { return {"mg_insidehothouse", MakeModule<InsideHothouse>}; }

}  // namespace casebook::level2
