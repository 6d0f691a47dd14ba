// The box in which the hospital kept a prisoner's things. Three parts are missing from its lock.
#include "game/kit/item_view.h"
#include "game/levels/level1/inv_deploy/inv_prisonerbox/lock_puzzle.h"
#include "game/levels/level1/modules.h"

namespace casebook::level1 {
namespace {

// Two stages: using boxlockpart1 completes the lock and starts its puzzle, and solving that puzzle
// frees what is inside.
class PrisonerBox final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_whistle", "get_adhesivetape"});
    const std::string paper = Spr("paper");
    const std::string first = Spr("part_1");
    const std::string second = Spr("part_2");
    const std::string third = Spr("part_3");

    // Made first because the use below runs it in its `then`. Its own `end` belongs to the solved
    // puzzle, and only there do the whistle and the tape become takeable.
    const Step start_lock =
        Embed("prisonerbox1", here, MakeBoxLockPuzzle,
              {.end = {Takeable(Spr("whistle"), Spr("adhesivetape")), Input(paper), Opaque(paper)}});

    // One use brings in all three missing parts, then gives the puzzle its input and shows its
    // arrows.
    Use("boxlockpart1", here,
        {.action = {FlyIn(first), FlyIn(second), FlyIn(third)},
         .end = {Show(first, second, third), Input(Obj("mmg")), Opaque(Obj("mmg_arrows"))},
         .then = {start_lock},
         .feedback = {Start(Anm("hh"), "DoAnim"), Play(Anm("cap_hh"), "cap_hh")}});

    PickUp("whistle", here);
    PickUp("adhesivetape", here);

    Note(paper);
    // The paper gets its input when the puzzle is solved, so before that there is no note to
    // close.
    here.OnPreClose({IfDone("win_prisonerbox1", CloseNote(paper))});
  }
};

}  // namespace

ModuleRow PrisonerBoxItem() { return {"inv_prisonerbox", MakeModule<PrisonerBox>}; }

}  // namespace casebook::level1
