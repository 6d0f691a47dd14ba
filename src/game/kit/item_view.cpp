/*
 * Sets up the close-up of an item in the bar and builds steps for its script: a new picture for
 * the item, and a sheet laid over to the left half. The laying over comes in two forms that end
 * alike, one animated and one immediate.
 */
#include "game/kit/item_view.h"

#include "game/framework/level_loader.h"
#include "game/framework/modules.h"
#include "game/framework/names.h"

namespace casebook {
namespace {

constexpr double LEAF_TIME = 0.3;

}  // namespace

ItemView::ItemView(Hub& hub, const std::string& name)
    : StoryModule(hub, name),
      PartNames("deploy_" + name),
      here(AddView(hub.modules.DefineCloseUp(GetObjectName(name)))) {
  here.stem = "deploy_" + name;
  here.place = name;
  // The gate is the item itself, which is why `Icon` sets its picture through `zz_gate`.
  here.way = {.room = ITEM_VIEW_ROOM, .zz = here.stem, .zz_gate = name};
}

Step ItemView::Icon(NameView picture) const { return Res(here.way.zz_gate, IconPath(picture)); }

std::string ItemView::IconPath(NameView picture) const {
  return "assets/levels/" + cmn.level.Name() + "/inv_deploy/" + Name() + "/inv/" + std::string(picture);
}

Step ItemView::LayOver(const Leaf& leaf) const {
  constexpr host::Curve CURVE = host::Curve::EaseInOut;
  // Lifted first, so the sheet has its new parent and depth before it turns and glides, both for
  // 0.3 seconds.
  return Sequence({Lift(leaf), Meanwhile({Rotate(leaf.object, 0, leaf.angle, LEAF_TIME, CURVE)}),
                   Glide(leaf.object, leaf.from, leaf.to, LEAF_TIME, CURVE)});
}

Step ItemView::LieOver(const Leaf& leaf) const {
  return Meanwhile({Lift(leaf), MoveTo(leaf.object, leaf.to), Set(leaf.object, host::Property::Angle, leaf.angle)});
}

Step ItemView::Lift(const Leaf& leaf) const {
  return Meanwhile({Attach(leaf.object, Obj("left")), Depth(leaf.object, leaf.depth)});
}

std::string ItemView::UseOwner() const { return cmn.level.Name() + "_inv"; }

}  // namespace casebook
