// The sachet from the drugstore's counter. One pull opens it on a handful of nuts.
#include "game/kit/item_view.h"
#include "game/levels/level3/modules.h"

namespace casebook::level3 {
namespace {

class Sachet final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_nuts"});
    const std::string opening = Anm("doanim");
    const std::string nuts = Spr("nuts");

    Click("sachet", here,
          {.action = {Play(opening, "DoAnim")}, .end = {Input(nuts), Activate(nuts), Opaque(nuts), Delete(opening)}});
    PickUp("nuts", here);
  }
};

}  // namespace

ModuleRow SachetItem() { return {"inv_sachet", MakeModule<Sachet>}; }

}  // namespace casebook::level3
