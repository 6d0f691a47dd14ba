// The forest behind the street's arch. Finding the shack in it opens the way there for good.
#include "game/kit/minigame.h"
#include "game/levels/level1/mg_shacksearch/shacksearch_puzzle.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class ShackSearch final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Music();
    Host(MakeShackSearchPuzzle, {.parent = "street", .passage = "shack"});
  }
};

}  // namespace

ModuleRow ShackSearchGame() { return {"mg_shacksearch", MakeModule<ShackSearch>}; }

}  // namespace casebook::level1
