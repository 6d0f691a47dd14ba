#include "game/kit/item_view.h"

#include "game/shared/level_loader.h"
#include "game/shared/modules.h"
#include "game/shared/names.h"

namespace casebook {

ItemView::ItemView(Hub& hub, const std::string& name)
    : StoryModule(hub, name), here(AddView(hub.modules.DefineCloseUp(GetObjectName(name)))) {
  here.stem = "deploy_" + name;
  here.place = name;
  here.way = {.room = ITEM_VIEW_ROOM, .zz = here.stem, .zz_gate = name};
}

Step ItemView::Icon(NameView picture) const { return Res(here.way.zz_gate, IconPath(picture)); }

std::string ItemView::IconPath(NameView picture) const {
  return "assets/levels/" + cmn.level.Name() + "/inv_deploy/" + Name() + "/inv/" + std::string(picture);
}

std::string ItemView::Part(NameView prefix, NameView part) const {
  return std::string(prefix) + "_" + here.stem + "_" + std::string(part);
}

std::string ItemView::UseOwner() const { return cmn.level.Name() + "_inv"; }

}  // namespace casebook
