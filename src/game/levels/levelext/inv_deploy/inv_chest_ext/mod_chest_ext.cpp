// The small chest from the attic. The carved lock part opens its door on a small chisel and a child's drawing.
#include "game/kit/item_view.h"
#include "game/levels/levelext/modules.h"

namespace casebook::levelext {
namespace {

class Chest final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_minichisel_ext"});
    const std::string shut = Anm("xx_door");
    const std::string door = Anm("open_door1");
    const std::string drawing = Spr("drawing1");

    Use("carvedlockpart_ext", here,
        {.begin = {Icon("inv_chest_ext_2")},
         .action = {Transparent(shut), Opaque(door), Play(door, "open_door1")},
         .end = {Takeable(Spr("minichisel_ext")), Input(drawing), Opaque(door), ToEnd(door), Delete(shut)},
         .then = {Say("bbt_deploy_inv_chest_ext_use_carvedlockpart_ext_done")},
         .feedback = {Play(shut, "xx_door")}});

    PickUp("minichisel_ext", here, {.then = {NextTask("lvl4_7_find_james")}});
    // The drawing opens big and shuts again; as the chest closes, an open drawing shuts with it.
    Note(drawing, here);
  }
};

}  // namespace

ModuleRow ChestItem() { return {"inv_chest_ext", MakeModule<Chest>}; }

}  // namespace casebook::levelext
