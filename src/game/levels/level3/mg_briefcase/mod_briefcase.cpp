// The briefcase by the fences of the rain-cliff square. Its lid opens on a gas mask.
#include "game/kit/minigame.h"
#include "game/levels/level3/mg_briefcase/briefcase_puzzle.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class Briefcase final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Host(MakeBriefcasePuzzle, {.parent = "raincliffsquare", .win_hint = "spr_briefcase_back"});
    Reward("gasmask");
  }
};

}  // namespace

ModuleRow BriefcaseGame() { return {"mg_briefcase", MakeModule<Briefcase>}; }

}  // namespace casebook::level3
