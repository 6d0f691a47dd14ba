// The cryptex in the shack's desk, which holds the missing part of the diary's lock.
#include "game/kit/minigame.h"
#include "game/levels/level1/mg_cryptex/cryptex_puzzle.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

class Cryptex final : public Minigame {
 public:
  using Minigame::Minigame;

 private:
  void Script() override {
    Music();
    Host(MakeCryptexPuzzle, {.parent = "shack", .in_parent = {Opaque("obj_shack_mg_cryptex")}});
    Reward("diarylockpart", {.bar = {Glow("villaindiary")}, .in_parent = {Delete("spr_shack_mg_cryptex_snake")}});
  }
};

}  // namespace

ModuleRow CryptexGame() { return {"mg_cryptex", MakeModule<Cryptex>}; }

}  // namespace casebook::level1
